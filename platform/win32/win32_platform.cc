#include "platform/win32/win32_platform.h"

namespace velmora::platform::win32 {

Win32Platform::Win32Platform(const Win32FormHost* host)
    : clock_(environment_),
      message_boxes_([host] { return host ? host->MainWindow() : kNoWindow; },
                     [host] { return host ? host->application_title() : std::string(); }),
      platform_{desktop_, clipboard_, shell_,         profile_, files_,
                clock_,   loop_,      message_boxes_, secrets_, environment_} {}

}  // namespace velmora::platform::win32
