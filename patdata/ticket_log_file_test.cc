#include "patdata/ticket_log_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patdata/ticket_fixture.h"

namespace velmora::patdata {
namespace {

using testing_support::TicketLogFixture;

// A whole block of distinct filler, so that a field read one byte off shows.
std::vector<std::uint8_t> FilledBlock() {
  std::vector<std::uint8_t> bytes(kTicketLogBlock);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>('A' + i % 26);
  return bytes;
}
void Put(std::vector<std::uint8_t>& bytes, std::size_t at, const std::string& text) {
  std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

TEST(TicketLogFileTest, TheLatestEntryLiesWhereTheCountSays) {
  const struct {
    const char* count;
    int n;
    std::size_t name_at, status_at;
  } cases[] = {
      {"01", 1, 23, 45},
      {"02", 2, 49, 71},
      {" 7", 7, 179, 201},
      {"99", 99, 2571, 2593},  // its last status byte, 2596, is well inside the block
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    std::vector<std::uint8_t> bytes = FilledBlock();
    Put(bytes, 19, c.count);
    Put(bytes, c.name_at, std::string("Tk\x83\x5C\0 \t ", 8));  // stored bytes, zero kept
    Put(bytes, c.status_at, "0000");
    const TicketLogRead read = ReadTicketLog(bytes);
    ASSERT_TRUE(read.latest) << read.reason;
    EXPECT_EQ(read.latest->count, c.n);
    EXPECT_EQ(read.latest->name, std::string("Tk\x83\x5C\0 \t ", 8));
    EXPECT_EQ(read.latest->status, "0000");
    EXPECT_TRUE(IsAccepted(*read.latest));
  }
}

TEST(TicketLogFileTest, AnyEntryOfAWholeBlockCanBeReadByItsNumber) {
  const struct {
    int n;
    std::size_t name_at, status_at;
  } cases[] = {{1, 23, 45}, {2, 49, 71}, {7, 179, 201}, {99, 2571, 2593}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    std::vector<std::uint8_t> bytes = FilledBlock();
    Put(bytes, 19, " 1");  // the count does not limit which entry is read
    Put(bytes, c.name_at, "Tk000042");
    Put(bytes, c.status_at, "0031");
    const auto entry = ReadTicketLogEntry(bytes, c.n);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->count, c.n);
    EXPECT_EQ(entry->name, "Tk000042");
    EXPECT_EQ(entry->status, "0031");
  }
  const std::vector<std::uint8_t> whole = FilledBlock();
  EXPECT_FALSE(ReadTicketLogEntry(whole, 0));
  EXPECT_FALSE(ReadTicketLogEntry(whole, 100));
  const std::vector<std::uint8_t> short_block(whole.begin(), whole.end() - 1);
  EXPECT_FALSE(ReadTicketLogEntry(short_block, 1));
}

TEST(TicketLogFileTest, OnlyExactlyZerosAreAccepted) {
  for (const std::string status : {"0000", "0042", "000 ", " 000", "    ", "OOOO"}) {
    TicketLogFixture log(3);
    log.latest().status = status;
    log.entries[1].status = "0000";
    const TicketLogRead read = ReadTicketLog(log.Bytes());
    ASSERT_TRUE(read.latest) << read.reason;
    EXPECT_EQ(read.latest->status, status);
    EXPECT_EQ(IsAccepted(*read.latest), status == "0000") << status;
  }
  TicketLogFixture zero_byte(1);
  zero_byte.latest().status = std::string(
      "00\0"
      "0",
      4);
  EXPECT_FALSE(IsAccepted(*ReadTicketLog(zero_byte.Bytes()).latest));
}

TEST(TicketLogFileTest, ACountThatNamesNoEntryInsideTheBlockIsRefused) {
  const struct {
    std::string count;
    TicketLogProblem problem;
  } cases[] = {
      {"00", TicketLogProblem::kCountOutOfRange},
      {" 0", TicketLogProblem::kCountOutOfRange},
      {"-1", TicketLogProblem::kCountOutOfRange},
      {"  ", TicketLogProblem::kCountNotANumber},
      {"1x", TicketLogProblem::kCountNotANumber},
      {"1 ", TicketLogProblem::kCountNotANumber},
      {std::string(2, '\0'), TicketLogProblem::kCountNotANumber},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    TicketLogFixture log(5);
    log.count = c.count;
    const TicketLogRead read = ReadTicketLog(log.Bytes());
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_FALSE(read.latest);
    EXPECT_FALSE(read.reason.empty());
  }
  // A zero byte ends the count: "5" is entry 5.
  TicketLogFixture log(5);
  log.count = std::string("5\0", 2);
  EXPECT_EQ(ReadTicketLog(log.Bytes()).latest->name, "Tk000005");
}

TEST(TicketLogFileTest, EveryLengthShortOfTheBlockIsShort) {
  const std::vector<std::uint8_t> whole = TicketLogFixture(99).Bytes();
  for (std::size_t length = 0; length < kTicketLogBlock; ++length) {
    const TicketLogRead read = ReadTicketLog(std::span<const std::uint8_t>(whole.data(), length));
    ASSERT_EQ(read.problem, TicketLogProblem::kShort) << length;
    EXPECT_FALSE(read.latest);
  }
  EXPECT_EQ(
      ReadTicketLog(std::span<const std::uint8_t>(whole.data(), kTicketLogBlock)).latest->name,
      "Tk000099");
  TicketLogFixture longer(99);
  longer.size = 5000;
  EXPECT_EQ(ReadTicketLog(longer.Bytes()).latest->name, "Tk000099");
}

TEST(TicketLogFileTest, EveryEntryIsReadUpToTheCountAndACountOfZeroIsAnEmptyLog) {
  const struct {
    std::string count;
    int entries;  // -1: a problem
  } cases[] = {
      {"00", 0}, {" 0", 0}, {"01", 1}, {" 3", 3}, {"99", 99}, {"-1", -1}, {"  ", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    TicketLogFixture log(99);
    log.count = c.count;
    const TicketLogEntries read = ReadTicketLogEntries(log.Bytes());
    if (c.entries < 0) {
      EXPECT_NE(read.problem, TicketLogProblem::kNone);
      EXPECT_FALSE(read.reason.empty());
      continue;
    }
    EXPECT_EQ(read.problem, TicketLogProblem::kNone) << read.reason;
    ASSERT_EQ(static_cast<int>(read.entries.size()), c.entries);
    for (int n = 1; n <= c.entries; ++n) {
      EXPECT_EQ(read.entries[static_cast<std::size_t>(n - 1)].count, n);
      EXPECT_EQ(read.entries[static_cast<std::size_t>(n - 1)].name,
                log.entries[static_cast<std::size_t>(n - 1)].name);
    }
  }
  // An empty log has no latest entry, and a short one is short.
  TicketLogFixture empty(0);
  EXPECT_EQ(ReadTicketLog(empty.Bytes()).problem, TicketLogProblem::kCountOutOfRange);
  const std::vector<std::uint8_t> whole = TicketLogFixture(2).Bytes();
  EXPECT_EQ(ReadTicketLogEntries(std::span<const std::uint8_t>(whole.data(), kTicketLogBlock - 1))
                .problem,
            TicketLogProblem::kShort);
}

}  // namespace
}  // namespace velmora::patdata
