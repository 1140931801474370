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
  ui::Form& main;                  // the main window: TimePanel, LabelGTime, AutoBut, panels, Mtrix_Timer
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

  void SetHandler(int step, StepHandler handler);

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

  // The sequencer's state, named as the phases know it.
  std::int32_t MtrixState = kStopped;
  std::int32_t MtrixTicks = 0;
  platform::WindowHandle LastPatWindow = platform::kNoWindow;
  std::int32_t PatMenuCursor = 0;

  Context& context() { return context_; }

 private:
  Context& context_;
  std::map<int, StepHandler> handlers_;
  bool in_tick_ = false;
  bool stop_requested_ = false;
};

}  // namespace velmora::sequencer
