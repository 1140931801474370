#pragma once
// The step machine that works PAT: started and stopped by the start button, driven by
// the main window's Mtrix_Timer, one step handler per tick. Phases declare their steps
// (sequencer/step.h) and are added with AddPhase.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "sequencer/action_trail.h"
#include "sequencer/clock_text.h"
#include "sequencer/pat_session.h"
#include "sequencer/step.h"
#include "sequencer/step_numbers.h"
#include "state/program_state.h"
#include "state/stop.h"
#include "ui/form.h"

namespace velmora::sequencer {

// What the sequencer and the phases work with.
struct Context {
  platform::Platform& platform;
  ui::Form& main;  // the main window: TimePanel, LabelGTime, AutoBut, panels, Mtrix_Timer
  state::ProgramState& state;
  std::string application_title;  // caption of the message boxes
  // Where the actions on PAT are noted (the platform above traced into it); none: not noted.
  ActionTrail* trail = nullptr;
};

// Thrown out of TimeWait when the user stopped the run during the wait, so that the
// interrupted handler does nothing more to PAT. Only the sequencer catches it.
class RunStopped : public std::exception {
 public:
  const char* what() const noexcept override { return "run stopped"; }
};

inline constexpr std::int32_t kStopped = step::kStopped;

// What the day did is on disk before money moves: a run whose journal cannot be written
// does not start, and one whose ticket's move cannot be written ends before the move
// (state::StopId::kJournalNotWritten, with the file's error).
class JournalNotWritten : public std::runtime_error {
 public:
  explicit JournalNotWritten(std::string_view error) : std::runtime_error(std::string(error)) {}
};

// The waits for the clock (the odds' time, a result's time) are given the time their ticks
// last at this interval, whatever the control speed: at a fast speed their ticks would run
// out before the clock came, at a slow one they would wait for hours.
inline constexpr std::int32_t kClockWaitIntervalMs = 500;
// The ticks a step that waits only for the clock is entered with, `ticks` being what it
// has at kClockWaitIntervalMs, at a timer of `interval_ms`.
std::int32_t ClockWaitTicks(std::int32_t ticks, std::int32_t interval_ms);

class Sequencer final : public PatSession {
 public:
  explicit Sequencer(Context& context);
  ~Sequencer();
  Sequencer(const Sequencer&) = delete;
  Sequencer& operator=(const Sequencer&) = delete;
  // (The money's moves are noted in the day's journal from construction on.)

  // Adds a phase, made with this sequencer, and declares its steps. Returns the phase.
  template <typename P>
  P& AddPhase() {
    auto phase = std::make_unique<P>(*this);
    P& added = *phase;
    Declare(added.Steps());
    phases_.push_back(std::move(phase));
    return added;
  }
  // The phase of type P added earlier; throws std::logic_error when there is none.
  template <typename P>
  P& GetPhase() {
    for (auto& phase : phases_) {
      if (auto* found = dynamic_cast<P*>(phase.get())) return *found;
    }
    throw std::logic_error("phase not added");
  }
  // Declares steps; a number declared twice is a programming error (std::logic_error).
  void Declare(std::vector<Step> steps);
  // The declared step `number`, nullptr when there is none.
  const Step* FindStep(std::int32_t number) const;
  // Every declared step, by number.
  const std::map<std::int32_t, Step>& steps() const { return steps_; }

  // Called once at the end of every run, after the buttons and menus are restored, with
  // the run's journal complete (the day's report is written from it).
  void SetRunEndListener(std::function<void()> run_ended) { run_ended_ = std::move(run_ended); }

  // Asked at every start before PAT's program is started: a stop refusing the start
  // (shown as the start's own refusals are), or nullopt to go on.
  void SetStartGuard(std::function<std::optional<state::Stop>()> guard) {
    start_guard_ = std::move(guard);
  }

  // Told of every stop before it is shown, once it is the journal's; returns a note to
  // show below its words and PAT's (where the stop's record lies), or empty.
  void SetStopRecorder(std::function<std::string(const state::Stop& stop)> recorder) {
    stop_recorder_ = std::move(recorder);
  }

  // Asked before a stop is shown (after its stop record is written): the status line's
  // text when the program will start the run again by itself, which then stands in for
  // a box that would wait for someone to answer.
  void SetStopDiverter(
      std::function<std::optional<std::string>(const state::Stop& stop)> diverter) {
    stop_diverter_ = std::move(diverter);
  }

  // The main window, owner of PAT's start.
  void SetMainWindow(platform::WindowHandle window) { main_window_ = window; }
  // How the stops hide the purchased-ticket view and the result board.
  void SetViewHiders(std::function<void()> baken_hide, std::function<void()> kekka_hide);

  // The start button: starts a run when Mtrix_Timer is disarmed, stops it otherwise.
  void AutoButClick();
  // Starts the run again as the start button would, the program's own choice after the
  // stop `reason`: the journal goes on with what the run did so far. Nothing happens while
  // a run is active.
  void Resume(state::Stop reason);
  // One tick of Mtrix_Timer.
  void Mtrix_TimerTimer();

  // Waits (PatSession::TimeWait) throw RunStopped when the run was stopped by the button.
  void ThrowIfStopped() const override;

  // A modal message box captioned with the application title, for a message that does
  // not end the run (a run ends with a Stop: StepResult::EndRun).
  void ShowMessage(std::string_view text);

  // The program is ending: Mtrix_Timer is disarmed and a step that is waiting gives
  // up (its TimeWait throws RunStopped), so nothing more is sent to PAT.
  void Abandon();
  // A run is active: the timer is armed or a tick is running.
  bool Running() const;
  // Counts the runs started since the program started (0 before the first).
  int run_number() const { return run_number_; }
  // The run whose journal is kept: the user's last start (runs resumed since go on in it).
  int journal_run() const { return journal_run_; }
  // The process PAT's program was started in by the latest run, kNoProcess when the shell
  // knows none (PAT already running, or not started).
  platform::ProcessId pat_process() const { return pat_process_; }
  // Ticks that began while another tick was still running (none, if the timer's disarm
  // during a tick holds).
  int nested_ticks() const { return nested_ticks_; }

  // The current step (99: stopped) and the ticks left before it times out.
  std::int32_t MtrixState() const override { return state_; }
  std::int32_t MtrixTicks() const { return ticks_; }

  // The run only waits for the clock: the last tick found the morning gate closed, or the
  // step waiting (Step::waits_only_for_clock), with the clock text at `minute`; until the
  // text shows another minute, the next `passable_ticks` ticks would change nothing but
  // the ticks left. nullopt when a tick may do anything else.
  struct ClockWait {
    HourMinute minute;
    std::int32_t passable_ticks = 0;
  };
  std::optional<ClockWait> WaitingForClock() const;
  // `count` ticks of such a wait passed over without running (the simulated machine's):
  // the ticks left count down as those ticks would have. More than WaitingForClock allows
  // is a programming error (std::logic_error).
  void PassClockWaitTicks(std::int32_t count);
  // The current step's decision made outside a tick, by a button of ours: taken as if
  // the step's handler had returned `result`.
  void Decide(StepResult result);
  // Puts the machine at `step` with `ticks` left, without running anything (a test that
  // starts a run in the middle of the day).
  void SetStep(std::int32_t step, std::int32_t ticks);

  Context& context() override { return context_; }

 private:
  ui::Timer& MtrixTimer();
  void StartRun(const std::optional<state::Stop>& resume_reason = std::nullopt);
  // The button's stop: everything the sequencer's stop does, and IniDataPanel hidden.
  void ButtonStop();
  // The stop at the end of a tick (time-out, a phase giving up, the day's end).
  void SequencerStop();
  void RestoreAfterRun(bool hide_meeting_panel);
  // Closes the run's journal (with the message it ended on) and tells the listener.
  void EndJournal(bool by_user);
  // Runs the current step's handler and takes the transition it reports.
  void Dispatch();
  // Whether PAT has gone under the run: the process it started was seen running and has
  // ended, and no window of PAT's is left on the desktop.
  bool PatGone();
  // Takes `result` as reported by `step`'s handler. A Done or GoTo that the step did not
  // declare throws std::logic_error.
  void Take(const Step& step, StepResult result);
  // Enters `exit`: its step with its ticks (for a step that waits only for the clock, as
  // many as last the same time as at the default speed).
  void Enter(const Exit& exit);
  // Notes the money's move of `ticket` in the day's journal; a move it cannot note is
  // refused (JournalNotWritten), but for a ticket given up, which cost nothing.
  void NoteTicketMove(const state::MoneyTicket& ticket);
  // Ends the tick's run with `error`'s text, as an error inside a step does.
  void StopWithError(const std::exception& error);
  // The tick just ended waiting for the clock text's minute.
  void NoteClockWait(bool counts_down);
  // The run ends with `stop`: it becomes the journal's, its record is written and it is
  // shown with its note and where the record lies below it, or put on the status line
  // when the program will start the run again by itself.
  void ShowStop(const state::Stop& stop);
  // A box of PAT's that no step answered, at a time-out: read, answered as the steps
  // answer PAT's boxes, and its words returned as the message quotes them (empty: none).
  std::string AnswerLeftBox();

  Context& context_;
  // Reached on every tick.
  ui::Timer& mtrix_timer_;
  ui::Control& time_panel_;
  ui::Control& status_line_;
  std::vector<std::unique_ptr<Phase>> phases_;
  std::map<std::int32_t, Step> steps_;
  std::int32_t state_ = kStopped;
  std::int32_t ticks_ = 0;
  int run_number_ = 0;
  int nested_ticks_ = 0;
  platform::WindowHandle main_window_ = platform::kNoWindow;
  std::function<void()> baken_hide_;
  std::function<void()> kekka_hide_;
  std::function<void()> run_ended_;
  std::function<std::optional<state::Stop>()> start_guard_;
  std::function<std::string(const state::Stop&)> stop_recorder_;
  std::function<std::optional<std::string>(const state::Stop&)> stop_diverter_;
  int journal_run_ = 0;
  platform::ProcessId pat_process_ = platform::kNoProcess;
  // The process this run started has been seen running on one of its ticks.
  bool pat_seen_running_ = false;
  bool in_tick_ = false;
  bool stop_requested_ = false;
  // The last tick's wait for the clock, held only while the machine stays where it left it.
  struct NotedClockWait {
    HourMinute minute;
    bool counts_down = true;  // the morning gate's ticks do not count down
    std::int32_t step = 0;
    std::int32_t ticks = 0;
    int run = 0;
  };
  std::optional<NotedClockWait> clock_wait_;
};

}  // namespace velmora::sequencer
