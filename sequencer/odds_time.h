#pragma once
// When a race's odds are due: the clock plus the lead, as PAT's four-digit post times
// are written, and the race at hand for that time. Pure functions.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sequencer/clock_text.h"

namespace velmora::sequencer {

// The post time "HHMM" whose odds are due at `now`, `lead_minutes` before it. The hour
// carries when the minutes pass 59, and after 23 it wraps to 0.
std::string OddsDueText(const HourMinute& now, std::int32_t lead_minutes);

// The race at hand for `due`: the first of races 1..race_count whose post time is not
// earlier than `due` (texts compared by their character codes); nullopt when `due` is
// later than every one of them (the day is over). post_time[0] is unused.
std::optional<std::int32_t> RaceAtHand(std::string_view due,
                                       const std::array<std::string, 13>& post_time,
                                       std::int32_t race_count);

}  // namespace velmora::sequencer
