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

constexpr char kNoPinMessage[] =
    "JRA PAT98/95 パスワードを入力してください。(「オプション」－「初期設定」を設定してください。)";
constexpr char kNoPatMessage[] =
    "JRA PAT98/95 がありません。(「オプション」－「起動ディレクトリ」を設定してください。)";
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
    EXPECT_EQ(sequencer_.MtrixState, kStopped);
    EXPECT_EQ(sequencer_.MtrixTicks, 0);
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
    const char* message;
  };
  const Case cases[] = {
      {0, true, "ウインドウ間通信異常(エラーコードNo.000)"},
      {13, true, "ウインドウ間通信異常(エラーコードNo.0013)"},
      {5, false, "ウインドウ間通信異常(エラーコードNo.005)"},  // not built yet: still times out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    sim_.world.ClearMessageBoxes();
    int calls = 0;
    sequencer_.SetHandler(c.step,
                          c.has_handler ? StepHandler([&] { return ++calls, 0; }) : nullptr);
    Click();
    ASSERT_EQ(sequencer_.MtrixState, 0);
    ASSERT_EQ(sequencer_.MtrixTicks, 15);
    sequencer_.MtrixState = c.step;
    ASSERT_TRUE(RunUntilStopped());
    EXPECT_EQ(calls, c.has_handler ? 14 : 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(sim_.world.message_boxes()[0].caption, "Velmora");
    ExpectIdle();
  }
}

TEST_F(SequencerTest, AStepNumberWithoutHandlerStopsSilently) {
  for (int step : {7, 99, 40}) {
    SCOPED_TRACE(step);
    Click();
    sequencer_.MtrixState = step;
    sim_.world.RunFor(500);
    EXPECT_FALSE(sequencer_.Running());
    EXPECT_TRUE(sim_.world.message_boxes().empty());
    ExpectIdle();
  }
}

TEST_F(SequencerTest, SuccessTransitionsFollowTheStepTable) {
  struct Case {
    int step;
    std::function<int(Sequencer&, state::RunTable&)> handler;
    int chosen_horse;
    int next_step, next_ticks, next_race;
  };
  auto succeed = [](Sequencer&, state::RunTable&) { return 1; };
  auto choose = [](int next) {
    return [next](Sequencer& s, state::RunTable&) { return s.MtrixState = next, 1; };
  };
  const Case cases[] = {
      {0, succeed, 0, 1, 15, 5},
      {1, choose(3), 0, 3, 15, 5},  // the handler picks the step, the table the ticks
      {2, succeed, 0, 3, 120, 5},
      {12, succeed, 0, 13, 7200, 0},  // NextRace starts over
      {16, succeed, 4, 20, 1800, 5},  // a horse: buy it
      {16, succeed, 0, 13, 7200, 6},  // none: wait for the next race
      {26, succeed, 0, 30, 7200, 5},
      {33, succeed, 0, 13, 7200, 5},
      {14, [](Sequencer&, state::RunTable&) { return 0; }, 0, 14, 99, 5},  // not yet: retried
      {10, [](Sequencer& s, state::RunTable&) { return s.MtrixState = 11, s.MtrixTicks = 15, 1; },
       0, 11, 15, 5},  // step 10 sets both itself
      // A handler that ends the run: 99 stands whatever it returned.
      {21, [](Sequencer& s, state::RunTable&) { return s.MtrixState = kStopped, 1; }, 0, 99, 15, 5},
  };
  form_["TimePanel"].SetCaption("10:00:00");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    state_.run[run_index::kNextRace] = 5;
    state_.run[run_index::kChosenHorse] = c.chosen_horse;
    sequencer_.SetHandler(c.step, [&] { return c.handler(sequencer_, state_.run); });
    sequencer_.MtrixState = c.step;
    sequencer_.MtrixTicks = 100;
    sequencer_.Mtrix_TimerTimer();
    EXPECT_EQ(sequencer_.MtrixState, c.next_step);
    EXPECT_EQ(sequencer_.MtrixTicks, c.next_ticks);
    EXPECT_EQ(state_.run[run_index::kNextRace], c.next_race);
    EXPECT_TRUE(form_.GetTimer("Mtrix_Timer").enabled());
  }
  // The run ended by a handler stops at the next tick, without a message.
  sequencer_.Mtrix_TimerTimer();
  ExpectIdle();
  EXPECT_TRUE(sim_.world.message_boxes().empty());
}

TEST_F(SequencerTest, TheButtonsStopAlsoHidesTheMeetingPanelTheSequencersStopDoesNot) {
  for (bool by_button : {true, false}) {
    SCOPED_TRACE(by_button ? "button" : "sequencer");
    sequencer_.SetHandler(0, [&] { return sequencer_.MtrixState = kStopped, 0; });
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
    EXPECT_TRUE(sim_.world.message_boxes().empty());
  }
}

TEST_F(SequencerTest, AClickDuringAStepsWaitStopsTheRunAndNothingMoreReachesPat) {
  platform::Desktop& desktop = sim_.world.platform().desktop;
  int calls = 0;
  sequencer_.SetHandler(0, [&] {
    ++calls;
    sequencer_.LastPatWindow = pat_window_;
    desktop.Send(pat_window_, platform::kWmSetFocus, 0, 1);
    sequencer_.TimeWait(1000);
    desktop.Send(pat_window_, platform::kBmClick, 0, 0);
    return 1;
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
  EXPECT_EQ(sequencer_.MtrixState, 0);
  EXPECT_EQ(pat_starts_, 2);
}

TEST_F(SequencerTest, AnErrorInsideAStepIsShownWithItsTextAndEndsTheRun) {
  sequencer_.SetHandler(0, []() -> int { throw std::runtime_error("De-53b.jra を開けません"); });
  Click();
  form_["IniDataPanel"].Show();
  ASSERT_TRUE(RunUntilStopped());
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"De-53b.jra を開けません"});
  ExpectIdle();
  EXPECT_TRUE(form_["IniDataPanel"].visible());  // the sequencer's stop
}

TEST_F(SequencerTest, StartIsRefusedWithoutPinOrWithoutPat) {
  struct Case {
    const char* pin;
    const char* pat_dir;
    const char* message;
    int shell_result;  // 0: PAT not launched at all
  };
  sim_.world.WriteFile("C:\\Elsewhere\\readme.txt", "");
  const Case cases[] = {
      {"", "C:\\Pat98", kNoPinMessage, 0},
      {"1234", "C:\\Elsewhere", kNoPatMessage, platform::kShellFileNotFound},
      {"1234", "C:\\Progra~1\\Pat98\\", kNoPatMessage, platform::kShellPathNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pat_dir);
    sim_.world.ClearMessageBoxes();
    const std::size_t requests = sim_.world.shell_requests().size();
    state_.settings.pat_password = c.pin;
    state_.settings.pat_dir = c.pat_dir;
    Click();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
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
  sequencer_.SetHandler(0, [&] { return ++calls, 0; });
  Click();
  EXPECT_EQ(pat_starts_, 1);        // PAT starts at once
  sim_.world.RunFor(90 * kMinute);  // until 9:30
  EXPECT_EQ(form_["LabelGTime"].caption(), "９時３５分を待っています。");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(sequencer_.MtrixTicks, 15);
  EXPECT_TRUE(sequencer_.Running());

  ASSERT_TRUE(sim_.world.RunUntil([&] { return calls > 0; }, 10 * kMinute));
  EXPECT_EQ(form_["TimePanel"].caption().substr(0, 5), "9:35:");
  EXPECT_EQ(form_["LabelGTime"].caption(), "初期設定を行っています。");
  EXPECT_EQ(sequencer_.MtrixTicks, 14);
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
