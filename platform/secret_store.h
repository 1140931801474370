#pragma once
// Protection of secrets at rest (the PAT PIN in the settings file). On Windows this
// is DPAPI for the current user; under Wine DPAPI only obscures.

#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // Protects `plain` and returns the protected blob as printable ASCII text (it is
  // kept in an INI value as it is); nullopt on failure.
  virtual std::optional<std::string> Protect(std::string_view plain) = 0;
  // Recovers the text from a blob made by Protect; nullopt when it cannot.
  virtual std::optional<std::string> Unprotect(std::string_view blob) = 0;
};

}  // namespace velmora::platform
