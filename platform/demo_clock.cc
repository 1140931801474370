#include "platform/demo_clock.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace velmora::platform {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<long long> ParseInteger(std::string_view text) {
  long long value = 0;
  if (text.empty()) return std::nullopt;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseRate(std::string_view text) {
  // from_chars for double is not available everywhere; parse digits[.digits] by hand.
  std::size_t dot = text.find('.');
  auto whole = ParseInteger(text.substr(0, dot));
  if (!whole || *whole < 0) return std::nullopt;
  double value = static_cast<double>(*whole);
  if (dot != std::string_view::npos) {
    std::string_view fraction = text.substr(dot + 1);
    auto digits = ParseInteger(fraction);
    if (!digits || *digits < 0) return std::nullopt;
    value += static_cast<double>(*digits) / std::pow(10.0, static_cast<double>(fraction.size()));
  }
  if (value <= 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<DemoClockSetting> ParseDemoClock(std::string_view text) {
  std::vector<std::string_view> parts = Split(text, '@');
  if (parts.empty() || parts.size() > 3) return std::nullopt;
  std::vector<std::string_view> clock = Split(parts[0], ':');
  if (clock.size() < 2 || clock.size() > 3) return std::nullopt;
  int limits[3] = {23, 59, 59};
  int fields[3] = {0, 0, 0};
  for (std::size_t i = 0; i < clock.size(); ++i) {
    auto value = ParseInteger(clock[i]);
    if (!value || *value < 0 || *value > limits[i] || clock[i].size() > 2) return std::nullopt;
    fields[i] = static_cast<int>(*value);
  }
  DemoClockSetting setting;
  setting.start_seconds = fields[0] * 3600 + fields[1] * 60 + fields[2];
  if (parts.size() >= 2) {
    auto rate = ParseRate(parts[1]);
    if (!rate) return std::nullopt;
    setting.rate = *rate;
  }
  if (parts.size() == 3) {
    auto anchor = ParseInteger(parts[2]);
    if (!anchor || *anchor < 0) return std::nullopt;
    setting.anchor_unix_ms = *anchor;
  }
  return setting;
}

std::string FormatDemoClock(const DemoClockSetting& setting) {
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", setting.start_seconds / 3600,
                setting.start_seconds / 60 % 60, setting.start_seconds % 60);
  // Plain decimals, never an exponent: the text must read back.
  char rate[64];
  std::snprintf(rate, sizeof rate, "%.6f", setting.rate);
  std::string rate_text = rate;
  rate_text.erase(rate_text.find_last_not_of('0') + 1);
  if (rate_text.back() == '.') rate_text.pop_back();
  std::string text = std::string(clock) + "@" + rate_text;
  if (setting.anchor_unix_ms) text += "@" + std::to_string(*setting.anchor_unix_ms);
  return text;
}

LocalTime ApplyDemoClock(const DemoClockSetting& setting, const LocalTime& real,
                         std::int64_t now_unix_ms) {
  std::int64_t elapsed_ms = now_unix_ms - setting.anchor_unix_ms.value_or(now_unix_ms);
  if (elapsed_ms < 0) elapsed_ms = 0;
  auto demo_ms = static_cast<std::int64_t>(static_cast<double>(elapsed_ms) * setting.rate) +
                 static_cast<std::int64_t>(setting.start_seconds) * 1000;
  demo_ms %= static_cast<std::int64_t>(kSecondsPerDay) * 1000;
  LocalTime time = real;
  time.hour = static_cast<int>(demo_ms / 3'600'000);
  time.minute = static_cast<int>(demo_ms / 60'000 % 60);
  time.second = static_cast<int>(demo_ms / 1000 % 60);
  time.millisecond = static_cast<int>(demo_ms % 1000);
  return time;
}

}  // namespace velmora::platform
