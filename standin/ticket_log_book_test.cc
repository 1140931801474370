// PAT's ticket log past 99 entries, both ways a PAT may go on, and the logs a PAT
// directory may already hold.
#include "standin/ticket_log_book.h"

#include <gtest/gtest.h>

#include <string>

#include "patdata/ticket_log_file.h"

namespace velmora::standin {
namespace {

std::string At(const Bytes& bytes, std::size_t offset, std::size_t length) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                     bytes.begin() + static_cast<std::ptrdiff_t>(offset + length));
}

// Slot k (1-99) of the file: its name field.
std::string NameAt(const Bytes& bytes, int k) {
  return At(bytes, 23 + 26 * static_cast<std::size_t>(k - 1), 8);
}

TEST(TicketLogBookTest, PastNinetyNineEntriesTheLogShiftsOrNumbersFromOneAgain) {
  struct Case {
    bool restart;
    int added;
    const char* count;
    const char* first;   // slot 1
    const char* second;  // slot 2
    const char* last;    // slot 99
  };
  const Case cases[] = {
      {false, 99, "99", "Tk000001", "Tk000002", "Tk000099"},
      {true, 99, "99", "Tk000001", "Tk000002", "Tk000099"},
      {false, 100, "99", "Tk000002", "Tk000003", "Tk000100"},
      {true, 100, "01", "Tk000100", "Tk000002", "Tk000099"},
      {true, 101, "02", "Tk000100", "Tk000101", "Tk000099"},
      {true, 198, "99", "Tk000100", "Tk000101", "Tk000198"},
      {true, 199, "01", "Tk000199", "Tk000101", "Tk000198"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.restart ? "restart " : "shift ") << c.added);
    TicketLogBook book(c.restart);
    for (int k = 1; k <= c.added; ++k) book.Add({TicketFileName(k), "0000", ""});
    const Bytes bytes = book.FileBytes();
    ASSERT_EQ(bytes.size(), 2624u);
    EXPECT_EQ(At(bytes, 19, 2), c.count);
    EXPECT_EQ(NameAt(bytes, 1), c.first);
    EXPECT_EQ(NameAt(bytes, 2), c.second);
    EXPECT_EQ(NameAt(bytes, 99), c.last);
    // The program's reader finds the newest entry as the latest, whichever way.
    const patdata::TicketLogRead read = patdata::ReadTicketLog(bytes);
    ASSERT_TRUE(read.latest) << read.reason;
    EXPECT_EQ(read.latest->name, TicketFileName(c.added));
    EXPECT_EQ(book.Shown().back().ticket_file, TicketFileName(c.added));
    EXPECT_TRUE(book.Holds(TicketFileName(c.added)));
  }
}

TEST(TicketLogBookTest, ALogTakenUpKeepsEverySlotByteForByte) {
  // A log that numbered from 1 again: count 01, slots 2-99 from before.
  TicketLogBook wrapped(true);
  for (int k = 1; k <= 100; ++k) wrapped.Add({TicketFileName(k), k % 7 ? "0000" : "0042", "x"});
  const Bytes before = wrapped.FileBytes();
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart);
    TicketLogBook book(restart);
    ASSERT_TRUE(book.TakeUp(std::string(before.begin(), before.end())));
    EXPECT_EQ(book.count(), 1);
    EXPECT_EQ(book.FileBytes(), before);
    EXPECT_TRUE(book.Holds("Tk000050"));  // beyond the count, still in the file
    book.Add({"Tk000101", "0000", ""});
    const Bytes after = book.FileBytes();
    EXPECT_EQ(At(after, 19, 2), "02");
    EXPECT_EQ(NameAt(after, 2), "Tk000101");
    EXPECT_EQ(At(after, 23 + 26 * 2, 26 * 97), At(before, 23 + 26 * 2, 26 * 97));
  }
  TicketLogBook none;
  EXPECT_FALSE(none.TakeUp(std::string(2623, ' ')));
  EXPECT_FALSE(none.TakeUp(std::string(2624, ' ')));  // a blank count reads as no log
}

TEST(TicketLogBookTest, StartingLogsOfAnEarlierDay) {
  const Bytes empty = StartingTicketLog(0);
  ASSERT_EQ(empty.size(), 2624u);
  EXPECT_EQ(At(empty, 19, 2), "00");
  TicketLogBook book;
  ASSERT_TRUE(book.TakeUp(std::string(empty.begin(), empty.end())));
  EXPECT_EQ(book.count(), 0);
  EXPECT_TRUE(book.Shown().empty());

  const Bytes full = StartingTicketLog(99);
  EXPECT_EQ(At(full, 19, 2), "99");
  const patdata::TicketLogRead read = patdata::ReadTicketLog(full);
  ASSERT_TRUE(read.latest) << read.reason;
  EXPECT_EQ(read.latest->name, "Tk000099");
  EXPECT_TRUE(patdata::IsAccepted(*read.latest));
  EXPECT_EQ(patdata::ReadTicketLogEntry(full, 95)->status, "0031");  // every fifth refused
}

}  // namespace
}  // namespace velmora::standin
