#pragma once
// INI files through the system's private-profile functions. Texts are UTF-8 here;
// on disk they are in the system's ANSI code page (code page 932 on Japanese systems).

#include <string>
#include <string_view>

namespace velmora::platform {

class PrivateProfile {
 public:
  virtual ~PrivateProfile() = default;
  // The key's value, or `fallback` when the file, the section or the key is missing.
  // A key that is present with an empty value gives the empty text. At most 2047
  // bytes (in the file's code page) of a value are returned.
  virtual std::string ReadString(std::string_view file, std::string_view section,
                                 std::string_view key, std::string_view fallback) = 0;
  // Writes one key, creating the file and the section when needed; false on failure.
  virtual bool WriteString(std::string_view file, std::string_view section, std::string_view key,
                           std::string_view value) = 0;
};

}  // namespace velmora::platform
