#pragma once
// Where the notifications go: the setting "[通知] URL=" of the settings file. Only an
// http or https address is taken; anything else is refused with the reason, which the
// day's report gives, and nothing is sent.

#include <optional>
#include <string>
#include <string_view>

#include "platform/web_poster.h"

namespace velmora::app {

namespace settings_keys {
inline constexpr std::string_view kNotification = "通知";
inline constexpr std::string_view kNotificationUrl = "URL";
}  // namespace settings_keys

struct NotificationSetting {
  std::string text;                             // the setting as read ("" : not set)
  std::optional<platform::WebAddress> address;  // where to send; none when unset or refused
  std::string refusal;                          // why `text` is not used; "" when it is
};

// Reads "http[s]://host[:port][/path][?query]" (the scheme in any letter case; a
// "#fragment" is dropped; the host a name, an IPv4 address or a bracketed IPv6 one).
// Refused: another scheme, no host, a user name or password in the address, a port
// outside 1-65535, spaces or control characters, a host not in ASCII. Non-ASCII bytes of
// the path and query are percent-encoded. An empty text is no setting and no refusal.
NotificationSetting ParseNotificationSetting(std::string_view text);

}  // namespace velmora::app
