#pragma once
// The automatic resume at work: a run that stopped on PAT's failure is started again by
// the program itself. The stop's message goes to the status line instead of a box; when
// the run has ended (its stop record, notification and report written), PAT is asked to
// close its windows, the process the run started is ended if it is still there after a
// bound, and after a short wait the run starts again as the start button would start it.
// The money's rules keep a resumed run from buying a race twice or passing over a ticket
// still to be judged. The rules it follows are auto_resume.h's.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "sequencer/sequencer.h"
#include "state/program_state.h"
#include "state/stop.h"
#include "ui/form.h"

namespace velmora::app {

class AutoResumer {
 public:
  // Starts the run again after `reason`: the main window tells of it, opens the day's
  // journal and resumes its sequencer.
  using Restart = std::function<void(const state::Stop& reason)>;

  // `timer`: the main window's resume timer, whose ticks call Tick(). `state`: the
  // setting and the day's journal, read at each decision.
  AutoResumer(platform::Platform& platform, const state::ProgramState& state,
              const sequencer::Sequencer& sequencer, ui::Timer& timer, Restart restart);

  // As a run's stop comes up: when the program resumes from `stop`, the status line's
  // text in place of the box (and the stop kept for the run's end); else nullopt.
  std::optional<std::string> Divert(const state::Stop& stop);
  // At the run's end: when it ended on the very stop diverted, PAT asked to close its
  // windows and the timer armed; not when the user's button ended it.
  void Schedule();
  // The user's own start or stop takes over: a resume on its way is dropped.
  void Cancel();
  // The timer's tick: PAT closed (its windows asked, then the process the run started
  // ended after a bound), a short wait, then the run started again.
  void Tick();
  // A resume is on its way (PAT closing or the wait after it).
  bool Pending() const { return pending_.has_value(); }

 private:
  struct PendingResume {
    state::Stop reason;
    enum class Stage { kClosingPat, kWaiting } stage = Stage::kClosingPat;
    std::int64_t due_ms = 0;  // the bound of the stage, on the monotonic clock
  };

  // PAT's top-level windows: its forms and its boxes.
  std::vector<platform::WindowHandle> PatWindows();

  platform::Platform& platform_;
  const state::ProgramState& state_;
  const sequencer::Sequencer& sequencer_;
  ui::Timer& timer_;
  Restart restart_;
  // The stop the run is to resume from, decided when it was diverted.
  std::optional<state::Stop> diverted_;
  std::optional<PendingResume> pending_;
};

}  // namespace velmora::app
