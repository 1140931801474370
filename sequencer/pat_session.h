#pragma once
// What working PAT's windows needs from whoever drives it: the platform and the main
// window, waits that keep the program responsive and give up when the work is stopped, the
// PAT window acted on last, and where PAT's main menu has its focus. The racing day's step
// machine is one; the trial of PAT that buys nothing is another. PatWindow and the window
// classes built on it work for either.

#include <cstdint>

#include "platform/desktop.h"

namespace velmora::sequencer {

// What the work is done with (sequencer/sequencer.h).
struct Context;

class PatSession {
 public:
  virtual ~PatSession() = default;

  virtual Context& context() = 0;
  // Throws RunStopped (sequencer/sequencer.h) when the work was stopped meanwhile (after
  // work that handled window messages without TimeWait, such as the clipboard's retries).
  virtual void ThrowIfStopped() const = 0;
  // The step now worked on, noted with PAT's boxes (99: none).
  virtual std::int32_t MtrixState() const = 0;

  // Waits about `ms` milliseconds in 10 ms slices, handling window messages meanwhile.
  // Throws RunStopped when the work was stopped during the wait.
  void TimeWait(int ms);
  // Tabs through PAT's main menu picture box from PatMenuCursor to `target` (0-6) and
  // opens it with Enter; returns the position reached.
  int MainMenuSelect(platform::WindowHandle menu, int target);

  // The PAT window acted on last, and where PAT's main menu has its focus.
  platform::WindowHandle LastPatWindow = platform::kNoWindow;
  std::int32_t PatMenuCursor = 0;
};

}  // namespace velmora::sequencer
