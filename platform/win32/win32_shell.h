#pragma once
// The shell's "open" verb on the real system.

#include "platform/shell.h"

namespace velmora::platform::win32 {

class Win32Shell : public Shell {
 public:
  int Open(std::string_view file, std::string_view parameters, std::string_view directory,
           WindowHandle owner, int show_mode) override;
};

}  // namespace velmora::platform::win32
