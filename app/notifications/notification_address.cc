#include "app/notifications/notification_address.h"

#include <cctype>

namespace velmora::app {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool IsHostCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

NotificationSetting Refused(std::string_view text, std::string reason) {
  return {std::string(text), std::nullopt, std::move(reason)};
}

}  // namespace

NotificationSetting ParseNotificationSetting(std::string_view text) {
  if (text.empty()) return {};
  for (unsigned char c : text) {
    if (c <= 0x20 || c == 0x7F) return Refused(text, "空白や制御文字が含まれています");
  }
  platform::WebAddress address;
  std::string_view rest;
  if (StartsWithIgnoringCase(text, "https://")) {
    address.https = true;
    rest = text.substr(8);
  } else if (StartsWithIgnoringCase(text, "http://")) {
    rest = text.substr(7);
  } else {
    return Refused(text, "http:// か https:// で始まるアドレスではありません");
  }
  address.port = address.https ? 443 : 80;
  rest = rest.substr(0, rest.find('#'));  // a fragment never goes to the server

  const std::size_t authority_end = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, authority_end);
  const std::string_view target =
      authority_end == std::string_view::npos ? std::string_view() : rest.substr(authority_end);
  if (authority.find('@') != std::string_view::npos) {
    return Refused(text, "ユーザー名やパスワードを含むアドレスは使えません");
  }

  std::string_view host;
  std::string_view port;
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return Refused(text, "ホスト名が読めません");
    host = authority.substr(1, close - 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty() && !after.starts_with(':')) return Refused(text, "ホスト名が読めません");
    if (!after.empty()) port = after.substr(1);
    for (char c : host) {
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') {
        return Refused(text, "ホスト名が読めません");
      }
    }
  } else {
    const std::size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    for (char c : host) {
      if (!IsHostCharacter(c)) return Refused(text, "ホスト名に使えない文字があります");
    }
  }
  if (host.empty()) return Refused(text, "ホスト名がありません");
  address.host = std::string(host);

  if (!port.empty()) {
    if (port.size() > 5) return Refused(text, "ポート番号が 1～65535 ではありません");
    int number = 0;
    for (char c : port) {
      if (c < '0' || c > '9') return Refused(text, "ポート番号が 1～65535 ではありません");
      number = number * 10 + (c - '0');
    }
    if (number < 1 || number > 65535) return Refused(text, "ポート番号が 1～65535 ではありません");
    address.port = number;
  }

  if (!target.starts_with('/')) address.target.push_back('/');
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : target) {
    if (c >= 0x80) {
      address.target += '%';
      address.target += kHex[c >> 4];
      address.target += kHex[c & 0x0F];
    } else {
      address.target += static_cast<char>(c);
    }
  }
  return {std::string(text), std::move(address), ""};
}

}  // namespace velmora::app
