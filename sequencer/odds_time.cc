#include "sequencer/odds_time.h"

#include <algorithm>
#include <cstdio>

namespace velmora::sequencer {

std::string OddsDueText(const HourMinute& now, std::int32_t lead_minutes) {
  int hour = now.hour;
  int minute = now.minute;
  if (minute < 60 - lead_minutes) {
    minute += lead_minutes;
  } else {
    minute = minute + lead_minutes - 60;
    hour = hour >= 23 ? 0 : hour + 1;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.2d%.2d", hour, minute);
  return text;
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
