#include "platform/win32/win32_shell.h"

#include <cstdint>
#include <string>

#include "platform/win32/wide_text.h"
#include "platform/win32/window_handle.h"
#include "platform/win32/windows_api.h"
// clang-format off
#include <shellapi.h>
// clang-format on

namespace velmora::platform::win32 {

int Win32Shell::Open(std::string_view file, std::string_view parameters, std::string_view directory,
                     WindowHandle owner, int show_mode) {
  std::wstring wide_file = ToWide(file);
  std::wstring wide_parameters = ToWide(parameters);
  std::wstring wide_directory = ToWide(directory);
  HINSTANCE result = ShellExecuteW(ToHwnd(owner), L"open", wide_file.c_str(),
                                   parameters.empty() ? nullptr : wide_parameters.c_str(),
                                   directory.empty() ? nullptr : wide_directory.c_str(), show_mode);
  // The result is a code dressed as a handle; above 32 means success.
  return static_cast<int>(reinterpret_cast<std::intptr_t>(result));
}

}  // namespace velmora::platform::win32
