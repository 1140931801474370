#include "app/settings/pin_protection.h"

namespace velmora::app {

std::optional<std::string> ProtectPin(platform::SecretStore& secrets, std::string_view pin) {
  const std::optional<std::string> blob = secrets.Protect(pin);
  if (!blob) return std::nullopt;
  return std::string(kProtectedPinPrefix) + *blob;
}

std::string RecoverPin(platform::SecretStore& secrets, std::string_view stored) {
  if (!stored.starts_with(kProtectedPinPrefix)) return std::string(stored);
  return secrets.Unprotect(stored.substr(kProtectedPinPrefix.size())).value_or(std::string());
}

}  // namespace velmora::app
