#pragma once
// When a race's odds and its result are due: the clock plus the lead, or minus fifteen
// minutes, as PAT's four-digit post times are written, and the race each time names.
// Pure functions.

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

// The post time "HHMM" whose confirmed result is due at `now`: fifteen minutes earlier,
// the hour borrowed below 15 minutes and wrapping from 0 to 23.
std::string ResultDueText(const HourMinute& now);

// What the result wait finds for `due`. With a race bought (`bought_race` 1 to the last
// race), only that race's result is waited for: it is due from the minute fifteen minutes
// after its post time on, so that a ticket is never judged by another race's result and
// a purchase finished late is still judged. Without one: the race whose post time equals
// `due` (its result is due), the end of the day (`due` later than the last race's post
// time), or neither (wait).
struct ResultWait {
  enum class Kind { kWait, kResultDue, kDayOver };
  Kind kind = Kind::kWait;
  std::int32_t race = 0;  // kResultDue: the race
  friend bool operator==(const ResultWait&, const ResultWait&) = default;
};
ResultWait FindResultDue(std::string_view due, const std::array<std::string, 13>& post_time,
                         std::int32_t race_count, std::int32_t bought_race = 0);

}  // namespace velmora::sequencer
