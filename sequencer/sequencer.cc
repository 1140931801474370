#include "sequencer/sequencer.h"

#include "platform/window_messages.h"
#include "resources/main_form_controls.h"
#include "sequencer/clock_text.h"
#include "sequencer/step_table.h"

namespace velmora::sequencer {
namespace {

constexpr std::string_view kStartCaption = "AUTO実行";
constexpr std::string_view kStopCaption = "停止";
constexpr std::string_view kNoPinMessage =
    "JRA PAT98/95 パスワードを入力してください。(「オプション」－「初期設定」を設定してください。)";
constexpr std::string_view kNoPatMessage =
    "JRA PAT98/95 がありません。(「オプション」－「起動ディレクトリ」を設定してください。)";
constexpr std::string_view kTimeoutMessagePrefix = "ウインドウ間通信異常(エラーコードNo.00";
constexpr std::string_view kWaitingForGate = "９時３５分を待っています。";
constexpr std::string_view kGatePassed = "初期設定を行っています。";

constexpr std::int32_t kStartTicks = 15;
constexpr std::int32_t kStoppingTicks = 15;
constexpr int kMenuPositions = 7;

// The settings panels and their menu items, closed and locked while a run is active.
constexpr struct {
  std::string_view panel;
  std::string_view menu_item;
} kSettingsPanels[] = {
    {controls::kIDPassPanel, controls::kSetPatIDPass},
    {controls::kOptPanel, controls::kSetPat98Dir},
    {controls::kTanKaiPanel, controls::kSetTanKai},
};

// Marks a tick as running, and clears the mark and any stop request when the tick
// ends, however it ends.
class TickScope {
 public:
  TickScope(bool& in_tick, bool& stop_requested)
      : in_tick_(in_tick), stop_requested_(stop_requested) {
    in_tick_ = true;
    stop_requested_ = false;
  }
  ~TickScope() {
    in_tick_ = false;
    stop_requested_ = false;
  }
  TickScope(const TickScope&) = delete;
  TickScope& operator=(const TickScope&) = delete;

 private:
  bool& in_tick_;
  bool& stop_requested_;
};

}  // namespace

Sequencer::Sequencer(Context& context) : context_(context) {}

void Sequencer::SetHandler(int step, StepHandler handler) { handlers_[step] = std::move(handler); }

void Sequencer::SetViewHiders(std::function<void()> baken_hide, std::function<void()> kekka_hide) {
  baken_hide_ = std::move(baken_hide);
  kekka_hide_ = std::move(kekka_hide);
}

ui::Timer& Sequencer::MtrixTimer() { return context_.main.GetTimer(controls::kMtrixTimer); }

void Sequencer::ShowMessage(std::string_view text) {
  context_.platform.message_boxes.Show(text, context_.application_title);
}

bool Sequencer::Running() const {
  return in_tick_ || context_.main.GetTimer(controls::kMtrixTimer).enabled();
}

void Sequencer::AutoButClick() {
  if (in_tick_) {
    // Clicked while a step waits: the timer is disarmed for the tick, but the run is
    // on. Stop it now; the waiting step gives up at its next slice. A second click
    // before the tick has ended finds the run already stopped and starts nothing.
    if (!stop_requested_) {
      stop_requested_ = true;
      ButtonStop();
    }
    return;
  }
  if (MtrixTimer().enabled()) {
    ButtonStop();
  } else {
    StartRun();
  }
}

void Sequencer::StartRun() {
  ui::Form& main = context_.main;
  for (const auto& settings : kSettingsPanels) {
    main[settings.panel].Hide();
    main.Menu(settings.menu_item).SetEnabled(false);
  }
  LastPatWindow = platform::kNoWindow;
  MtrixState = 0;
  MtrixTicks = kStartTicks;
  main[controls::kAutoBut].SetCaption(kStopCaption);

  // A refused start still arms the timer: its next tick stops the run and puts the
  // button and the menu back.
  if (context_.state.settings.pat_password.empty()) {
    MtrixState = kStopped;
    MtrixTicks = 0;
    ShowMessage(kNoPinMessage);
  } else {
    const int result = context_.platform.shell.Open(
        "Pat98.Exe", "", context_.state.settings.pat_dir, main_window_, platform::kShowDefault);
    if (result == platform::kShellFileNotFound || result == platform::kShellPathNotFound) {
      MtrixState = kStopped;
      MtrixTicks = 0;
      ShowMessage(kNoPatMessage);
    }
  }
  MtrixTimer().Arm();
}

void Sequencer::RestoreAfterRun(bool hide_meeting_panel) {
  ui::Form& main = context_.main;
  for (const auto& settings : kSettingsPanels) {
    main[settings.panel].Hide();
    main.Menu(settings.menu_item).SetEnabled(true);
  }
  if (hide_meeting_panel) main[controls::kIniDataPanel].Hide();
  MtrixTimer().Disarm();
  if (baken_hide_) baken_hide_();
  if (kekka_hide_) kekka_hide_();
  main[controls::kAutoBut].SetCaption(kStartCaption);
  MtrixState = kStopped;
  MtrixTicks = 0;
}

void Sequencer::ButtonStop() { RestoreAfterRun(true); }

void Sequencer::SequencerStop() { RestoreAfterRun(false); }

void Sequencer::Abandon() {
  MtrixTimer().Disarm();
  if (in_tick_) stop_requested_ = true;
}

void Sequencer::Mtrix_TimerTimer() {
  ui::Timer& timer = MtrixTimer();
  timer.Disarm();
  TickScope tick(in_tick_, stop_requested_);

  if (MtrixState == 0) {
    ui::Control& status = context_.main[controls::kLabelGTime];
    status.SetCaption(kWaitingForGate);
    // A clock text that cannot be read counts as "not yet": the clock rewrites it
    // within a few hundred milliseconds.
    const std::optional<HourMinute> now =
        ReadClockText(context_.main[controls::kTimePanel].caption());
    if (!now || !MorningGateOpen(*now)) {
      timer.Arm();
      return;
    }
    status.SetCaption(kGatePassed);
  }

  --MtrixTicks;
  if (MtrixTicks == 0) {
    ShowMessage(std::string(kTimeoutMessagePrefix) + std::to_string(MtrixState) + ")");
    SequencerStop();
    return;
  }

  Dispatch();
  // A stop by the button during the step has already put everything back.
  if (stop_requested_) return;
  if (MtrixTicks != 0) timer.Arm();
}

void Sequencer::Dispatch() {
  const std::int32_t step = MtrixState;
  const StepRule* rule = FindStepRule(step);
  if (!rule) {
    SequencerStop();
    return;
  }
  int result = 0;
  try {
    auto handler = handlers_.find(step);
    if (handler != handlers_.end() && handler->second) result = handler->second();
  } catch (const RunStopped&) {
    return;
  } catch (const std::exception& error) {
    // The step's own error text, then the run ends as after a time-out.
    ShowMessage(error.what());
    SequencerStop();
    return;
  }
  if (stop_requested_) return;

  if (MtrixState == kStopped) {
    MtrixTicks = kStoppingTicks;
    return;
  }
  if (result != 1) return;
  state::RunTable& run = context_.state.run;
  switch (rule->on_success) {
    case OnSuccess::kGoTo:
      if (rule->reset_next_race) run[state::run_index::kNextRace] = 0;
      MtrixState = rule->next;
      MtrixTicks = rule->ticks;
      break;
    case OnSuccess::kTicksOnly:
      MtrixTicks = rule->ticks;
      break;
    case OnSuccess::kNothing:
      break;
    case OnSuccess::kOddsDecision:
      if (run[state::run_index::kChosenHorse] != 0) {
        MtrixState = kPurchaseStep;
        MtrixTicks = kPurchaseTicks;
      } else {
        run[state::run_index::kNextRace] += 1;
        MtrixState = kOddsWaitStep;
        MtrixTicks = kOddsWaitTicks;
      }
      break;
  }
}

void Sequencer::TimeWait(int ms) {
  if (stop_requested_) throw RunStopped();
  const int slices = ms / 10;
  for (int i = 0; i < slices; ++i) {
    context_.platform.loop.ProcessPendingMessages();
    if (stop_requested_) throw RunStopped();
    context_.platform.loop.Sleep(10);
  }
}

int Sequencer::MainMenuSelect(platform::WindowHandle menu, int target) {
  if (target < 0 || target >= kMenuPositions || PatMenuCursor < 0 ||
      PatMenuCursor >= kMenuPositions) {
    throw std::invalid_argument("MainMenuSelect: menu position " + std::to_string(PatMenuCursor) +
                                " -> " + std::to_string(target) + " outside 0-6");
  }
  platform::Desktop& desktop = context_.platform.desktop;
  while (PatMenuCursor != target) {
    desktop.Post(menu, platform::kWmKeyDown, platform::kVkTab, 0);
    TimeWait(500);
    PatMenuCursor = (PatMenuCursor + 1) % kMenuPositions;
  }
  desktop.Post(menu, platform::kWmKeyDown, platform::kVkReturn, 0);
  TimeWait(100);
  return PatMenuCursor;
}

}  // namespace velmora::sequencer
