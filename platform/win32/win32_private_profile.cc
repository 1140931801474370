#include "platform/win32/win32_private_profile.h"

#include <string>

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {
namespace {

// Values are taken as through a 2048-byte buffer of the file's code page.
constexpr std::size_t kMaxValueBytes = 2047;

// The default handed to the system, so that a missing key can be told from one that
// is present with an empty value; no settings value holds these control characters.
constexpr wchar_t kMissingMark[] =
    L"\x1F"
    L"velmora:missing\x1F";

std::size_t Cp932Length(std::wstring_view wide) {
  if (wide.empty()) return 0;
  return static_cast<std::size_t>(WideCharToMultiByte(
      932, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr));
}

}  // namespace

std::wstring CutToCp932Bytes(std::wstring_view wide, std::size_t max_bytes) {
  if (Cp932Length(wide) <= max_bytes) return std::wstring(wide);
  std::size_t bytes = 0;
  std::size_t end = 0;
  while (end < wide.size()) {
    // A surrogate pair is one character (it becomes one '?').
    std::size_t length =
        (wide[end] >= 0xD800 && wide[end] <= 0xDBFF && end + 1 < wide.size()) ? 2 : 1;
    std::size_t character_bytes = Cp932Length(wide.substr(end, length));
    if (bytes + character_bytes > max_bytes) break;
    bytes += character_bytes;
    end += length;
  }
  return std::wstring(wide.substr(0, end));
}

std::string Win32PrivateProfile::ReadString(std::string_view file, std::string_view section,
                                            std::string_view key, std::string_view fallback) {
  std::wstring wide_file = ToWide(file);
  std::wstring wide_section = ToWide(section);
  std::wstring wide_key = ToWide(key);
  // A value may take two bytes per character on disk, so 2047 bytes are at most 2047
  // characters; grow the buffer until the whole value fits.
  std::wstring buffer(kMaxValueBytes + 2, L'\0');
  while (true) {
    DWORD length = GetPrivateProfileStringW(wide_section.c_str(), wide_key.c_str(), kMissingMark,
                                            buffer.data(), static_cast<DWORD>(buffer.size()),
                                            wide_file.c_str());
    if (length + 1 < buffer.size()) {
      buffer.resize(length);
      break;
    }
    buffer.assign(buffer.size() * 2, L'\0');
  }
  if (buffer == kMissingMark) return std::string(fallback);
  return ToUtf8(CutToCp932Bytes(buffer, kMaxValueBytes));
}

bool Win32PrivateProfile::WriteString(std::string_view file, std::string_view section,
                                      std::string_view key, std::string_view value) {
  std::wstring wide_file = ToWide(file);
  std::wstring wide_section = ToWide(section);
  std::wstring wide_key = ToWide(key);
  std::wstring wide_value = ToWide(value);
  return WritePrivateProfileStringW(wide_section.c_str(), wide_key.c_str(), wide_value.c_str(),
                                    wide_file.c_str()) != FALSE;
}

}  // namespace velmora::platform::win32
