#pragma once
// The shell's "open" verb: starts a program or opens a document or web page.

#include <cstdint>
#include <string_view>

#include "platform/desktop.h"

namespace velmora::platform {

inline constexpr int kShellFileNotFound = 2;
inline constexpr int kShellPathNotFound = 3;
inline constexpr int kShowDefault = 10;  // SW_SHOWDEFAULT

// A process a program opened by the shell runs in; kNoProcess: none known.
using ProcessId = std::uint32_t;
inline constexpr ProcessId kNoProcess = 0;

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens `file` with `parameters`, in working directory `directory`, owned by `owner`.
  // Returns the shell's result code: above 32 on success, kShellFileNotFound or
  // kShellPathNotFound when the file or the directory does not exist.
  virtual int Open(std::string_view file, std::string_view parameters, std::string_view directory,
                   WindowHandle owner, int show_mode) = 0;

  // The process the last Open started, kNoProcess when it started none that it knows of
  // (a failure, a document or address handed to a program already running).
  virtual ProcessId LastStarted() const = 0;
  // Whether `process`, one that Open started, still runs; false for any other.
  virtual bool Running(ProcessId process) = 0;
  // Ends `process` at once, when it is one that Open started and it still runs; never
  // another process. True when it has ended.
  virtual bool End(ProcessId process) = 0;
};

}  // namespace velmora::platform
