#include "patdata/result_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patdata/result_fixture.h"
#include "platform/text_codec.h"

namespace velmora::patdata {
namespace {

using testing_support::ResultFixture;

ResultRecord ReadOk(const ResultFixture& file) {
  const ResultRead read = ReadResultFile(file.Bytes());
  EXPECT_EQ(read.problem, ResultProblem::kNone) << read.reason;
  return read.record.value_or(ResultRecord{});
}

std::string Cp932(const char* utf8) { return platform::Utf8ToCp932(utf8); }

TEST(ResultFileTest, ReadsEveryFieldAtItsOffset) {
  ResultFixture file;
  file.placings = {"07", "13", "02", "18", "05"};
  file.payout = "00012340";
  const ResultRecord result = ReadOk(file);
  EXPECT_EQ(result.course_name, Cp932("京都"));
  EXPECT_EQ(result.race_number, "11");
  EXPECT_EQ(result.going_turf, Cp932("良"));
  EXPECT_EQ(result.going_dirt, Cp932("稍重"));
  EXPECT_EQ(result.placings, (std::array<std::string, 5>{"07", "13", "02", "18", "05"}));
  EXPECT_EQ(result.race_time, "1.34.5");
  EXPECT_EQ(result.margins,
            (std::array<std::string, 4>{Cp932("クビ"), "1/2", "1.1/2", Cp932("ハナ")}));
  EXPECT_EQ(result.winner, 7);
  EXPECT_EQ(result.payout_horse, 7);
  EXPECT_EQ(result.payout_per_100, 12340);
}

TEST(ResultFileTest, TextsStandAsStoredUpToAZeroByte) {
  ResultFixture file;
  file.pad = ' ';  // blanks are text: kept, never trimmed
  file.race = "05";
  file.placings[1] = std::string(" 3");
  file.margins[0] = std::string("ab\0cd", 5);
  file.payout_horse = " 7";
  file.payout = "     560";
  const ResultRecord result = ReadOk(file);
  EXPECT_EQ(result.race_number, "05");
  EXPECT_EQ(result.placings[1], " 3");
  EXPECT_EQ(result.going_turf, Cp932("良") + "  ");
  EXPECT_EQ(result.margins[0], "ab");
  EXPECT_EQ(result.margins[1], "1/2   ");
  EXPECT_EQ(result.race_time, "1.34.5");  // the whole field: no zero byte in it
  EXPECT_EQ(result.payout_horse, 7);
  EXPECT_EQ(result.payout_per_100, 560);
}

TEST(ResultFileTest, ANumberOfTheHitTestThatIsNoNumberIsAReasonNamingIt) {
  const struct {
    void (*spoil)(ResultFixture&);
    const char* name;
  } cases[] = {
      {[](ResultFixture& f) { f.placings[0] = "7x"; }, "1着馬番"},
      {[](ResultFixture& f) { f.placings[0] = "  "; }, "1着馬番"},
      {[](ResultFixture& f) { f.placings[0] = ""; }, "1着馬番"},  // zero bytes only
      {[](ResultFixture& f) { f.payout_horse = "7 "; }, "払戻馬番"},
      {[](ResultFixture& f) { f.payout = "1,200"; }, "払戻金"},
      {[](ResultFixture& f) { f.payout = ""; }, "払戻金"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResultFixture file;
    c.spoil(file);
    const ResultRead read = ReadResultFile(file.Bytes());
    EXPECT_EQ(read.problem, ResultProblem::kNotANumber);
    EXPECT_FALSE(read.record);
    EXPECT_TRUE(read.reason.starts_with(c.name)) << read.reason;
  }
  // The other finishers' numbers are only shown: any text will do.
  ResultFixture shown_only;
  shown_only.placings[1] = "ab";
  EXPECT_EQ(ReadOk(shown_only).placings[1], "ab");
}

TEST(ResultFileTest, EveryLengthShortOfTheBlockIsShort) {
  const std::vector<std::uint8_t> whole = ResultFixture{}.Bytes();
  for (std::size_t length = 0; length < kResultFileBlock; ++length) {
    const ResultRead read = ReadResultFile(std::span<const std::uint8_t>(whole.data(), length));
    ASSERT_EQ(read.problem, ResultProblem::kShort) << length;
    EXPECT_FALSE(read.record);
  }
  ResultFixture longer;
  longer.size = 4096;
  EXPECT_EQ(ReadOk(longer).payout_per_100, 560);
}

TEST(ResultFileTest, FileNames) {
  const struct {
    int course, kai, nichi, race;
    const char* name;
  } cases[] = {
      {5, 4, 8, 11, "Ks-5248b.jra"}, {5, 4, 8, 10, "Ks-5248a.jra"},
      {5, 4, 8, 0, "Ks-52480.jra"},  {5, 4, 8, 13, "Ks-52480.jra"},
      {0, 1, 2, 1, "Ks-a2121.jra"},  {9, 10, 12, 12, "Ks-921012c.jra"},
      {10, 1, 1, 9, "Ks-02119.jra"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResultFileName(c.course, c.kai, c.nichi, c.race), c.name);
  }
  EXPECT_EQ(ResultFilePath("C:\\Pat98", 5, 4, 8, 11), "C:\\Pat98\\Ks-5248b.jra");
  EXPECT_EQ(ResultFilePath("C:\\Pat98\\", 5, 4, 8, 11), "C:\\Pat98\\Ks-5248b.jra");
}

}  // namespace
}  // namespace velmora::patdata
