#include "sequencer/clock_text.h"

namespace velmora::sequencer {
namespace {

// The digits of text[first, first + count), nullopt if any is missing or no digit.
std::optional<int> Digits(std::string_view text, std::size_t first, std::size_t count) {
  if (first + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = first; i < first + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<HourMinute> ReadClockText(std::string_view text) {
  const bool short_hour = text.size() > 1 && text[1] == ':';
  const std::size_t hour_digits = short_hour ? 1 : 2;
  const std::size_t minute_start = hour_digits + 1;
  if (!short_hour && (text.size() < 3 || text[2] != ':')) return std::nullopt;
  const bool short_minute = text.size() > minute_start + 1 && text[minute_start + 1] == ':';
  const std::optional<int> hour = Digits(text, 0, hour_digits);
  const std::optional<int> minute = Digits(text, minute_start, short_minute ? 1 : 2);
  if (!hour || !minute) return std::nullopt;
  return HourMinute{*hour, *minute};
}

bool MorningGateOpen(const HourMinute& time) {
  return time.hour > 9 || (time.hour == 9 && time.minute >= 35);
}

state::Stop UnreadableClock(std::string_view clock_text) {
  return state::Stop(state::StopId::kUnreadableClock, {std::string(clock_text)});
}

}  // namespace velmora::sequencer
