#pragma once
// UTF-8 <-> UTF-16 for the W functions of the Win32 API.

#include <string>
#include <string_view>

namespace velmora::platform::win32 {

std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view wide);

}  // namespace velmora::platform::win32
