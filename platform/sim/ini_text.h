#pragma once
// The private-profile (INI) format as the system reads and writes it, on the bytes of
// a file in code page 932. Names and values are UTF-8 on this side; section and key
// names are compared without regard to ASCII case.

#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform::sim {

// At most this many bytes (in code page 932) of a value are returned.
inline constexpr std::size_t kIniValueCap = 2047;

// The value of `key` in `section`: blanks around it removed, and one pair of matching
// quotes around it too, cut to kIniValueCap bytes. nullopt when section or key is missing.
std::optional<std::string> IniLookup(std::string_view file_bytes, std::string_view section,
                                     std::string_view key);

// The file with `key` in `section` set to `value`: an existing key keeps its place, a
// new key goes after the section's last entry, a new section goes at the end. Other
// lines are kept byte for byte.
std::string IniUpdate(std::string_view file_bytes, std::string_view section, std::string_view key,
                      std::string_view value);

}  // namespace velmora::platform::sim
