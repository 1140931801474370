#pragma once
// The demo clock: an environment variable that moves the program's time of day, so
// that a racing day can be shown or tested in minutes. It changes only where the time
// of day comes from.
//
//   VELMORA_CLOCK=HH:MM[:SS][@RATE]        e.g. "09:30@60": 09:30:00 at 60x real speed
//
// The first program that reads the variable pins the moment it started by rewriting
// it as "HH:MM:SS@RATE@UNIXMS" in its own environment; the programs it starts inherit
// that form and so share one clock.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace velmora::platform {

inline constexpr std::string_view kDemoClockVariable = "VELMORA_CLOCK";

struct DemoClockSetting {
  int start_seconds = 0;                       // time of day at the anchor, seconds after midnight
  double rate = 1.0;                           // demo seconds per real second, > 0
  std::optional<std::int64_t> anchor_unix_ms;  // real moment at which the demo clock read start
  friend bool operator==(const DemoClockSetting&, const DemoClockSetting&) = default;
};

// nullopt for an empty or malformed text (the real clock is then used).
std::optional<DemoClockSetting> ParseDemoClock(std::string_view text);
std::string FormatDemoClock(const DemoClockSetting& setting);

// The demo time of day for the real moment `now_unix_ms`; the date is the real one
// (`real`), the time of day wraps at midnight. Requires an anchor.
LocalTime ApplyDemoClock(const DemoClockSetting& setting, const LocalTime& real,
                         std::int64_t now_unix_ms);

}  // namespace velmora::platform
