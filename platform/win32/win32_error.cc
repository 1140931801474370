#include "platform/win32/win32_error.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {

std::string ErrorText(unsigned long error) {
  wchar_t* buffer = nullptr;
  DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (length == 0 || buffer == nullptr) return "error " + std::to_string(error);
  std::wstring text(buffer, length);
  LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
    text.pop_back();
  }
  return ToUtf8(text);
}

std::string LastErrorText(std::string_view function) {
  DWORD error = GetLastError();
  return std::string(function) + ": " + ErrorText(error) + " (" + std::to_string(error) + ")";
}

}  // namespace velmora::platform::win32
