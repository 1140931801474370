// A day recorded as PAT's files: read back as a scenario, and served verbatim by the
// stand-in in a backtest.

#include "tools/recorded_day.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/sim/sim_test_support.h"
#include "platform/text_codec.h"
#include "standin/pat_files.h"
#include "standin/scenario_generator.h"
#include "tools/backtest_run.h"

namespace velmora::tools {
namespace {

void Put(const std::filesystem::path& folder, const std::string& name,
         const standin::Bytes& bytes) {
  std::ofstream out(folder / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The day's files as PAT would have left them in its directory by the evening.
standin::Scenario RecordDay(const std::filesystem::path& folder) {
  standin::GeneratorOptions options;
  options.seed = 3;
  options.first_post = standin::TimeSpec{false, 10 * 3600};
  options.year = 2026, options.month = 3, options.day = 1;
  standin::Scenario day = standin::GenerateScenario(options);
  standin::Resolve(day, 9 * 3600);
  for (const standin::PatFile& file : standin::MeetingFiles(day, {2026, 3, 1, 9, 31, 0, 0})) {
    Put(folder, file.name, file.bytes);
  }
  for (const standin::Meeting& meeting : day.meetings) {
    for (const standin::PatFile& file : standin::RaceCardFiles(day, meeting)) {
      Put(folder, file.name, file.bytes);
    }
    for (const standin::Race& race : meeting.races) {
      Put(folder, standin::OddsFileName(meeting, race.number),
          standin::OddsBytes(race, race.odds.back().win_odds_tenths));
      Put(folder, standin::ResultFileName(meeting, race.number),
          standin::ResultBytes(day, meeting, race));
    }
  }
  return day;
}

TEST(RecordedDayTest, TheFilesReadBackAsTheDayTheyCameFrom) {
  platform::sim::ScratchDirectory folder;
  const standin::Scenario day = RecordDay(folder.path());
  const RecordedDay recorded = ReadRecordedDay(folder.path());
  ASSERT_TRUE(recorded.scenario) << recorded.error;
  const standin::Scenario& read = *recorded.scenario;
  EXPECT_EQ(read.recorded_folder, folder.path().string());
  EXPECT_EQ(read.account.balance_yen, day.account.balance_yen);
  ASSERT_EQ(read.meetings.size(), day.meetings.size());
  for (std::size_t m = 0; m < day.meetings.size(); ++m) {
    const standin::Meeting& a = day.meetings[m];
    const standin::Meeting& b = read.meetings[m];
    EXPECT_EQ(b.course_code, a.course_code);
    EXPECT_EQ(b.kai, a.kai);
    EXPECT_EQ(b.nichi, a.nichi);
    ASSERT_EQ(b.races.size(), a.races.size());
    for (std::size_t r = 0; r < a.races.size(); ++r) {
      SCOPED_TRACE(testing::Message() << "meeting " << m << " race " << r + 1);
      EXPECT_EQ(b.races[r].post_time, a.races[r].post_time);
      EXPECT_EQ(b.races[r].horses, a.races[r].horses);
      EXPECT_EQ(b.races[r].odds.front().win_odds_tenths, a.races[r].odds.back().win_odds_tenths);
      ASSERT_GE(a.races[r].finish_order.size(), 5u);
      EXPECT_EQ(b.races[r].finish_order, std::vector<int>(a.races[r].finish_order.begin(),
                                                          a.races[r].finish_order.begin() + 5));
      EXPECT_EQ(b.races[r].win_payout_yen, a.races[r].win_payout_yen);
    }
  }
}

TEST(RecordedDayTest, AFolderWithoutAMeetingFileIsNoDay) {
  platform::sim::ScratchDirectory folder;
  EXPECT_FALSE(ReadRecordedDay(folder.path()).scenario);
  EXPECT_NE(ReadRecordedDay(folder.path()).error.find("Uy-A.jra"), std::string::npos);
}

// The odds files are changed after the day was read: the stand-in must serve what lies in
// the folder, so horse 1 at 1.1 (or horse 2 at 1.2) is every race's favourite.
TEST(RecordedDayTest, ABacktestServesTheRecordedFilesVerbatim) {
  platform::sim::ScratchDirectory folder;
  RecordDay(folder.path());
  const RecordedDay recorded = ReadRecordedDay(folder.path());
  ASSERT_TRUE(recorded.scenario) << recorded.error;
  for (const standin::Meeting& meeting : recorded.scenario->meetings) {
    for (const standin::Race& race : meeting.races) {
      std::vector<int> odds(race.horses.size(), 500);
      odds[0] = 11;
      odds[1] = 12;  // the favourite when horse 1 is out of the race
      Put(folder.path(), standin::OddsFileName(meeting, race.number),
          standin::OddsBytes(race, odds));
    }
  }
  const std::string bets =
      platform::Utf8ToCp932("[買い方]\r\n方法=2\r\n購入勝式=1\r\n馬人気=0\r\n条件倍率=0\r\n");
  const DayOutcome day = RunBacktestDay({"recorded", *recorded.scenario}, bets);
  int chosen = 0;
  for (const state::JournalEntry& entry : day.journal.entries()) {
    if (entry.kind != state::JournalEntry::Kind::kRaceLooked || entry.horse == 0) continue;
    EXPECT_EQ(entry.odds_tenths, entry.horse == 1 ? 11 : 12) << "race " << entry.race;
    ++chosen;
  }
  EXPECT_GT(chosen, 3);
  EXPECT_GT(day.totals.tickets, 3);
}

}  // namespace
}  // namespace velmora::tools
