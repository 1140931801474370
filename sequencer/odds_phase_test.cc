#include "sequencer/odds_phase.h"

#include <gtest/gtest.h>

#include "sequencer/phase_test_support.h"
#include "state/run_table.h"

namespace velmora::sequencer {
namespace {

using namespace testing_support;
namespace run_index = state::run_index;

// 阪神, twelve races from 10:05, thirty minutes apart; race 1 written out with odds.
constexpr char kDay[] = R"(
date 2026-03-01
meeting 阪神 kai=2 nichi=6
  fill races=12 seed=5 first-post=10:05 every=30m
  race 1 post=10:05
    horse 1 ハヤテ 岩田亮
    horse 2 ソラノツバサ 北村友一
    horse 3 ミライスター 坂井翔太
    horse 4 カゼノロマン 松本大輔
    odds 9:00 3.5 2.0 2.0 8.1
)";

class OddsPhaseTest : public PhaseTest {
 public:
  OddsPhaseTest() {
    Run(run_index::kOddsLeadMinutes) = 6;
    Run(run_index::kBuyMethod) = 2;  // popularity
  }
  void At(const char* clock) { main["TimePanel"].SetCaption(clock); }
  std::string Status() { return main["LabelGTime"].caption(); }

  OddsPhase& phase = sequencer.GetPhase<OddsPhase>();
};

// The keys of step 14: the racecourse box at the meeting's slot (focus posted), the
// fetch option, the grid home, the race's column, and its first three rows marked.
Expected OddsKeys(int slot, int race) {
  Expected expected = PhaseTest::OrderStart("post", slot);
  expected.Repeat(race - 1, "post grid key Right", 100);
  expected.Then("post grid key Enter").Wait(100).Then("post grid key Down").Wait(100);
  expected.Then("post grid key Enter").Wait(100).Then("post grid key Down").Wait(100);
  expected.Then("post grid key Enter").Wait(100);
  expected.Then("post communicate focus").Wait(100).Then("send communicate click");
  return expected;
}

TEST_F(OddsPhaseTest, TheOddsOfTheRaceAtHandAreOrderedInItsColumn) {
  struct Case {
    int slot;
    int race;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 12}, Case{0, 12}, Case{1, 5}}) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << ", race " << c.race);
    const InformationWindowFake info = MakeInformation();
    state.meeting.kaisai_slot = c.slot;
    Run(run_index::kBetRace) = c.race;
    Run(run_index::kRetryCount) = 2;
    sequencer.LastPatWindow = kNoWindow;
    const std::int64_t start = Mark();

    EXPECT_EQ(phase.Mtrix_OddsGet(), StepResult::Done());
    EXPECT_EQ(Since(start, info.Names()), OddsKeys(c.slot, c.race).lines());
    EXPECT_EQ(sequencer.LastPatWindow, info.window);
    EXPECT_EQ(Run(run_index::kRetryCount), 0);
    w.world.DestroyWindow(info.window);
  }
}

TEST_F(OddsPhaseTest, TheWaitLoadsTheRaceAtHandsCardAndOrdersItsOddsInItsMinute) {
  WriteRaceFiles(kDay, /*with_odds=*/false);
  Run(run_index::kRaceHorseFirst) = 3;
  state.post_time[1] = "1005";
  state.post_time[2] = "1035";
  for (int race = 3; race <= 12; ++race) state.post_time[static_cast<std::size_t>(race)] = "2359";
  Run(run_index::kNextRace) = 0;
  sequencer.LastPatWindow = 42;

  // 9:40 with a lead of 6: race 1 is at hand; its card is shown at once and the run waits.
  At("9:40:00");
  EXPECT_EQ(phase.Mtrix_OddsTimeWait(), StepResult::NotYet());
  EXPECT_EQ(Run(run_index::kBetRace), 1);
  EXPECT_EQ(Run(run_index::kNextRace), 1);
  EXPECT_EQ(main["LabelRace"].caption(), "01レース");
  EXPECT_EQ(Status(), "オッズデータ未取得");
  EXPECT_EQ(Run(run_index::kChosenHorse), 99);  // no odds yet under the popularity rule

  // The card is not read again while the run waits.
  main["LabelRace"].SetCaption("");
  At("9:58:59");
  EXPECT_EQ(phase.Mtrix_OddsTimeWait(), StepResult::NotYet());
  EXPECT_EQ(main["LabelRace"].caption(), "");

  // 9:59: 10:05 is due.
  At("9:59:00");
  EXPECT_EQ(phase.Mtrix_OddsTimeWait(), StepResult::GoTo(14));
  EXPECT_EQ(Status(), "オッズデータ取得中");
  EXPECT_EQ(sequencer.LastPatWindow, kNoWindow);
}

TEST_F(OddsPhaseTest, ARacePassedOverIsNotTakenUpAgainAndTheNextCardWaitsForItsMinute) {
  WriteRaceFiles(kDay, /*with_odds=*/false);
  state.post_time = {"",     "1005", "1035", "1105", "1135", "1205", "1235",
                     "1305", "1335", "1405", "1435", "1505", "1535"};
  // Race 3 was checked and not bought in its minute.
  Run(run_index::kNextRace) = 4;
  At("10:59:30");
  EXPECT_EQ(phase.Mtrix_OddsTimeWait(), StepResult::NotYet());
  EXPECT_EQ(Run(run_index::kBetRace), 3);
  EXPECT_EQ(main["LabelRace"].caption(), "");

  // Race 4 is at hand, but its card is shown only when its odds come.
  At("11:00:00");
  EXPECT_EQ(phase.Mtrix_OddsTimeWait(), StepResult::NotYet());
  EXPECT_EQ(Run(run_index::kBetRace), 4);
  EXPECT_EQ(Run(run_index::kNextRace), 4);
  EXPECT_EQ(main["LabelRace"].caption(), "");
  At("11:29:00");
  EXPECT_EQ(phase.Mtrix_OddsTimeWait(), StepResult::GoTo(14));

  // The last of twelve not bought: the rest of its minute passes, then the day is over.
  Run(run_index::kNextRace) = 13;
  At("15:29:40");
  EXPECT_EQ(phase.Mtrix_OddsTimeWait(), StepResult::NotYet());
  EXPECT_TRUE(MessageTexts().empty());
  At("15:30:00");
  EXPECT_EQ(phase.Mtrix_OddsTimeWait(), StepResult::EndRun(state::Stop(state::StopId::kDayOver)));
}

TEST_F(OddsPhaseTest, TheWaitEndsTheRunWhenItCannotGoOn) {
  using state::Stop;
  using state::StopId;
  struct Case {
    const char* clock;
    std::int32_t race_count;
    Stop stop;
  };
  const Case cases[] = {
      // Started after the last race's odds time.
      {"15:30:00", 12, Stop(StopId::kDayOver)},
      {"23:50:00", 12, Stop(StopId::kDayOver)},
      {"10:00:00", 0, Stop(StopId::kBadRaceCount, {"0"})},
      {"10:00:00", 13, Stop(StopId::kBadRaceCount, {"13"})},
      {"10.00.00", 12, Stop(StopId::kUnreadableClock, {"10.00.00"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    w.world.ClearMessageBoxes();
    state.post_time = {"",     "1005", "1035", "1105", "1135", "1205", "1235",
                       "1305", "1335", "1405", "1435", "1505", "1535"};
    state.meeting.race_count = c.race_count;
    At(c.clock);
    EXPECT_EQ(phase.Mtrix_OddsTimeWait(), StepResult::EndRun(c.stop));
  }
}

TEST_F(OddsPhaseTest, TheCheckBuysAChosenHorseAndPassesOverARaceWithout) {
  WriteRaceFiles(kDay, /*with_odds=*/true);
  Run(run_index::kBetRace) = 1;
  struct Case {
    std::int32_t min_odds;
    StepResult result;
    std::int32_t chosen, next_race;
  };
  // Odds 3.5, 2.0, 2.0, 8.1: the favourite is horse 2 at 2.0.
  for (const Case& c :
       {Case{20, StepResult::GoTo(20), 2, 1}, Case{30, StepResult::GoTo(13), 0, 2}}) {
    SCOPED_TRACE(c.min_odds);
    Run(run_index::kMinOdds) = c.min_odds;
    Run(run_index::kNextRace) = 1;
    sequencer.LastPatWindow = 77;
    EXPECT_EQ(phase.Mtrix_OddsDataCheck(), c.result);
    EXPECT_EQ(Run(run_index::kChosenHorse), c.chosen);
    EXPECT_EQ(Run(run_index::kNextRace), c.next_race);
    EXPECT_EQ(Status(), "オッズデータ取得完了");
    EXPECT_EQ(sequencer.LastPatWindow, kNoWindow);
  }
}

TEST_F(OddsPhaseTest, MissingOddsAreOrderedAgainUnderThePopularityRuleOnly) {
  WriteRaceFiles(kDay, /*with_odds=*/false);
  const InformationWindowFake info = MakeInformation();
  Run(run_index::kBetRace) = 1;
  Run(run_index::kRetryCount) = 0;
  for (int failure = 1; failure <= 4; ++failure) {
    SCOPED_TRACE(failure);
    sequencer.LastPatWindow = kNoWindow;
    const std::int64_t start = Mark();
    const StepResult result = phase.Mtrix_OddsDataCheck();
    EXPECT_EQ(Run(run_index::kRetryCount), failure);
    if (failure < 4) {
      EXPECT_EQ(result, StepResult::GoTo(15));
      EXPECT_EQ(Since(start, info.Names()), OrderAgainTimeline());
      EXPECT_TRUE(MessageTexts().empty());
    } else {
      EXPECT_EQ(result, StepResult::EndRun(state::Stop(state::StopId::kOddsNotFetched)));
    }
  }

  // Under the designated rule the missing odds do not matter.
  w.world.ClearMessageBoxes();
  Run(run_index::kBuyMethod) = 1;
  Run(run_index::kRaceHorseFirst) = 3;
  Run(run_index::kRetryCount) = 0;
  EXPECT_EQ(phase.Mtrix_OddsDataCheck(), StepResult::GoTo(20));
  EXPECT_EQ(Run(run_index::kChosenHorse), 3);
  EXPECT_EQ(Status(), "オッズデータ未取得");
  EXPECT_TRUE(main["ImageMark"].visible());
}

TEST_F(OddsPhaseTest, TheCheckWaitsWhileTheCommunicationRuns) {
  WriteRaceFiles(kDay, /*with_odds=*/true);
  const WindowHandle communication = Form("通信");
  sequencer.LastPatWindow = communication;
  Run(run_index::kChosenHorse) = 5;
  EXPECT_EQ(phase.Mtrix_OddsDataCheck(), StepResult::NotYet());
  EXPECT_EQ(Run(run_index::kChosenHorse), 5);  // nothing read yet
}

}  // namespace
}  // namespace velmora::sequencer
