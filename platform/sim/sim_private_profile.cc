#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/sim/ini_text.h"
#include "platform/sim/sim_world_impl.h"

namespace velmora::platform::sim {
namespace {

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

}  // namespace

std::string SimPrivateProfile::ReadString(std::string_view file, std::string_view section,
                                          std::string_view key, std::string_view fallback) {
  if (files_.IsUnreadable(file)) return std::string(fallback);
  const std::optional<std::string> bytes = ReadAll(files_.HostPath(file));
  if (!bytes) return std::string(fallback);
  return IniLookup(*bytes, section, key).value_or(std::string(fallback));
}

bool SimPrivateProfile::WriteString(std::string_view file, std::string_view section,
                                    std::string_view key, std::string_view value) {
  if (files_.IsUnwritable(file)) return false;
  const std::filesystem::path host = files_.HostPath(file);
  std::error_code error;
  // The system creates the file, never its directory.
  if (!std::filesystem::is_directory(host.parent_path(), error)) return false;
  if (std::filesystem::is_directory(host, error)) return false;
  const std::string updated = IniUpdate(ReadAll(host).value_or(""), section, key, value);
  std::ofstream out(host, std::ios::binary | std::ios::trunc);
  out.write(updated.data(), static_cast<std::streamsize>(updated.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace velmora::platform::sim
