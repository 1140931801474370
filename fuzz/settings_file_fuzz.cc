// The settings file as a user's editor may leave it: every setting read into the
// program's state from whatever bytes the file holds.
#include <optional>
#include <string>

#include "app/notifications/notification_address.h"
#include "app/notifications/notification_bodies.h"
#include "app/settings/settings_file.h"
#include "fuzz/fuzz_input.h"
#include "platform/private_profile.h"
#include "platform/secret_store.h"
#include "platform/sim/ini_text.h"
#include "state/program_state.h"

namespace {

// One file's bytes, looked up the way the system reads private profiles.
class BytesProfile final : public velmora::platform::PrivateProfile {
 public:
  explicit BytesProfile(std::string_view bytes) : bytes_(bytes) {}
  std::string ReadString(std::string_view, std::string_view section, std::string_view key,
                         std::string_view fallback) override {
    return velmora::platform::sim::IniLookup(bytes_, section, key).value_or(std::string(fallback));
  }
  bool WriteString(std::string_view, std::string_view, std::string_view,
                   std::string_view) override {
    return false;
  }

 private:
  std::string_view bytes_;
};

// A PIN blob is anything after "P:"; anything else cannot be recovered.
class PrefixSecrets final : public velmora::platform::SecretStore {
 public:
  std::optional<std::string> Protect(std::string_view plain) override {
    return "P:" + std::string(plain);
  }
  std::optional<std::string> Unprotect(std::string_view blob) override {
    if (!blob.starts_with("P:")) return std::nullopt;
    return std::string(blob.substr(2));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BytesProfile profile(velmora::fuzz::Text(data, size));
  PrefixSecrets secrets;
  velmora::app::SettingsFile file(profile, secrets, "C:\\Velmora\\Velmora.set");
  velmora::state::ProgramState state;
  (void)velmora::app::LoadSettings(file, state);
  (void)file.ReadPin();
  // The notification address: split or refused, and its text as a body would carry it.
  namespace keys = velmora::app::settings_keys;
  const velmora::app::NotificationSetting notification = velmora::app::ParseNotificationSetting(
      file.ReadText(keys::kNotification, keys::kNotificationUrl, ""));
  (void)velmora::app::JsonString(notification.text);
  return 0;
}
