#pragma once
// Secrets protected with DPAPI for the current user, as base64 text. On Windows only
// the same user on the same machine can recover them; under Wine DPAPI only obscures.

#include "platform/secret_store.h"

namespace velmora::platform::win32 {

class Win32SecretStore : public SecretStore {
 public:
  std::optional<std::string> Protect(std::string_view plain) override;
  std::optional<std::string> Unprotect(std::string_view blob) override;
};

}  // namespace velmora::platform::win32
