#pragma once
// Code page 932 (Shift-JIS) at the edges: PAT's files and the settings file.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmora::platform {

// Decodes code-page-932 bytes to UTF-8. Bytes that are not valid code page 932 become
// U+FFFD; decoding never fails.
std::string Cp932ToUtf8(std::span<const std::uint8_t> bytes);
inline std::string Cp932ToUtf8(std::string_view bytes) {
  return Cp932ToUtf8(std::span<const std::uint8_t>(
      reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Encodes UTF-8 as code page 932. Characters that code page 932 cannot hold become '?'.
std::string Utf8ToCp932(std::string_view utf8);

}  // namespace velmora::platform
