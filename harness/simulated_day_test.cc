#include "harness/simulated_day.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "harness/pat_folder.h"
#include "resources/main_form_controls.h"
#include "standin/scenario_parser.h"

namespace velmora::app {
namespace {

const std::string kPat = harness::PatFolderSettings();

standin::Scenario Scenario(const char* file) {
  const standin::ScenarioParseResult parsed =
      standin::LoadScenarioFile(std::filesystem::path(VELMORA_SCENARIO_DIR) / file);
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  return parsed.ok() ? *parsed.scenario : standin::Scenario{};
}

// How the program's last run ended: "day-over", "(running)" while none has.
std::string_view EndedWith(SimulatedDay& day) {
  const std::optional<state::Stop>& stop = day.program().state().journal.stop;
  return stop ? state::StopName(stop->id) : "(running)";
}

TEST(SimulatedDayTest, AFreshMachineAtItsTimeWithTheSettingsWhereTheProgramReadsThem) {
  SimulatedDay day(Scenario("full-day.scn"), "[Option]\r\nPat98_ID=87654321\r\n",
                   platform::LocalTime{2026, 3, 1, 9, 50, 0, 0});
  EXPECT_EQ(day.settings_path(), "C:\\Velmora\\Velmora.set");
  EXPECT_FALSE(day.program_started());
  EXPECT_EQ(day.world().Now().minute, 50);
  EXPECT_FALSE(day.pat().running());
  day.StartProgram();
  EXPECT_EQ(day.program().state().settings.pat_id, "87654321");
}

// An eastern meeting only: the program's region box starts on the western side, so the
// day is played only when the box is set as the scenario asks.
TEST(SimulatedDayTest, TheWesternMeetingBoxIsSetAsTheScenarioAsks) {
  const struct {
    const char* scenario;
    MeetingBox box;
    bool checked;
    bool day_over;
  } cases[] = {
      {"kanto-only.scn", MeetingBox::kAsTheScenarioAsks, false, true},
      {"kanto-only.scn", MeetingBox::kAsDesigned, true, false},
      {"full-day.scn", MeetingBox::kAsTheScenarioAsks, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scenario) +
                 (c.box == MeetingBox::kAsDesigned ? ", as designed" : ", as asked"));
    const standin::Scenario scenario = Scenario(c.scenario);
    SimulatedDay day(scenario, kPat);
    day.StartProgram(c.box);
    EXPECT_EQ(day.program().form()[controls::kCheckKaisaiBox1].checked(), c.checked);
    EXPECT_TRUE(day.PlayToEnd());
    EXPECT_EQ(EndedWith(day) == "day-over", c.day_over) << EndedWith(day);
  }
}

TEST(SimulatedDayTest, ARunStillGoingAtTheBoundIsStoppedAsAUserWould) {
  SimulatedDay day(Scenario("full-day.scn"), kPat);
  day.StartProgram();
  EXPECT_FALSE(day.PlayToEnd(10 * 60 * 1000));
  EXPECT_FALSE(day.Running());
  ASSERT_TRUE(day.program().state().journal.stop);
  EXPECT_EQ(day.program().state().journal.stop->id, state::StopId::kByUser);
}

// The campaign's user: PAT closed mid-day, the program closed and started again on the
// same machine, which starts PAT again and plays the day out.
TEST(SimulatedDayTest, TheProgramAndPatCloseAndStartAgainOnTheSameMachine) {
  SimulatedDay day(Scenario("full-day.scn"), kPat);
  day.StartProgram();
  day.PlayToEnd(10 * 60 * 1000);
  ASSERT_TRUE(day.pat().running());
  day.ClosePat();
  day.RunUntil([&] { return !day.pat().running(); }, 60'000);
  EXPECT_FALSE(day.pat().running());
  day.CloseProgram();
  EXPECT_FALSE(day.program_started());
  EXPECT_FALSE(day.Running());

  day.StartProgram();
  EXPECT_TRUE(day.PlayToEnd());
  EXPECT_EQ(day.pat().launches(), 2);
  EXPECT_EQ(EndedWith(day), "day-over");
}

}  // namespace
}  // namespace velmora::app
