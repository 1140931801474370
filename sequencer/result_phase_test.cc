#include "sequencer/result_phase.h"

#include <gtest/gtest.h>

#include "sequencer/odds_time.h"
#include "sequencer/phase_test_support.h"
#include "state/run_table.h"

namespace velmora::sequencer {
namespace {

using namespace testing_support;
namespace run_index = state::run_index;

// 阪神, race 3 at 10:40 written out: horse 3 wins and pays 560 per 100 yen.
constexpr char kDay[] = R"(
date 2026-03-01
meeting 阪神 kai=2 nichi=6
  fill races=12 seed=5 first-post=10:00 every=20m
  race 3 post=10:40
    horse 1 ハヤテ 岩田亮
    horse 2 ソラノツバサ 北村友一
    horse 3 ミライスター 坂井翔太
    horse 4 カゼノロマン 松本大輔
    horse 5 サクラダンス 鮫島健一
    odds 9:00 3.5 2.0 5.6 8.1 12.0
    result order=3,1,4,5,2 win=560
)";

TEST(ResultTimeTest, TheResultIsDueFifteenMinutesAfterThePostTime) {
  struct Case {
    const char* clock;
    const char* due;
  };
  const Case cases[] = {
      {"14:59:00", "1444"}, {"14:59:59", "1444"}, {"15:00:00", "1445"},
      {"0:10:00", "2355"},  {"9:05:00", "0850"},  {"10:15:00", "1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    const auto now = ReadClockText(c.clock);
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(ResultDueText(*now), c.due);
  }
  std::array<std::string, 13> posts = {"",     "1044", "1114", "1144", "1214",
                                       "1244", "1314", "1414", "1444"};
  using Kind = ResultWait::Kind;
  EXPECT_EQ(FindResultDue("1444", posts, 8), (ResultWait{Kind::kResultDue, 8}));
  EXPECT_EQ(FindResultDue("1445", posts, 8), (ResultWait{Kind::kDayOver, 0}));  // the last race
  EXPECT_EQ(FindResultDue("1430", posts, 8), (ResultWait{Kind::kWait, 0}));
  EXPECT_EQ(FindResultDue("1414", posts, 8), (ResultWait{Kind::kResultDue, 7}));
  // Not the last race: later than race 8's post time only ends the day when it is the last.
  posts[9] = "1514";
  EXPECT_EQ(FindResultDue("1445", posts, 9), (ResultWait{Kind::kWait, 0}));

  // With a race bought, only its result is due: from its minute on, never another race's.
  const struct {
    const char* due;
    std::int32_t bought;
    ResultWait expected;
  } bought_cases[] = {
      {"1414", 8, {Kind::kWait, 0}},  // race 7's minute
      {"1443", 8, {Kind::kWait, 0}},
      {"1444", 8, {Kind::kResultDue, 8}},
      {"1445", 8, {Kind::kResultDue, 8}},  // bought late: judged, not the day's end
      {"1414", 7, {Kind::kResultDue, 7}},
      {"1444", 7, {Kind::kResultDue, 7}},  // race 7's result still owed
      {"1600", 9, {Kind::kResultDue, 9}},
      {"1444", 10, {Kind::kResultDue, 8}},  // no such race: every race's minute, as before
  };
  for (const auto& c : bought_cases) {
    SCOPED_TRACE(std::string(c.due) + " bought " + std::to_string(c.bought));
    EXPECT_EQ(FindResultDue(c.due, posts, 9, c.bought), c.expected);
  }
}

class ResultPhaseTest : public PhaseTest {
 public:
  ResultPhaseTest() {
    WriteRaceFiles(kDay, /*with_odds=*/false);
    state.post_time = {"",     "1000", "1020", "1040", "1100", "1120", "1140",
                       "1200", "1220", "1240", "1300", "1320", "1340"};
    state.meeting.race_count = 12;
  }
  void At(const char* clock) { main["TimePanel"].SetCaption(clock); }
  // Race 3's result file, as PAT saves it once downloaded.
  void WriteResult() {
    standin::ScenarioParseResult parsed = standin::ParseScenario(kDay);
    ASSERT_TRUE(parsed.ok());
    standin::Scenario scenario = *parsed.scenario;
    standin::Resolve(scenario, 9 * 3600);
    const standin::Meeting& meeting = scenario.meetings.front();
    Write(standin::ResultFileName(meeting, 3),
          standin::ResultBytes(scenario, meeting, *standin::FindRace(meeting, 3)));
  }

  // A ticket proved sold on `race`, at the ladder's current step with `stake`.
  void Sold(std::int32_t race, std::int32_t horse, std::int32_t stake,
            state::BetType bet_type = state::BetType::kWin) {
    state.run.ChaseStake(state.run.ChaseStep().number()) = stake;
    const std::int32_t invested = Run(run_index::kInvestedTotal);
    state.money.Key(state.run, {9, 2, 6, race}, horse, bet_type, {});
    state.money.Sent();
    state.money.Sold("Tk000001");
    Run(run_index::kInvestedTotal) = invested;  // as the test set it
    Run(run_index::kResultRace) = race;
  }

  ResultPhase& phase = sequencer.GetPhase<ResultPhase>();
};

TEST_F(ResultPhaseTest, TheWaitOrdersTheRaceWhosePostTimeWasFifteenMinutesAgo) {
  main["BakenPanel"].Show();
  sequencer.LastPatWindow = 42;
  At("10:54:59");
  EXPECT_EQ(phase.Mtrix_KakuteiTimeWait(), StepResult::NotYet());
  EXPECT_EQ(main["LabelGTime"].caption(), "レース確定待ち");
  EXPECT_TRUE(main["BakenPanel"].visible());
  At("10:55:00");
  EXPECT_EQ(phase.Mtrix_KakuteiTimeWait(), StepResult::GoTo(31));
  EXPECT_EQ(Run(run_index::kResultRace), 3);
  EXPECT_FALSE(main["BakenPanel"].visible());
  EXPECT_EQ(sequencer.LastPatWindow, kNoWindow);

  // After the last race's result minute, the day is over.
  Run(run_index::kBetRace) = 0;
  At("13:56:00");
  EXPECT_EQ(phase.Mtrix_KakuteiTimeWait(),
            StepResult::EndRun(state::Stop(state::StopId::kDayOver)));
}

TEST_F(ResultPhaseTest, ARaceBoughtLateIsJudgedByItsOwnResultNotTheOneDueFirst) {
  // Race 4 (11:00) was bought after race 3's post time (10:40).
  Run(run_index::kBetRace) = 4;
  At("10:55:00");
  EXPECT_EQ(phase.Mtrix_KakuteiTimeWait(), StepResult::NotYet());
  At("11:14:59");
  EXPECT_EQ(phase.Mtrix_KakuteiTimeWait(), StepResult::NotYet());
  At("11:15:00");
  EXPECT_EQ(phase.Mtrix_KakuteiTimeWait(), StepResult::GoTo(31));
  EXPECT_EQ(Run(run_index::kResultRace), 4);
}

TEST_F(ResultPhaseTest, TheResultIsOrderedInTheFifthRowOfTheRacesColumn) {
  struct Case {
    int slot;
    int race;
  };
  for (const Case& c : {Case{0, 1}, Case{2, 12}, Case{1, 3}}) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << ", race " << c.race);
    const InformationWindowFake info = MakeInformation();
    state.meeting.kaisai_slot = c.slot;
    Run(run_index::kResultRace) = c.race;
    Run(run_index::kRetryCount) = 3;
    sequencer.LastPatWindow = kNoWindow;
    const std::int64_t start = Mark();
    EXPECT_EQ(phase.Mtrix_KakuteiGet(), StepResult::Done());
    Expected expected;
    expected.Then("move info to -600,-600").Wait(1000).Then("foreground info");
    expected.Then("post course focus").Wait(100);
    expected.Repeat(5, "send course key Up", 100).Repeat(c.slot, "send course key Down", 100);
    expected.Then("send fetch click");
    expected.Then("post grid focus").Wait(100);
    expected.Repeat(4, "post grid key Up").Repeat(11, "post grid key Left").Wait(100);
    expected.Repeat(c.race - 1, "post grid key Right", 100);
    expected.Repeat(4, "post grid key Down", 100).Then("post grid key Enter").Wait(100);
    expected.Then("post communicate focus").Wait(100).Then("send communicate click");
    EXPECT_EQ(Since(start, info.Names()), expected.lines());
    EXPECT_EQ(Run(run_index::kRetryCount), 0);
    w.world.DestroyWindow(info.window);
  }
}

TEST_F(ResultPhaseTest, AHitShowsTheReturnAgainstTheInvestmentAndStartsTheLadderAgain) {
  WriteResult();
  Run(run_index::kInvestedTotal) = 1000;
  state.run.SetChaseStep(state::LadderStep(4));
  Sold(3, 3, 300);
  EXPECT_EQ(phase.Mtrix_KakuteiDataCheck(), StepResult::Done());
  EXPECT_EQ(Run(run_index::kReturnNow), 1680);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"★購入馬券的中！！★回収：1680円／投資：1000円"});
  EXPECT_EQ(state.run.ChaseStep(), state::LadderStep(1));
  EXPECT_EQ(Run(run_index::kInvestedTotal), 1000);
  EXPECT_TRUE(main["KekkaPanel"].visible());
  // Judged once: the ticket is settled and nothing is left to judge.
  EXPECT_EQ(state.money.Open(), nullptr);
  ASSERT_FALSE(state.journal.entries().empty());
  EXPECT_EQ(state.journal.entries().back().return_yen, 1680);
}

TEST_F(ResultPhaseTest, APlaceTicketsReturnIsNeverTheWinPayout) {
  // The result file holds the win payout only: a place ticket's hit says its return is
  // not known, and the journal keeps it unknown.
  WriteResult();
  Run(run_index::kInvestedTotal) = 400;
  Sold(3, 3, 300, state::BetType::kPlace);
  EXPECT_EQ(phase.Mtrix_KakuteiDataCheck(), StepResult::Done());
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"★購入馬券的中！！★回収：不明（複勝の払戻金はPATで確認して"
                                     "ください）／投資：400円"});
  EXPECT_EQ(Run(run_index::kReturnNow), 0);
  EXPECT_EQ(state.run.ChaseStep(), state::LadderStep(1));
  ASSERT_FALSE(state.journal.entries().empty());
  EXPECT_EQ(state.journal.entries().back().return_yen, std::nullopt);
}

TEST_F(ResultPhaseTest, TheTicketsOwnHorseIsJudgedWhateverTheTableSaysNow) {
  // A ticket sold in an earlier run: ChosenHorse has since been written by the odds check.
  WriteResult();
  Sold(3, 3, 100);
  Run(run_index::kChosenHorse) = 1;
  Run(run_index::kStakeNow) = 900;
  EXPECT_EQ(phase.Mtrix_KakuteiDataCheck(), StepResult::Done());
  EXPECT_EQ(Run(run_index::kReturnNow), 560);
}

TEST_F(ResultPhaseTest, AMissMovesTheLadderUpAndAMissOnItsLastStepEndsTheRun) {
  WriteResult();
  for (int number = 1; number < state::kLadderSteps; ++number) {
    SCOPED_TRACE(number);
    state.run.SetChaseStep(state::LadderStep(number));
    state.money = {};  // race 3 again, as if on another day
    Sold(3, 1, 100);   // horse 1 came second
    EXPECT_EQ(phase.Mtrix_KakuteiDataCheck(), StepResult::Done());
    EXPECT_EQ(state.run.ChaseStep(), state::LadderStep(number + 1));
    EXPECT_TRUE(MessageTexts().empty());
    // The report and the notification count the steps from 1: the next ticket's step.
    EXPECT_EQ(state.journal.entries().back().ladder_step_after, state::LadderStep(number + 1));
  }
  // The twelfth step missed too: no step beyond it; the next run starts at the first.
  state.run.SetChaseStep(state::LadderStep(12));
  state.money = {};
  Sold(3, 1, 100);
  EXPECT_EQ(phase.Mtrix_KakuteiDataCheck(),
            StepResult::EndRun(state::Stop(state::StopId::kLadderRunOut)));
  EXPECT_EQ(state.run.ChaseStep(), state::LadderStep(1));
}

TEST_F(ResultPhaseTest, TheResultsCommunicationIsConfirmedWithAClickThatIsSent) {
  const WindowHandle communication = Form("通信");
  const WindowHandle ok = Make(communication, "ThunderRT6CommandButton", "ＯＫ");
  const std::int64_t start = Mark();
  EXPECT_EQ(phase.Mtrix_KakuteiDataGet(), StepResult::Done());
  // Sent: PAT has taken the click before the step goes on to wait for the download.
  EXPECT_EQ(Since(start, {{communication, "通信"}, {ok, "ＯＫ"}}),
            Expected()
                .Then("move 通信 to -600,-600")
                .Wait(1000)
                .Then("foreground 通信")
                .Then("post ＯＫ focus")
                .Wait(100)
                .Then("send ＯＫ click")
                .lines());
  EXPECT_EQ(sequencer.LastPatWindow, communication);
}

TEST_F(ResultPhaseTest, WithoutATicketProvedSoldNothingIsJudged) {
  WriteResult();
  state.run.SetChaseStep(state::LadderStep(3));
  EXPECT_EQ(phase.Mtrix_KakuteiDataCheck(),
            StepResult::EndRun(state::Stop(state::StopId::kNoTicketToJudge)));
  EXPECT_EQ(state.run.ChaseStep(), state::LadderStep(3));
}

TEST_F(ResultPhaseTest, AnUnreadableResultIsOrderedAgainThreeTimesAndTheLadderStays) {
  const InformationWindowFake info = MakeInformation();
  state.run.SetChaseStep(state::LadderStep(3));
  Sold(3, 3, 100);
  Run(run_index::kRetryCount) = 0;
  for (int failure = 1; failure <= 3; ++failure) {
    SCOPED_TRACE(failure);
    sequencer.LastPatWindow = kNoWindow;
    const std::int64_t start = Mark();
    EXPECT_EQ(phase.Mtrix_KakuteiDataCheck(), StepResult::GoTo(32));
    EXPECT_EQ(Since(start, info.Names()), OrderAgainTimeline());
  }
  // The fourth check finds it: the ladder moves normally, with three failures counted.
  WriteResult();
  sequencer.LastPatWindow = kNoWindow;
  EXPECT_EQ(phase.Mtrix_KakuteiDataCheck(), StepResult::Done());
  EXPECT_EQ(Run(run_index::kRetryCount), 3);
  EXPECT_EQ(state.run.ChaseStep(), state::LadderStep(1));

  // Four failures end the run, the ladder where it stood and the ticket still to judge.
  w.world.ClearMessageBoxes();
  state.run.SetChaseStep(state::LadderStep(5));
  Sold(5, 3, 100);
  Run(run_index::kRetryCount) = 3;
  sequencer.LastPatWindow = kNoWindow;
  EXPECT_EQ(phase.Mtrix_KakuteiDataCheck(),
            StepResult::EndRun(state::Stop(state::StopId::kResultNotFetched)));
  EXPECT_EQ(state.run.ChaseStep(), state::LadderStep(5));
  ASSERT_NE(state.money.Open(), nullptr);
  EXPECT_EQ(state.money.Open()->stage, state::TicketStage::kSold);
}

}  // namespace
}  // namespace velmora::sequencer
