#include "patdata/meeting_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patdata/meeting_file_fixture.h"

namespace velmora::patdata {
namespace {

using testing_support::MeetingFileFixture;

MeetingRecord ReadOk(const std::vector<std::uint8_t>& bytes) {
  MeetingRead read = ReadMeetingFile(bytes);
  EXPECT_EQ(read.problem, MeetingProblem::kNone) << read.reason;
  return read.record.value_or(MeetingRecord{});
}

TEST(MeetingFileTest, ReadsTheFieldsAndWritesThePanelTexts) {
  MeetingFileFixture file;
  file.date = "19990508";
  file.time = "0930";
  file.balance = "012000";
  file.second_amount = "000500";
  file.course = '5';
  file.meeting = "19990508";
  const MeetingRecord record = ReadOk(file.Bytes());
  EXPECT_EQ(TakenAtText(record), "1999年05月08日09時30分");
  EXPECT_EQ(BalanceText(record), "12000円(500円)");
  EXPECT_EQ(record.bank_balance, 12000);
  EXPECT_EQ(MeetingLineText(record), "東京競馬 1999年 第05回08日");
  const state::KaisaiSlot slot = ToKaisaiSlot(record);
  EXPECT_EQ(slot.course_name, "東京");
  EXPECT_EQ(slot.kai, "05");
  EXPECT_EQ(slot.nichi, "08");
}

TEST(MeetingFileTest, RaceCountComesFromCharacters23And24OfTheRaceField) {
  struct Case {
    std::string race_field;
    int expected;
  };
  const Case cases[] = {
      {std::string(22, '0') + "31", 12},
      {std::string(22, '0') + "30", 11},
      {std::string(22, '0') + "  ", 11},
      {std::string(22, '0') + "13", 11},
      // A NUL earlier in the field cuts it short of characters 23-24.
      {std::string(10, '0') + std::string(1, '\0') + std::string(11, '0') + "31", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.race_field);
    MeetingFileFixture file;
    file.race_field = c.race_field;
    EXPECT_EQ(ReadOk(file.Bytes()).race_count, c.expected);
  }
}

TEST(MeetingFileTest, FirstOpenRaceIsTheFirstFlaggedOne) {
  struct Case {
    std::string flags;
    int expected;
  };
  const Case cases[] = {
      {"000111111111", 4}, {"100000000000", 1}, {"000000000001", 12},
      {"000000000000", 0}, {"222222222222", 0}, {std::string(12, '\0'), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    MeetingFileFixture file;
    file.flags = c.flags;
    EXPECT_EQ(ReadOk(file.Bytes()).first_open_race, c.expected);
  }
}

TEST(MeetingFileTest, NumbersAreWrittenWithoutLeadingZerosAndCourseNamesFollowTheCode) {
  MeetingFileFixture file;
  file.balance = "000000";
  file.second_amount = "  1234";
  file.course = '0';
  const MeetingRecord record = ReadOk(file.Bytes());
  EXPECT_EQ(BalanceText(record), "0円(1234円)");
  EXPECT_EQ(ToKaisaiSlot(record).course_name, "小倉");
}

TEST(MeetingFileTest, EveryLengthShortOfTheBlockIsShort) {
  const std::vector<std::uint8_t> whole = MeetingFileFixture{}.Bytes();
  for (std::size_t length = 0; length < kMeetingFileBlock; ++length) {
    const MeetingRead read = ReadMeetingFile(std::span<const std::uint8_t>(whole.data(), length));
    ASSERT_EQ(read.problem, MeetingProblem::kShort) << length;
    EXPECT_FALSE(read.record.has_value());
  }
  std::vector<std::uint8_t> longer = whole;
  longer.resize(900, 'x');
  EXPECT_EQ(ReadMeetingFile(longer).problem, MeetingProblem::kNone);
}

TEST(MeetingFileTest, ANumericFieldThatIsNoNumberNamesTheField) {
  struct Case {
    const char* what;
    void (*spoil)(MeetingFileFixture&);
    std::string expected_field;
  };
  const Case cases[] = {
      {"letters in the balance", [](MeetingFileFixture& f) { f.balance = "01A000"; }, "銀行残額"},
      {"blank balance", [](MeetingFileFixture& f) { f.balance = "      "; }, "銀行残額"},
      {"second amount cut by NUL",
       [](MeetingFileFixture& f) { f.second_amount = std::string(6, '\0'); }, "第二金額"},
      {"course code letter", [](MeetingFileFixture& f) { f.course = 'X'; }, "競馬場コード"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MeetingFileFixture file;
    c.spoil(file);
    const MeetingRead read = ReadMeetingFile(file.Bytes());
    EXPECT_EQ(read.problem, MeetingProblem::kBadNumber);
    EXPECT_FALSE(read.record.has_value());
    EXPECT_NE(read.reason.find(c.expected_field), std::string::npos) << read.reason;
  }
}

}  // namespace
}  // namespace velmora::patdata
