#include "platform/win32/win32_platform.h"

namespace velmora::platform::win32 {

Win32Platform::Win32Platform(std::function<WindowHandle()> main_window)
    : clock_(environment_),
      message_boxes_(std::move(main_window)),
      platform_{desktop_, clipboard_, shell_,         profile_, files_,
                clock_,   loop_,      message_boxes_, secrets_, environment_} {}

}  // namespace velmora::platform::win32
