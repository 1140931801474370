#include "app/settings/sandbox_settings.h"

#include <cctype>
#include <vector>

namespace velmora::app {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                           text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return text;
}

bool IsAccountKey(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string key = Lower(Trimmed(line.substr(0, equals)));
  return key == "pat98_id" || key == "pat98_pw" || key == "pat98_dir";
}

// "[通知]" in code page 932, as the settings file holds it.
constexpr std::string_view kNotificationSection = "[\x92\xCA\x92\x6D]";

}  // namespace

std::string SandboxSettings(std::string_view settings, std::string_view subscriber,
                            std::string_view pin, std::string_view pat_dir) {
  const std::string ours = "Pat98_ID=" + std::string(subscriber) +
                           "\r\nPat98_PW=" + std::string(pin) +
                           "\r\nPat98_Dir=" + std::string(pat_dir) + "\r\n";
  std::string out;
  bool in_option = false;
  bool in_notification = false;
  bool option_seen = false;
  std::size_t start = 0;
  while (start < settings.size()) {
    std::size_t end = settings.find('\n', start);
    end = end == std::string_view::npos ? settings.size() : end + 1;
    const std::string_view line = settings.substr(start, end - start);
    start = end;
    const std::string_view text = Trimmed(line);
    if (text.starts_with('[')) {
      in_option = Lower(text) == "[option]";
      in_notification = text == kNotificationSection;
      if (in_notification) continue;
      out += line;
      if (!line.ends_with('\n')) out += "\r\n";
      if (in_option && !option_seen) out += ours;
      option_seen = option_seen || in_option;
      continue;
    }
    if (in_notification || (in_option && IsAccountKey(text))) continue;
    out += line;
  }
  if (!option_seen) {
    if (!out.empty() && !out.ends_with('\n')) out += "\r\n";
    out = "[Option]\r\n" + ours + out;
  }
  return out;
}

}  // namespace velmora::app
