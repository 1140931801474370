#include "platform/sim/ini_text.h"
#include "platform/sim/sim_world_impl.h"

namespace velmora::platform::sim {

std::string SimPrivateProfile::ReadString(std::string_view file, std::string_view section,
                                          std::string_view key, std::string_view fallback) {
  if (files_.IsUnreadable(file)) return std::string(fallback);
  const std::optional<std::string> bytes = files_.ReadWhole(file);
  if (!bytes) return std::string(fallback);
  return IniLookup(*bytes, section, key).value_or(std::string(fallback));
}

bool SimPrivateProfile::WriteString(std::string_view file, std::string_view section,
                                    std::string_view key, std::string_view value) {
  // The system creates the file, never its directory, and never over a directory.
  const std::string updated = IniUpdate(files_.ReadWhole(file).value_or(""), section, key, value);
  std::string ignored;
  return files_.WriteWholeFile(file, updated, ignored);
}

}  // namespace velmora::platform::sim
