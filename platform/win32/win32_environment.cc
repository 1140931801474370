#include "platform/win32/win32_environment.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {

std::optional<std::string> Win32Environment::Get(std::string_view name) {
  std::wstring wide_name = ToWide(name);
  std::wstring value(64, L'\0');
  while (true) {
    SetLastError(ERROR_SUCCESS);
    DWORD length =
        GetEnvironmentVariableW(wide_name.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0) {
      // Zero is both "missing" and "present but empty"; the last error tells them apart.
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return std::string();
    }
    if (length < value.size()) {
      value.resize(length);
      return ToUtf8(value);
    }
    value.assign(length, L'\0');  // `length` counts the terminating zero here
  }
}

bool Win32Environment::Set(std::string_view name, std::string_view value) {
  return SetEnvironmentVariableW(ToWide(name).c_str(), ToWide(value).c_str()) != FALSE;
}

}  // namespace velmora::platform::win32
