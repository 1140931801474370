#pragma once
// INI files through the system's private-profile functions (the W ones: the system
// keeps a new file in its ANSI code page, code page 932 on Japanese systems).

#include "platform/private_profile.h"

namespace velmora::platform::win32 {

class Win32PrivateProfile : public PrivateProfile {
 public:
  std::string ReadString(std::string_view file, std::string_view section, std::string_view key,
                         std::string_view fallback) override;
  bool WriteString(std::string_view file, std::string_view section, std::string_view key,
                   std::string_view value) override;
};

// The longest prefix of `wide` that takes at most `max_bytes` bytes in code page 932,
// never ending inside a character.
std::wstring CutToCp932Bytes(std::wstring_view wide, std::size_t max_bytes);

}  // namespace velmora::platform::win32
