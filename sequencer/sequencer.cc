#include "sequencer/sequencer.h"

#include <algorithm>
#include <limits>

#include "platform/window_messages.h"
#include "resources/main_form_controls.h"
#include "sequencer/clock_text.h"
#include "sequencer/pat_window.h"
#include "sequencer/pat_words.h"

namespace velmora::sequencer {
namespace {

constexpr std::string_view kStartCaption = "AUTO実行";
constexpr std::string_view kStopCaption = "停止";
constexpr std::string_view kWaitingForGate = "９時３５分を待っています。";
constexpr std::string_view kGatePassed = "初期設定を行っています。";

constexpr std::int32_t kStartTicks = 15;
constexpr std::int32_t kStoppingTicks = 15;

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

std::int32_t ClockWaitTicks(std::int32_t ticks, std::int32_t interval_ms) {
  if (interval_ms <= 0 || interval_ms == kClockWaitIntervalMs) return ticks;
  const std::int64_t scaled =
      (std::int64_t{ticks} * kClockWaitIntervalMs + interval_ms - 1) / interval_ms;
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(scaled, std::numeric_limits<std::int32_t>::max()));
}

Sequencer::Sequencer(Context& context)
    : context_(context),
      mtrix_timer_(context.main.GetTimer(controls::kMtrixTimer)),
      time_panel_(context.main[controls::kTimePanel]),
      status_line_(context.main[controls::kLabelGTime]) {
  context_.state.money.SetWitness(
      [this](const state::MoneyTicket& ticket) { NoteTicketMove(ticket); });
}

Sequencer::~Sequencer() { context_.state.money.SetWitness(nullptr); }

void Sequencer::NoteTicketMove(const state::MoneyTicket& ticket) {
  const platform::LocalTime now = context_.platform.clock.Now();
  state::DayJournal& journal = context_.state.journal;
  const bool written = journal.Add(state::TicketMovedEntry(
      ticket, time_panel_.caption(), state::DateNumber(now.year, now.month, now.day)));
  if (!written && ticket.stage != state::TicketStage::kRefused) {
    throw JournalNotWritten(journal.write_error());
  }
}

void Sequencer::Declare(std::vector<Step> steps) {
  for (Step& step : steps) {
    const std::int32_t number = step.number;
    if (!steps_.emplace(number, std::move(step)).second) {
      throw std::logic_error("step " + std::to_string(number) + " declared twice");
    }
  }
}

const Step* Sequencer::FindStep(std::int32_t number) const {
  auto found = steps_.find(number);
  return found == steps_.end() ? nullptr : &found->second;
}

void Sequencer::SetStep(std::int32_t step, std::int32_t ticks) {
  state_ = step;
  ticks_ = ticks;
}

void Sequencer::SetViewHiders(std::function<void()> baken_hide, std::function<void()> kekka_hide) {
  baken_hide_ = std::move(baken_hide);
  kekka_hide_ = std::move(kekka_hide);
}

ui::Timer& Sequencer::MtrixTimer() { return mtrix_timer_; }

void Sequencer::ShowMessage(std::string_view text) {
  context_.platform.message_boxes.Show(text, context_.application_title);
}

void Sequencer::ShowStop(const state::Stop& stop) {
  context_.state.journal.stop = stop;
  std::string note = stop.note;
  const std::string record = stop_recorder_ ? stop_recorder_(stop) : std::string();
  if (!record.empty()) note += (note.empty() ? "" : "\n") + record;
  if (stop_diverter_) {
    if (const std::optional<std::string> status = stop_diverter_(stop)) {
      status_line_.SetCaption(*status);
      return;
    }
  }
  platform::MessageBoxes& boxes = context_.platform.message_boxes;
  if (note.empty()) {
    boxes.Show(stop.Text(), context_.application_title);
  } else {
    boxes.ShowWithNote(stop.Text(), note, context_.application_title);
  }
}

std::string Sequencer::AnswerLeftBox() {
  PatWindow pat(*this);
  for (std::string_view caption : {pat_caption::kErrorBox, pat_caption::kMessageBox}) {
    const WindowHandle box = pat.FindEvenIfLast(pat_class::kAny, caption);
    if (box == platform::kNoWindow) continue;
    pat.Answer(box);
    return PatWordsNote(pat.last_box_words());
  }
  return {};
}

bool Sequencer::Running() const { return in_tick_ || mtrix_timer_.enabled(); }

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

void Sequencer::Resume(state::Stop reason) {
  if (Running()) return;
  StartRun(std::move(reason));
}

void Sequencer::StartRun(const std::optional<state::Stop>& resume_reason) {
  ui::Form& main = context_.main;
  for (const auto& settings : controls::kSettingsPanels) {
    main[settings.panel].Hide();
    main.Menu(settings.menu_item).SetEnabled(false);
  }
  ++run_number_;
  if (!resume_reason) journal_run_ = run_number_;
  state::JournalEntry run_started;
  run_started.kind = state::JournalEntry::Kind::kRunStarted;
  run_started.time = time_panel_.caption();
  run_started.reason = resume_reason ? resume_reason->Text() : std::string();
  const bool noted = context_.state.journal.Add(std::move(run_started));
  // The trail of a run starts with it.
  if (context_.trail) {
    context_.trail->Clear();
    context_.trail->Enter(step::kInputIDPW);
  }
  LastPatWindow = platform::kNoWindow;
  pat_seen_running_ = false;
  state_ = step::kInputIDPW;
  ticks_ = kStartTicks;
  main[controls::kAutoBut].SetCaption(kStopCaption);

  // A refused start still arms the timer: its next tick stops the run and puts the
  // button and the menu back.
  std::optional<state::Stop> refusal;
  if (!noted) {
    state_ = kStopped;
    ticks_ = 0;
    ShowStop(
        state::Stop(state::StopId::kJournalNotWritten, {context_.state.journal.write_error()}));
  } else if (context_.state.settings.pat_password.empty()) {
    state_ = kStopped;
    ticks_ = 0;
    ShowStop(state::Stop(state::StopId::kNoPin));
  } else if (start_guard_ && (refusal = start_guard_())) {
    state_ = kStopped;
    ticks_ = 0;
    ShowStop(*refusal);
  } else {
    const int result = context_.platform.shell.Open(
        "Pat98.Exe", "", context_.state.settings.pat_dir, main_window_, platform::kShowDefault);
    // A PAT already running makes the new process end at once: the one that runs stays
    // the one to end.
    platform::Shell& shell = context_.platform.shell;
    const platform::ProcessId started = shell.LastStarted();
    if (shell.Running(started) || !shell.Running(pat_process_)) pat_process_ = started;
    if (context_.trail) {
      context_.trail->Record("start", "Pat98.Exe in " + context_.state.settings.pat_dir,
                             "shell " + std::to_string(result), result <= 32);
    }
    if (result == platform::kShellFileNotFound || result == platform::kShellPathNotFound) {
      state_ = kStopped;
      ticks_ = 0;
      ShowStop(state::Stop(state::StopId::kNoPat));
    }
  }
  MtrixTimer().Arm();
}

void Sequencer::RestoreAfterRun(bool hide_meeting_panel) {
  ui::Form& main = context_.main;
  for (const auto& settings : controls::kSettingsPanels) {
    main[settings.panel].Hide();
    main.Menu(settings.menu_item).SetEnabled(true);
  }
  if (hide_meeting_panel) main[controls::kIniDataPanel].Hide();
  MtrixTimer().Disarm();
  if (baken_hide_) baken_hide_();
  if (kekka_hide_) kekka_hide_();
  main[controls::kAutoBut].SetCaption(kStartCaption);
  state_ = kStopped;
  ticks_ = 0;
}

void Sequencer::ButtonStop() {
  RestoreAfterRun(true);
  EndJournal(true);
}

void Sequencer::SequencerStop() {
  RestoreAfterRun(false);
  EndJournal(false);
}

void Sequencer::EndJournal(bool by_user) {
  state::DayJournal& journal = context_.state.journal;
  if (!journal.running()) return;
  // Set first: a phase's end may tell the user what the stop left open.
  if (by_user) journal.stop = state::Stop(state::StopId::kByUser);
  for (const auto& phase : phases_) phase->RunEnded();
  state::JournalEntry ended;
  ended.kind = state::JournalEntry::Kind::kRunEnded;
  ended.time = time_panel_.caption();
  if (journal.stop && !by_user) {
    ended.message = journal.stop->Text();
    ended.stop = std::string(state::StopName(journal.stop->id));
  }
  ended.by_user = by_user;
  // Noted in memory whether or not the file takes it: the run has ended either way.
  journal.Add(std::move(ended));
  if (run_ended_) run_ended_();
}

void Sequencer::Abandon() {
  MtrixTimer().Disarm();
  if (in_tick_) stop_requested_ = true;
}

void Sequencer::Mtrix_TimerTimer() {
  ui::Timer& timer = MtrixTimer();
  if (in_tick_) ++nested_ticks_;
  timer.Disarm();
  TickScope tick(in_tick_, stop_requested_);
  clock_wait_.reset();

  if (state_ == step::kInputIDPW) {
    ui::Control& status = status_line_;
    status.SetCaption(kWaitingForGate);
    const std::string& clock = time_panel_.caption();
    const std::optional<HourMinute> now = ReadClockText(clock);
    // A clock that cannot be read would keep the gate closed for ever.
    if (!now) {
      ShowStop(UnreadableClock(clock));
      SequencerStop();
      return;
    }
    if (!MorningGateOpen(*now)) {
      NoteClockWait(/*counts_down=*/false);
      timer.Arm();
      return;
    }
    status.SetCaption(kGatePassed);
  }

  // Every step waits on PAT: with PAT gone it can only time out, so it does so now rather
  // than after its ticks run out, which leaves a resume time to reach the race at hand.
  if (PatGone()) {
    ticks_ = 1;
    if (context_.trail) {
      context_.trail->Record("PAT", "Pat98.Exe has ended", "none of PAT's windows is left", true);
    }
  }
  --ticks_;
  if (context_.trail) context_.trail->Enter(state_);
  if (ticks_ == 0) {
    // A box of PAT's may be what held the step up: its words go into the message.
    std::string words;
    if (context_.trail) context_.trail->SetStopping(true);
    try {
      words = AnswerLeftBox();
    } catch (const RunStopped&) {
      if (context_.trail) context_.trail->SetStopping(false);
      return;  // the button has stopped the run meanwhile
    } catch (const std::exception&) {
      // Reading PAT's box must not keep the run from stopping.
    }
    if (context_.trail) context_.trail->SetStopping(false);
    ShowStop(state::Stop(state::StopId::kTimeOut, {std::to_string(state_)}, words));
    SequencerStop();
    return;
  }

  Dispatch();
  // A stop by the button during the step has already put everything back.
  if (stop_requested_) return;
  if (ticks_ != 0) timer.Arm();
}

bool Sequencer::PatGone() {
  platform::Shell& shell = context_.platform.shell;
  if (shell.Running(pat_process_)) {
    pat_seen_running_ = true;
    return false;
  }
  // A process that ended at once (a PAT that was already running keeps its own) proves
  // nothing; neither does one whose windows another process still shows.
  if (!pat_seen_running_) return false;
  platform::Desktop& desktop = context_.platform.desktop;
  for (const platform::WindowHandle window : desktop.TopLevelWindows()) {
    const std::optional<platform::WindowFacts> facts = desktop.Facts(window);
    if (facts && facts->class_name == pat_class::kForm) return false;
  }
  return true;
}

void Sequencer::Dispatch() {
  const Step* step = FindStep(state_);
  if (!step) {
    SequencerStop();
    return;
  }
  try {
    const std::int64_t started_ms =
        step->waits_only_for_clock ? context_.platform.clock.MonotonicMs() : 0;
    const StepResult result = step->handler ? step->handler() : StepResult::NotYet();
    // Shown as the handler gives up, before anything else can happen to the run.
    if (const state::Stop* stop = result.stop()) ShowStop(*stop);
    if (stop_requested_) return;
    Take(*step, result);
    if (result == StepResult::NotYet() && step->waits_only_for_clock &&
        context_.platform.clock.MonotonicMs() == started_ms && step->waits_only_for_clock()) {
      NoteClockWait(/*counts_down=*/true);
    }
  } catch (const RunStopped&) {
    return;
  } catch (const std::exception& error) {
    StopWithError(error);
  }
}

void Sequencer::Take(const Step& step, StepResult result) {
  switch (result.kind()) {
    case StepResult::Kind::kNotYet:
      return;
    case StepResult::Kind::kEndRun:
      // The next tick performs the stop.
      state_ = kStopped;
      ticks_ = kStoppingTicks;
      return;
    case StepResult::Kind::kDone:
      if (!step.on_done) {
        throw std::logic_error(std::string(step.handler_name) + ": no next step declared");
      }
      Enter(*step.on_done);
      return;
    case StepResult::Kind::kGoTo:
      for (const Exit& exit : step.exits) {
        if (exit.step == result.target()) {
          Enter(exit);
          return;
        }
      }
      if (step.on_done && step.on_done->step == result.target()) {
        Enter(*step.on_done);
        return;
      }
      throw std::logic_error(std::string(step.handler_name) + ": step " +
                             std::to_string(result.target()) + " is not one of its exits");
  }
}

void Sequencer::Enter(const Exit& exit) {
  state_ = exit.step;
  const Step* next = FindStep(exit.step);
  ticks_ = next && next->waits_only_for_clock
               ? ClockWaitTicks(exit.ticks, mtrix_timer_.interval_ms())
               : exit.ticks;
}

void Sequencer::NoteClockWait(bool counts_down) {
  const std::optional<HourMinute> minute = ReadClockText(time_panel_.caption());
  if (!minute) return;
  clock_wait_ = NotedClockWait{*minute, counts_down, state_, ticks_, run_number_};
}

std::optional<Sequencer::ClockWait> Sequencer::WaitingForClock() const {
  // Anything that moved the machine since (a stop, a new run, a decision) ends the wait.
  if (!clock_wait_ || in_tick_ || !mtrix_timer_.enabled() || clock_wait_->step != state_ ||
      clock_wait_->ticks != ticks_ || clock_wait_->run != run_number_) {
    return std::nullopt;
  }
  // The tick that would count down to 0 must run: it ends the run with its time-out.
  const std::int32_t passable =
      clock_wait_->counts_down ? ticks_ - 1 : std::numeric_limits<std::int32_t>::max();
  return ClockWait{clock_wait_->minute, passable};
}

void Sequencer::PassClockWaitTicks(std::int32_t count) {
  const std::optional<ClockWait> wait = WaitingForClock();
  if (!wait || count < 0 || count > wait->passable_ticks) {
    throw std::logic_error("PassClockWaitTicks: " + std::to_string(count) +
                           " ticks are not a wait for the clock");
  }
  if (!clock_wait_->counts_down) return;
  ticks_ -= count;
  clock_wait_->ticks = ticks_;
}

void Sequencer::Decide(StepResult result) {
  if (const state::Stop* stop = result.stop()) ShowStop(*stop);
  const Step* step = FindStep(state_);
  if (!step) return;
  try {
    Take(*step, result);
  } catch (const std::exception& error) {
    StopWithError(error);
  }
}

void Sequencer::StopWithError(const std::exception& error) {
  // The error's own text, then the run ends as after a time-out.
  if (dynamic_cast<const JournalNotWritten*>(&error)) {
    ShowStop(state::Stop(state::StopId::kJournalNotWritten, {error.what()}));
  } else {
    ShowStop(state::Stop(state::StopId::kErrorInStep, {error.what()}));
  }
  SequencerStop();
}

void Sequencer::ThrowIfStopped() const {
  if (stop_requested_) throw RunStopped();
}

}  // namespace velmora::sequencer
