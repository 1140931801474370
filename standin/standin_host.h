#pragma once
// What the stand-in needs from the machine it runs on. Its windows, its delayed work and
// its end come from a host; two hosts implement it: simulated windows inside SimWorld
// (standin/sim) and real Win32 windows in Pat98.exe (standin/win32). The host gives every
// node of a screen a window (children in node order), routes the messages of those
// windows, sent or posted, to PatStandIn::OnMessage, and runs the stand-in's delayed work
// on its one thread. Its files, clock and clipboard come from the platform's own
// interfaces (StandInServices), so that both hosts run the same file code.

#include <functional>
#include <string>

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "standin/screen.h"

namespace velmora::standin {

class StandInHost {
 public:
  virtual ~StandInHost() = default;

  // Creates the windows of `screen` and shows them. The screen outlives its windows.
  virtual void Show(const Screen& screen) = 0;
  // Destroys the windows of `screen`.
  virtual void Close(const Screen& screen) = 0;
  // Something shown on `screen` changed: a caption, a label or a control's state.
  virtual void Refresh(const Screen& screen) = 0;

  // Runs `action` after `delay_ms` (0: as soon as the current message has been handled).
  virtual void After(int delay_ms, std::function<void()> action) = 0;
  // Runs `action` once the stand-in's clock (StandInServices::clock) shows `seconds` after
  // midnight or later, as soon as the current message has been handled when it does
  // already. The clock may run faster than real time (the demo clock) or be set forward or
  // back meanwhile: the action follows the clock, not a delay.
  virtual void AtClockTime(int seconds, std::function<void()> action) = 0;

  // The stand-in has been closed by its user: the host may end.
  virtual void Quit() = 0;
};

// The platform's services the stand-in uses: the machine's files (PAT's directory among
// them), its time of day (the demo clock's in Pat98.exe, the virtual one in SimWorld) and
// its clipboard.
struct StandInServices {
  platform::FileSystem& files;
  platform::Clock& clock;
  platform::Clipboard& clipboard;
  // PAT's directory as a path of `files` (a Windows path in UTF-8: "C:\Pat98").
  std::string directory;
};

}  // namespace velmora::standin
