#include <windows.h>

#include <algorithm>

#include "platform/text_codec.h"
#include "platform/win32/wide_text.h"

namespace velmora::platform {

std::string Cp932ToUtf8(std::span<const std::uint8_t> bytes) {
  // Character by character, so that an invalid or cut-off character becomes U+FFFD
  // the same way on every system.
  std::wstring wide;
  for (std::size_t i = 0; i < bytes.size();) {
    std::uint8_t lead = bytes[i];
    bool double_byte = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    std::size_t length = double_byte ? 2 : 1;
    wchar_t decoded[2];
    int count = i + length <= bytes.size()
                    ? MultiByteToWideChar(932, MB_ERR_INVALID_CHARS,
                                          reinterpret_cast<const char*>(&bytes[i]),
                                          static_cast<int>(length), decoded, 2)
                    : 0;
    if (count == 1) {
      wide.push_back(decoded[0]);
    } else {
      wide.push_back(L'\xFFFD');
    }
    i += std::min(length, bytes.size() - i);
  }
  return win32::ToUtf8(wide);
}

std::string Utf8ToCp932(std::string_view utf8) {
  std::wstring wide;
  // A character outside the basic plane cannot be in code page 932: one '?' for the pair.
  for (wchar_t c : win32::ToWide(utf8)) {
    if (c >= 0xDC00 && c <= 0xDFFF && !wide.empty() && wide.back() == L'?') continue;
    wide.push_back(c >= 0xD800 && c <= 0xDBFF ? L'?' : c);
  }
  if (wide.empty()) return {};
  // Without WC_NO_BEST_FIT_CHARS the system writes look-alikes ("2" for "²", "A" for "À").
  int length = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(),
                                   static_cast<int>(wide.size()), nullptr, 0, "?", nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                      bytes.data(), length, "?", nullptr);
  return bytes;
}

}  // namespace velmora::platform
