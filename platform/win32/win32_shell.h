#pragma once
// The shell's "open" verb on the real system. shell32 and COM (ole32) are loaded at the
// first open, not at start-up: a program at rest has no use for them.

#include <map>
#include <memory>

#include "platform/shell.h"
#include "platform/win32/scoped_win.h"
#include "platform/win32/system_library.h"

namespace velmora::platform::win32 {

class Win32Shell : public Shell {
 public:
  Win32Shell() = default;
  // Ends COM on this thread when the first open began it.
  ~Win32Shell() override;
  Win32Shell(const Win32Shell&) = delete;
  Win32Shell& operator=(const Win32Shell&) = delete;

  int Open(std::string_view file, std::string_view parameters, std::string_view directory,
           WindowHandle owner, int show_mode) override;
  ProcessId LastStarted() const override { return last_started_; }
  bool Running(ProcessId process) override;
  bool End(ProcessId process) override;

 private:
  // Loads shell32 and begins COM on this thread, once; false when shell32 is not there.
  bool Load();

  std::unique_ptr<SystemLibrary> ole32_;
  std::unique_ptr<SystemLibrary> shell32_;
  bool com_begun_ = false;
  // The processes Open started, held open so that their ids stay theirs: only these can
  // be ended.
  std::map<ProcessId, ScopedHandle> started_;
  ProcessId last_started_ = kNoProcess;
};

}  // namespace velmora::platform::win32
