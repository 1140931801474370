#pragma once
// The step machine that works PAT: started and stopped by the start button, driven by
// the main window's Mtrix_Timer, one step handler per tick. Phases plug their handlers
// in with SetHandler.

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "state/program_state.h"
#include "ui/form.h"

namespace velmora::sequencer {

// What the sequencer and the phases work with.
struct Context {
  platform::Platform& platform;
  ui::Form& main;  // the main window: TimePanel, LabelGTime, AutoBut, panels, Mtrix_Timer
  state::ProgramState& state;
  std::string application_title;  // caption of the message boxes
};

// Thrown out of TimeWait when the user stopped the run during the wait, so that the
// interrupted handler does nothing more to PAT. Only the sequencer catches it.
class RunStopped : public std::exception {
 public:
  const char* what() const noexcept override { return "run stopped"; }
};

// A step handler: 1 when it found its PAT window and acted, 0 when PAT is not yet in
// the expected state.
using StepHandler = std::function<int()>;

inline constexpr std::int32_t kStopped = 99;

class Sequencer {
 public:
  explicit Sequencer(Context& context);

  // Registers the handler of a step of the step table. A step of the table without a
  // handler is tried as if its handler returned 0, so it times out.
  void SetHandler(int step, StepHandler handler);
  // The main window, owner of PAT's start.
  void SetMainWindow(platform::WindowHandle window) { main_window_ = window; }
  // How the stops hide the purchased-ticket view and the result board.
  void SetViewHiders(std::function<void()> baken_hide, std::function<void()> kekka_hide);

  // The start button: starts a run when Mtrix_Timer is disarmed, stops it otherwise.
  void AutoButClick();
  // One tick of Mtrix_Timer.
  void Mtrix_TimerTimer();

  // Waits about `ms` milliseconds in 10 ms slices, handling window messages meanwhile.
  // Throws RunStopped when the run was stopped by the button during the wait.
  void TimeWait(int ms);
  // Tabs through PAT's main menu picture box from PatMenuCursor to `target` (0-6) and
  // opens it with Enter; returns the position reached.
  int MainMenuSelect(platform::WindowHandle menu, int target);

  // A modal message box captioned with the application title.
  void ShowMessage(std::string_view text);

  // The program is ending: Mtrix_Timer is disarmed and a step that is waiting gives
  // up (its TimeWait throws RunStopped), so nothing more is sent to PAT.
  void Abandon();
  // A run is active: the timer is armed or a tick is running.
  bool Running() const;

  // The sequencer's state, named as the phases know it.
  std::int32_t MtrixState = kStopped;
  std::int32_t MtrixTicks = 0;
  platform::WindowHandle LastPatWindow = platform::kNoWindow;
  std::int32_t PatMenuCursor = 0;

  Context& context() { return context_; }

 private:
  ui::Timer& MtrixTimer();
  void StartRun();
  // The button's stop: everything the sequencer's stop does, and IniDataPanel hidden.
  void ButtonStop();
  // The stop at the end of a tick (time-out, a phase giving up, the day's end).
  void SequencerStop();
  void RestoreAfterRun(bool hide_meeting_panel);
  // Runs the current step's handler and applies the table's transition.
  void Dispatch();

  Context& context_;
  std::map<int, StepHandler> handlers_;
  platform::WindowHandle main_window_ = platform::kNoWindow;
  std::function<void()> baken_hide_;
  std::function<void()> kekka_hide_;
  bool in_tick_ = false;
  bool stop_requested_ = false;
};

}  // namespace velmora::sequencer
