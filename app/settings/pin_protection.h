#pragma once
// The PAT PIN at rest in the settings file: protected by the system's secret store
// (DPAPI for the current user on Windows) and written as "protected:" followed by the
// store's text, so that a plain PIN written by an older version is still told apart
// and read.

#include <optional>
#include <string>
#include <string_view>

#include "platform/secret_store.h"

namespace velmora::app {

inline constexpr std::string_view kProtectedPinPrefix = "protected:";

// The text to store for `pin`; nullopt when the secret store cannot protect it.
std::optional<std::string> ProtectPin(platform::SecretStore& secrets, std::string_view pin);

// The PIN from the stored text: a plain value as it is; a protected one recovered, or
// empty when it cannot be (another user's or machine's blob, a damaged value). An empty
// PIN keeps the automation from starting, which tells the user to enter it again.
std::string RecoverPin(platform::SecretStore& secrets, std::string_view stored);

}  // namespace velmora::app
