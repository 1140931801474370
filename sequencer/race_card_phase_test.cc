#include "sequencer/race_card_phase.h"

#include <gtest/gtest.h>

#include "sequencer/phase_test_support.h"
#include "state/run_table.h"

namespace velmora::sequencer {
namespace {

using namespace testing_support;
namespace run_index = state::run_index;

constexpr char kDay[] = R"(
date 2026-03-01
meeting 阪神 kai=2 nichi=6
  fill races=12 seed=5 first-post=10:05 every=30m
)";

class RaceCardPhaseTest : public PhaseTest {
 public:
  RaceCardPhase& phase = sequencer.GetPhase<RaceCardPhase>();
};

// The keys of step 10: the racecourse box at the meeting's slot, the fetch option, the
// grid's third row marked in the column of every race, then "通信".
Expected OrderKeys(int slot, int race_count) {
  Expected expected = PhaseTest::OrderStart("send", slot);
  expected.Repeat(2, "post grid key Down", 100);
  for (int race = 1; race <= race_count; ++race) {
    expected.Then("post grid key Enter").Wait(100).Then("post grid key Right").Wait(100);
  }
  expected.Then("post communicate focus").Wait(100).Then("send communicate click");
  return expected;
}

TEST_F(RaceCardPhaseTest, TheCardsOfEveryRaceAreOrderedForTheMeetingsSlot) {
  struct Case {
    int slot;
    int race_count;
  };
  for (const Case& c : {Case{0, 12}, Case{1, 12}, Case{2, 12}, Case{0, 11}}) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << ", " << c.race_count << " races");
    const InformationWindowFake info = MakeInformation();
    state.meeting.kaisai_slot = c.slot;
    state.meeting.race_count = c.race_count;
    Run(run_index::kRetryCount) = 3;
    sequencer.LastPatWindow = kNoWindow;
    const std::int64_t start = Mark();

    EXPECT_EQ(phase.Mtrix_PadocGet(), StepResult::GoTo(11));
    EXPECT_EQ(Since(start, info.Names()), OrderKeys(c.slot, c.race_count).lines());
    EXPECT_EQ(sequencer.LastPatWindow, info.window);
    EXPECT_EQ(Run(run_index::kRetryCount), 0);
    // The same window again is not worked.
    EXPECT_EQ(phase.Mtrix_PadocGet(), StepResult::NotYet());
    w.world.DestroyWindow(info.window);
  }
}

TEST_F(RaceCardPhaseTest, CardsAlreadyOnDiskSkipTheDownload) {
  WriteRaceFiles(kDay, /*with_odds=*/false);
  state.meeting.race_count = 11;  // as the meeting file gave it; not replaced on this path
  Run(run_index::kNextRace) = 5;
  const InformationWindowFake info = MakeInformation();

  EXPECT_EQ(phase.Mtrix_PadocGet(), StepResult::GoTo(13));
  EXPECT_EQ(Since(0, info.Names()), Expected().Then("move info to -600,-600").lines());
  EXPECT_EQ(state.post_time[1], "1005");
  EXPECT_EQ(state.post_time[12], "1535");
  EXPECT_EQ(state.meeting.race_count, 11);
  EXPECT_EQ(Run(run_index::kNextRace), 5);
  EXPECT_EQ(sequencer.LastPatWindow, info.window);
}

TEST_F(RaceCardPhaseTest, WithoutTheGridOrTheButtonTheOrderIsKeyedAgainNextTick) {
  const WindowHandle window = Form("パドック");
  Make(window, "ThunderRT6Frame", "");
  EXPECT_EQ(phase.Mtrix_PadocGet(), StepResult::NotYet());
  EXPECT_EQ(sequencer.LastPatWindow, kNoWindow);
}

TEST_F(RaceCardPhaseTest, TheCommunicationIsConfirmedWithItsOk) {
  EXPECT_EQ(phase.Mtrix_PadocDataGet(), StepResult::NotYet());
  const WindowHandle communication = Form("通信");
  const WindowHandle ok = Make(communication, "ThunderRT6CommandButton", "ＯＫ");
  const std::int64_t start = Mark();
  EXPECT_EQ(phase.Mtrix_PadocDataGet(), StepResult::Done());
  EXPECT_EQ(Since(start, {{communication, "communication"}, {ok, "ok"}}),
            Expected()
                .Then("move communication to -600,-600")
                .Wait(1000)
                .Then("foreground communication")
                .Then("post ok focus")
                .Wait(100)
                .Then("send ok click")
                .lines());
  EXPECT_EQ(sequencer.LastPatWindow, communication);
}

TEST_F(RaceCardPhaseTest, MessageBoxesAreAnsweredWhileTheCommunicationRuns) {
  const WindowHandle communication = Form("通信");
  sequencer.LastPatWindow = communication;
  const auto [first, first_ok] = MakeBox("ﾒｯｾｰｼﾞ");
  const auto [second, second_ok] = MakeBox("ﾒｯｾｰｼﾞ");

  EXPECT_EQ(phase.Mtrix_PadocDataCheck(), StepResult::NotYet());
  // Two boxes at most in one tick: the topmost (the latest) first.
  EXPECT_EQ(Since(0, {{communication, "communication"},
                      {first, "first"},
                      {first_ok, "first ok"},
                      {second, "second"},
                      {second_ok, "second ok"}}),
            Expected()
                .Then("move communication to -600,-600")
                .Then("move second to -600,-600")
                .Wait(1000)
                .Then("foreground second")
                .Then("post second ok focus")
                .Wait(100)
                .Then("post second ok click")
                .Wait(1000)
                .Then("move first to -600,-600")
                .Then("foreground first")
                .Then("post first ok focus")
                .Wait(100)
                .Then("post first ok click")
                .lines());
  EXPECT_EQ(sequencer.LastPatWindow, first);

  // The communication goes on: the step waits, whatever window it last answered.
  w.world.RunFor(10);
  EXPECT_EQ(phase.Mtrix_PadocDataCheck(), StepResult::NotYet());
  // A communication window other than the one confirmed: the step waits for it too.
  w.world.DestroyWindow(communication);
  Form("通信");
  EXPECT_EQ(phase.Mtrix_PadocDataCheck(), StepResult::NotYet());
}

TEST_F(RaceCardPhaseTest, EveryBoxIsAnsweredForAsLongAsTheConfirmedCommunicationRuns) {
  const WindowHandle communication = Form("通信");
  Make(communication, "ThunderRT6CommandButton", "ＯＫ");
  ASSERT_EQ(phase.Mtrix_PadocDataGet(), StepResult::Done());
  // Two boxes answered in one tick, then a third, and one more after the 1000 ms wait:
  // each is answered at a later tick, though LastPatWindow is a box by then.
  MakeBox("ﾒｯｾｰｼﾞ");
  MakeBox("ﾒｯｾｰｼﾞ");
  EXPECT_EQ(phase.Mtrix_PadocDataCheck(), StepResult::NotYet());
  for (int late = 1; late <= 2; ++late) {
    SCOPED_TRACE(late);
    const auto [box, ok] = MakeBox("ﾒｯｾｰｼﾞ");
    const std::int64_t start = Mark();
    EXPECT_EQ(phase.Mtrix_PadocDataCheck(), StepResult::NotYet());
    EXPECT_EQ(Since(start, {{communication, "communication"}, {box, "box"}, {ok, "ok"}}),
              Expected()
                  .Then("move communication to -600,-600")
                  .Then("move box to -600,-600")
                  .Wait(1000)
                  .Then("foreground box")
                  .Then("post ok focus")
                  .Wait(100)
                  .Then("post ok click")
                  .lines());
    EXPECT_EQ(sequencer.LastPatWindow, box);
    w.world.DestroyWindow(box);
  }
}

TEST_F(RaceCardPhaseTest, ReadableCardsEndThePhaseWithTheirPostTimes) {
  WriteRaceFiles(kDay, /*with_odds=*/false);
  state.meeting.race_count = 0;
  Run(run_index::kNextRace) = 7;
  const auto [error, error_ok] = MakeBox("ｴﾗｰﾒｯｾｰｼﾞ");

  EXPECT_EQ(phase.Mtrix_PadocDataCheck(), StepResult::Done());
  EXPECT_EQ(state.meeting.race_count, 12);
  EXPECT_EQ(state.post_time[2], "1035");
  EXPECT_EQ(Run(run_index::kNextRace), 0);
  // An error box left behind is answered on the way.
  EXPECT_EQ(Since(0, {{error_ok, "ok"}}),
            Expected().Wait(1000).Then("post ok focus").Wait(100).Then("post ok click").lines());
}

TEST_F(RaceCardPhaseTest, AnUnreadableDownloadIsOrderedAgainThreeTimesThenTheRunEnds) {
  const InformationWindowFake info = MakeInformation();
  Run(run_index::kRetryCount) = 0;
  for (int failure = 1; failure <= 4; ++failure) {
    SCOPED_TRACE(failure);
    sequencer.LastPatWindow = kNoWindow;
    const std::int64_t start = Mark();
    const StepResult result = phase.Mtrix_PadocDataCheck();
    EXPECT_EQ(Run(run_index::kRetryCount), failure);
    if (failure < 4) {
      EXPECT_EQ(result, StepResult::GoTo(11));
      // Only "通信" is pressed again.
      EXPECT_EQ(Since(start, info.Names()), OrderAgainTimeline());
      EXPECT_EQ(sequencer.LastPatWindow, info.window);
      EXPECT_TRUE(MessageTexts().empty());
    } else {
      EXPECT_EQ(result, StepResult::EndRun(state::Stop(state::StopId::kRaceCardsNotFetched)));
      EXPECT_TRUE(Since(start, info.Names()).empty());
    }
  }
}

}  // namespace
}  // namespace velmora::sequencer
