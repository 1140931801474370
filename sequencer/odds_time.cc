#include "sequencer/odds_time.h"

#include <algorithm>

namespace velmora::sequencer {
namespace {

std::string TwoDigits(int value) {
  if (value < 0 || value > 99) return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

std::string OddsDueText(const HourMinute& now, std::int32_t lead_minutes) {
  int hour = now.hour;
  int minute = now.minute;
  if (minute < 60 - lead_minutes) {
    minute += lead_minutes;
  } else {
    minute = minute + lead_minutes - 60;
    hour = hour >= 23 ? 0 : hour + 1;
  }
  // At least two digits each, as "%.2d%.2d" writes them (checked on every tick: no printf).
  return TwoDigits(hour) + TwoDigits(minute);
}

std::optional<std::int32_t> RaceAtHand(std::string_view due,
                                       const std::array<std::string, 13>& post_time,
                                       std::int32_t race_count) {
  const std::int32_t last = std::min<std::int32_t>(race_count, 12);
  for (std::int32_t race = 1; race <= last; ++race) {
    if (due <= std::string_view(post_time[static_cast<std::size_t>(race)])) return race;
  }
  return std::nullopt;
}

}  // namespace velmora::sequencer
