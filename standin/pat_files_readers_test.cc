// The stand-in's files read back by the program's own readers: two independent
// implementations of PAT's layouts must agree.

#include <gtest/gtest.h>

#include "patdata/meeting_file.h"
#include "patdata/patwin_def.h"
#include "standin/pat_files.h"
#include "standin/scenario_generator.h"

namespace velmora::standin {
namespace {

TEST(PatFilesReadersTest, MeetingFilesOfGeneratedDays) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    GeneratorOptions options;
    options.seed = seed;
    Scenario scenario = GenerateScenario(options);
    scenario.account.balance_yen = static_cast<int>(seed) * 3000;
    platform::LocalTime taken{2026, 4, 12, 9, 31, 0, 0};
    std::vector<PatFile> files = MeetingFiles(scenario, taken);
    ASSERT_EQ(files.size(), scenario.meetings.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
      const Meeting& meeting = scenario.meetings[i];
      patdata::MeetingRead read = patdata::ReadMeetingFile(files[i].bytes);
      ASSERT_TRUE(read.record) << read.reason;
      EXPECT_EQ(read.record->bank_balance, scenario.account.balance_yen);
      EXPECT_EQ(read.record->course_code, meeting.course_code);
      EXPECT_EQ(std::stoi(read.record->kai), meeting.kai);
      EXPECT_EQ(std::stoi(read.record->nichi), meeting.nichi);
      EXPECT_EQ(read.record->race_count, static_cast<int>(meeting.races.size()));
      EXPECT_EQ(read.record->first_open_race, 1);
      EXPECT_EQ(patdata::TakenAtText(*read.record), "2026年04月12日09時31分");
    }
  }
}

TEST(PatFilesReadersTest, PatwinDefSubscriber) {
  for (const char* subscriber : {"12345678", "00000001", "98765432"}) {
    EXPECT_EQ(patdata::DecodePatwinSubscriber(PatwinDefBytes(subscriber)), subscriber);
  }
}

}  // namespace
}  // namespace velmora::standin
