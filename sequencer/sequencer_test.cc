#include "sequencer/sequencer.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_test_support.h"
#include "platform/window_messages.h"
#include "resources/main_form_design.h"

namespace velmora::sequencer {
namespace {

using platform::LocalTime;
using platform::WindowHandle;
namespace run_index = state::run_index;

const state::Stop kDayOver(state::StopId::kDayOver);
constexpr std::int64_t kMinute = 60'000;

// The main window's form in a simulated world, with the sequencer, the clock and the
// view hiders wired as the program wires them, and PAT installed in C:\Pat98.
class SequencerTest : public ::testing::Test {
 protected:
  explicit SequencerTest(LocalTime start = LocalTime{2026, 3, 1, 10, 0, 0, 0})
      : sim_(start),
        form_(resources::MainFormDesign()),
        context_{sim_.world.platform(), form_, state_, "Velmora"},
        sequencer_(context_) {
    sim_.world.form_host().Realize(form_, true);
    sequencer_.SetMainWindow(sim_.world.form_host().Handle(form_));
    sequencer_.SetViewHiders([this] { form_["BakenPanel"].Hide(); },
                             [this] {
                               form_.GetTimer("KekkaTimer").Disarm();
                               form_["KekkaPanel"].Hide();
                             });
    form_["AutoBut"].on_click = [this] { sequencer_.AutoButClick(); };
    form_.GetTimer("Mtrix_Timer").on_tick = [this] { sequencer_.Mtrix_TimerTimer(); };
    form_.GetTimer("DateTimer").on_tick = [this] { ShowClock(); };
    ShowClock();
    state_.settings = {"12345678", "1234", "C:\\Pat98"};
    sim_.world.InstallProgram("C:\\Pat98\\Pat98.exe", [this](std::string_view) { ++pat_starts_; });
    WindowOptions pat;
    pat.class_name = "ThunderRT6PictureBoxDC";
    pat_window_ = sim_.world.CreateWindow(pat);
  }
  ~SequencerTest() override { sim_.world.form_host().Destroy(form_); }

  using WindowOptions = platform::sim::WindowOptions;

  // Declares step `number` with `handler`; Done leads to `on_done`.
  void Declare(std::int32_t number, std::function<StepResult()> handler,
               std::optional<Exit> on_done = Exit{1, 15}, std::vector<Exit> exits = {}) {
    sequencer_.Declare({Step{number, "Mtrix_Test", std::move(handler), on_done, std::move(exits)}});
  }

  void ShowClock() {
    platform::Clock& clock = sim_.world.platform().clock;
    form_["TimePanel"].SetCaption(clock.LongTimeText(clock.Now()));
  }
  void Click() { form_.Click("AutoBut"); }
  bool RunUntilStopped(std::int64_t max_ms = 10 * kMinute) {
    return sim_.world.RunUntil([this] { return !sequencer_.Running(); }, max_ms);
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : sim_.world.message_boxes()) texts.push_back(box.text);
    return texts;
  }
  void ExpectIdle() {
    EXPECT_EQ(form_["AutoBut"].caption(), "AUTO実行");
    EXPECT_EQ(sequencer_.MtrixState(), kStopped);
    EXPECT_EQ(sequencer_.MtrixTicks(), 0);
    EXPECT_FALSE(form_.GetTimer("Mtrix_Timer").enabled());
    for (const char* item : {"SetPatIDPass", "SetPat98Dir", "SetTanKai"}) {
      EXPECT_TRUE(form_.Menu(item).enabled()) << item;
    }
  }

  platform::sim::ScratchWorld sim_;
  ui::Form form_;
  state::ProgramState state_;
  Context context_;
  Sequencer sequencer_;
  int pat_starts_ = 0;
  WindowHandle pat_window_ = platform::kNoWindow;
};

TEST_F(SequencerTest, AStepEnteredWith15TicksRunsItsHandler14TimesThenTimesOut) {
  struct Case {
    int step;
    bool has_handler;
  };
  const Case cases[] = {
      {0, true}, {13, true}, {5, false},  // not built yet: still times out
  };
  int calls = 0;
  for (const Case& c : cases) {
    Declare(c.step, c.has_handler ? std::function<StepResult()>([&] {
              ++calls;
              return StepResult::NotYet();
            })
                                  : nullptr);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    sim_.world.ClearMessageBoxes();
    calls = 0;
    Click();
    ASSERT_EQ(sequencer_.MtrixState(), 0);
    ASSERT_EQ(sequencer_.MtrixTicks(), 15);
    sequencer_.SetStep(c.step, 15);
    ASSERT_TRUE(RunUntilStopped());
    EXPECT_EQ(calls, c.has_handler ? 14 : 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{state::TimeOut(c.step).Text()});
    EXPECT_EQ(state_.journal.stop, state::TimeOut(c.step));
    EXPECT_EQ(sim_.world.message_boxes()[0].caption, "Velmora");
    ExpectIdle();
  }
}

TEST_F(SequencerTest, PatEndingUnderTheRunTimesTheStepOutAtItsNextTick) {
  const struct {
    const char* what;
    bool runs_after_start;  // false: it ended at once, as a second PAT does
    bool form_left;         // a window of PAT's is still shown (another PAT's)
    int calls;              // the step's handler runs before its time-out
  } cases[] = {
      {"ours ended, nothing left", true, false, 3},
      {"ours ended at once", false, false, 14},
      {"ours ended, another PAT's window left", true, true, 14},
  };
  bool running = false;
  int calls = 0;
  Declare(0, [&] {
    if (++calls == 3) running = false;  // PAT closes while the step waits
    return StepResult::NotYet();
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sim_.world.InstallProgram(
        "C:\\Pat98\\Pat98.exe",
        [&running, runs = c.runs_after_start](std::string_view) { running = runs; },
        {[&running] { return running; }, [&running] { running = false; }});
    WindowHandle other = platform::kNoWindow;
    if (c.form_left) {
      WindowOptions form;
      form.class_name = "ThunderRT6FormDC";
      other = sim_.world.CreateWindow(form);
    }
    calls = 0;
    sim_.world.ClearMessageBoxes();
    Click();
    ASSERT_TRUE(RunUntilStopped());
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{state::TimeOut(0).Text()});
    if (other != platform::kNoWindow) sim_.world.DestroyWindow(other);
  }
}

TEST_F(SequencerTest, AStepNumberWithoutHandlerStopsSilently) {
  for (int step : {7, 99, 40}) {
    SCOPED_TRACE(step);
    Click();
    sequencer_.SetStep(step, 15);
    sim_.world.RunFor(500);
    EXPECT_FALSE(sequencer_.Running());
    EXPECT_TRUE(sim_.world.message_boxes().empty());
    ExpectIdle();
  }
}

TEST_F(SequencerTest, AHandlersResultTakesTheExitTheStepDeclared) {
  const std::int32_t kStep = 13;
  StepResult reported = StepResult::NotYet();
  Declare(kStep, [&] { return reported; }, Exit{14, 15}, {{20, 1800}, {15, 7}});
  form_["TimePanel"].SetCaption("10:00:00");
  struct Case {
    StepResult result;
    int next_step, next_ticks;
  };
  const Case cases[] = {
      {StepResult::NotYet(), kStep, 99},             // tried again next tick
      {StepResult::Done(), 14, 15},                  // the declared next step
      {StepResult::GoTo(20), 20, 1800},              // an exit the handler names
      {StepResult::GoTo(15), 15, 7},                 // each exit with its own ticks
      {StepResult::GoTo(14), 14, 15},                // the next step named outright
      {StepResult::EndRun(kDayOver), kStopped, 15},  // stops at the next tick
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next_step);
    reported = c.result;
    sequencer_.SetStep(kStep, 100);
    sequencer_.Mtrix_TimerTimer();
    EXPECT_EQ(sequencer_.MtrixState(), c.next_step);
    EXPECT_EQ(sequencer_.MtrixTicks(), c.next_ticks);
    EXPECT_TRUE(form_.GetTimer("Mtrix_Timer").enabled());
  }
  // The run ended by a handler stops at the next tick; its stop was shown as it ended it.
  sequencer_.Mtrix_TimerTimer();
  ExpectIdle();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kDayOver.Text()});
  EXPECT_EQ(state_.journal.stop, kDayOver);
}

TEST_F(SequencerTest, AnExitTheStepDidNotDeclareEndsTheRunNamingTheHandler) {
  StepResult reported = StepResult::GoTo(21);
  sequencer_.Declare(
      {Step{13, "Mtrix_OddsTimeWait", [&] { return reported; }, std::nullopt, {{14, 15}}}});
  form_["TimePanel"].SetCaption("10:00:00");
  for (StepResult result : {StepResult::GoTo(21), StepResult::Done()}) {
    sim_.world.ClearMessageBoxes();
    reported = result;
    Click();
    sequencer_.SetStep(13, 100);
    sequencer_.Mtrix_TimerTimer();
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts()[0].find("Mtrix_OddsTimeWait"), std::string::npos) << MessageTexts()[0];
    ExpectIdle();
  }
  EXPECT_THROW(sequencer_.Declare({Step{13, "again", {}, std::nullopt, {}}}), std::logic_error);
}

TEST_F(SequencerTest, TheButtonsStopAlsoHidesTheMeetingPanelTheSequencersStopDoesNot) {
  for (bool by_button : {true, false}) {
    SCOPED_TRACE(by_button ? "button" : "sequencer");
    if (!sequencer_.FindStep(0)) Declare(0, [] { return StepResult::EndRun(kDayOver); });
    Click();
    for (const char* panel : {"IniDataPanel", "BakenPanel", "KekkaPanel"}) form_[panel].Show();
    form_.GetTimer("KekkaTimer").Arm();
    if (by_button) {
      Click();
    } else {
      ASSERT_TRUE(RunUntilStopped());
    }
    ExpectIdle();
    EXPECT_EQ(form_["IniDataPanel"].visible(), !by_button);
    EXPECT_FALSE(form_["BakenPanel"].visible());
    EXPECT_FALSE(form_["KekkaPanel"].visible());
    EXPECT_FALSE(form_.GetTimer("KekkaTimer").enabled());
    // Only the handler's stop is shown; the stops themselves show nothing.
    EXPECT_EQ(MessageTexts(),
              by_button ? std::vector<std::string>{} : std::vector<std::string>{kDayOver.Text()});
  }
}

TEST_F(SequencerTest, AClickDuringAStepsWaitStopsTheRunAndNothingMoreReachesPat) {
  platform::Desktop& desktop = sim_.world.platform().desktop;
  int calls = 0;
  Declare(0, [&] {
    ++calls;
    sequencer_.LastPatWindow = pat_window_;
    desktop.Send(pat_window_, platform::kWmSetFocus, 0, 1);
    sequencer_.TimeWait(1000);
    desktop.Send(pat_window_, platform::kBmClick, 0, 0);
    return StepResult::Done();
  });
  Click();
  // The first tick comes at 500 ms; the user double-clicks while its handler waits.
  sim_.world.After(800, [this] { Click(); });
  sim_.world.After(800, [this] { Click(); });
  sim_.world.RunFor(kMinute);

  EXPECT_EQ(calls, 1);
  ASSERT_EQ(sim_.world.messages().size(), 1u);
  EXPECT_EQ(sim_.world.messages()[0].message, platform::kWmSetFocus);
  EXPECT_EQ(sim_.world.shell_requests().size(), 1u);  // no second run
  EXPECT_EQ(pat_starts_, 1);
  ExpectIdle();
  EXPECT_FALSE(form_["IniDataPanel"].visible());

  // The next click starts a fresh run, with the last PAT window forgotten.
  Click();
  EXPECT_EQ(sequencer_.LastPatWindow, platform::kNoWindow);
  EXPECT_EQ(sequencer_.MtrixState(), 0);
  EXPECT_EQ(pat_starts_, 2);
}

TEST_F(SequencerTest, AnErrorInsideAStepIsShownWithItsTextAndEndsTheRun) {
  Declare(0, []() -> StepResult { throw std::runtime_error("De-53b.jra を開けません"); });
  Click();
  form_["IniDataPanel"].Show();
  ASSERT_TRUE(RunUntilStopped());
  const state::Stop error(state::StopId::kErrorInStep, {"De-53b.jra を開けません"});
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{error.Text()});
  EXPECT_EQ(state_.journal.stop, error);
  ExpectIdle();
  EXPECT_TRUE(form_["IniDataPanel"].visible());  // the sequencer's stop
}

TEST_F(SequencerTest, StartIsRefusedWithoutPinOrWithoutPat) {
  struct Case {
    const char* pin;
    const char* pat_dir;
    state::StopId stop;
    int shell_result;  // 0: PAT not launched at all
  };
  sim_.world.WriteFile("C:\\Elsewhere\\readme.txt", "");
  const Case cases[] = {
      {"", "C:\\Pat98", state::StopId::kNoPin, 0},
      {"1234", "C:\\Elsewhere", state::StopId::kNoPat, platform::kShellFileNotFound},
      {"1234", "C:\\Progra~1\\Pat98\\", state::StopId::kNoPat, platform::kShellPathNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pat_dir);
    sim_.world.ClearMessageBoxes();
    const std::size_t requests = sim_.world.shell_requests().size();
    state_.settings.pat_password = c.pin;
    state_.settings.pat_dir = c.pat_dir;
    Click();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{state::Stop(c.stop).Text()});
    EXPECT_EQ(state_.journal.stop, state::Stop(c.stop));
    EXPECT_EQ(form_["AutoBut"].caption(), "停止");
    EXPECT_FALSE(form_.Menu("SetPatIDPass").enabled());
    EXPECT_TRUE(form_.GetTimer("Mtrix_Timer").enabled());
    if (c.shell_result == 0) {
      EXPECT_EQ(sim_.world.shell_requests().size(), requests);
    } else {
      ASSERT_EQ(sim_.world.shell_requests().size(), requests + 1);
      EXPECT_EQ(sim_.world.shell_requests().back().result, c.shell_result);
    }
    sim_.world.RunFor(500);  // the next tick puts the button back
    ExpectIdle();
    EXPECT_EQ(sim_.world.message_boxes().size(), 1u);
  }
  EXPECT_EQ(pat_starts_, 0);
}

TEST_F(SequencerTest, StartLaunchesPatThroughTheShell) {
  Click();
  ASSERT_EQ(sim_.world.shell_requests().size(), 1u);
  const auto& request = sim_.world.shell_requests()[0];
  EXPECT_EQ(request.file, "Pat98.Exe");
  EXPECT_EQ(request.parameters, "");
  EXPECT_EQ(request.directory, "C:\\Pat98");
  EXPECT_EQ(request.show_mode, platform::kShowDefault);
  EXPECT_EQ(pat_starts_, 1);
  for (const char* panel : {"IDPassPanel", "OptPanel", "TanKaiPanel"}) {
    EXPECT_FALSE(form_[panel].visible()) << panel;
  }
}

class SequencerAt8Test : public SequencerTest {
 protected:
  SequencerAt8Test() : SequencerTest(LocalTime{2026, 3, 1, 8, 0, 0, 0}) {}
};

TEST_F(SequencerAt8Test, AStartAt8WaitsAtTheGateWithoutCountingDown) {
  int calls = 0;
  Declare(0, [&] {
    ++calls;
    return StepResult::NotYet();
  });
  Click();
  EXPECT_EQ(pat_starts_, 1);        // PAT starts at once
  sim_.world.RunFor(90 * kMinute);  // until 9:30
  EXPECT_EQ(form_["LabelGTime"].caption(), "９時３５分を待っています。");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(sequencer_.MtrixTicks(), 15);
  EXPECT_TRUE(sequencer_.Running());

  ASSERT_TRUE(sim_.world.RunUntil([&] { return calls > 0; }, 10 * kMinute));
  EXPECT_EQ(form_["TimePanel"].caption().substr(0, 5), "9:35:");
  EXPECT_EQ(form_["LabelGTime"].caption(), "初期設定を行っています。");
  EXPECT_EQ(sequencer_.MtrixTicks(), 14);
}

TEST_F(SequencerTest, AClockThatCannotBeReadEndsTheRunWithAMessageInsteadOfWaiting) {
  int calls = 0;
  Declare(0, [&] {
    ++calls;
    return StepResult::NotYet();
  });
  form_.GetTimer("DateTimer").on_tick = [this] { form_["TimePanel"].SetCaption("9.35.00"); };
  form_["TimePanel"].SetCaption("9.35.00");
  Click();
  ASSERT_TRUE(RunUntilStopped(kMinute));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                state::Stop(state::StopId::kUnreadableClock, {"9.35.00"}).Text()});
  ExpectIdle();
}

TEST_F(SequencerTest, TimeWaitHandlesMessagesInTenMillisecondSlices) {
  platform::Desktop& desktop = sim_.world.platform().desktop;
  const std::int64_t start = sim_.world.now_ms();
  desktop.Post(pat_window_, platform::kWmPaste, 0, 0);
  sequencer_.TimeWait(29);  // two slices
  EXPECT_EQ(sim_.world.now_ms() - start, 20);
  ASSERT_EQ(sim_.world.messages().size(), 1u);
  EXPECT_EQ(sim_.world.messages()[0].at_ms, start);  // handled before the first sleep
  sequencer_.TimeWait(9);
  sequencer_.TimeWait(-100);
  EXPECT_EQ(sim_.world.now_ms() - start, 20);
}

TEST_F(SequencerTest, MainMenuSelectTabsAroundTheMenuThenPressesEnter) {
  sequencer_.PatMenuCursor = 4;
  const std::int64_t start = sim_.world.now_ms();
  EXPECT_EQ(sequencer_.MainMenuSelect(pat_window_, 1), 1);
  std::vector<std::uintptr_t> keys;
  for (const auto& record : sim_.world.messages()) {
    EXPECT_EQ(record.window, pat_window_);
    EXPECT_EQ(record.message, platform::kWmKeyDown);
    EXPECT_TRUE(record.posted);
    EXPECT_EQ(record.lparam, 0);
    keys.push_back(record.wparam);
  }
  EXPECT_EQ(keys, (std::vector<std::uintptr_t>{9, 9, 9, 9, 13}));  // 4→5→6→0→1, Enter
  EXPECT_EQ(sim_.world.now_ms() - start, 4 * 500 + 100);
  EXPECT_EQ(sequencer_.PatMenuCursor, 1);

  sim_.world.ClearMessages();
  EXPECT_EQ(sequencer_.MainMenuSelect(pat_window_, 1), 1);  // already there: Enter only
  EXPECT_EQ(sim_.world.messages().size(), 1u);
  EXPECT_THROW(sequencer_.MainMenuSelect(pat_window_, 7), std::invalid_argument);
}

}  // namespace
}  // namespace velmora::sequencer
