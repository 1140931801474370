#pragma once
// What the stand-in needs from the machine it runs on. Two hosts implement it: simulated
// windows inside SimWorld (standin/sim) and real Win32 windows in Pat98.exe
// (standin/win32). The host gives every node of a screen a window (children in node order),
// routes the messages of those windows, sent or posted, to PatStandIn::OnMessage, and runs
// the stand-in's delayed work on its one thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/clock.h"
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

  // The local date and time of day (the demo clock's in Pat98.exe, the virtual one in
  // SimWorld).
  virtual platform::LocalTime Now() = 0;
  // Runs `action` after `delay_ms` (0: as soon as the current message has been handled).
  virtual void After(int delay_ms, std::function<void()> action) = 0;

  virtual std::optional<std::string> ClipboardText() = 0;

  // Writes a whole file into PAT's directory (`name` without directory); false on failure.
  virtual bool WriteFile(std::string_view name, std::span<const std::uint8_t> bytes) = 0;
  // Reads a whole file from PAT's directory; nullopt when it does not exist.
  virtual std::optional<std::string> ReadFile(std::string_view name) = 0;
  // The size of a file of PAT's directory; nullopt when it does not exist.
  virtual std::optional<std::uintmax_t> FileSize(std::string_view name) = 0;
  // The file `name` of PAT's directory as a path of the machine the host runs on (the
  // ledger is appended to through it).
  virtual std::filesystem::path PathOf(std::string_view name) = 0;

  // The stand-in has been closed by its user: the host may end.
  virtual void Quit() = 0;
};

}  // namespace velmora::standin
