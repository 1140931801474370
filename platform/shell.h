#pragma once
// The shell's "open" verb: starts a program or opens a document or web page.

#include <string_view>

#include "platform/desktop.h"

namespace velmora::platform {

inline constexpr int kShellFileNotFound = 2;
inline constexpr int kShellPathNotFound = 3;
inline constexpr int kShowDefault = 10;  // SW_SHOWDEFAULT

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens `file` with `parameters`, in working directory `directory`, owned by `owner`.
  // Returns the shell's result code: above 32 on success, kShellFileNotFound or
  // kShellPathNotFound when the file or the directory does not exist.
  virtual int Open(std::string_view file, std::string_view parameters,
                   std::string_view directory, WindowHandle owner, int show_mode) = 0;
};

}  // namespace velmora::platform
