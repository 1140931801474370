#pragma once
// Reading the time of day back out of the clock panel's text ("9:05:07", "13:40:00").
// The waits of the log-in gate, the odds and the results compare the clock this way.

#include <optional>
#include <string>
#include <string_view>

#include "state/stop.h"

namespace velmora::sequencer {

struct HourMinute {
  int hour = 0;
  int minute = 0;
  friend bool operator==(const HourMinute&, const HourMinute&) = default;
};

// Hour of one or two digits, ':', minute of one or two digits, then ':' or the end.
// If the second character is ':', the hour is the first character and the minute
// starts at the third; otherwise the hour is the first two characters and the minute
// starts at the fourth. The minute has one digit when ':' follows it, else two.
// nullopt when the characters read are not digits (the text is no clock).
std::optional<HourMinute> ReadClockText(std::string_view text);

// The log-in waits until 9:35; from then on the gate stays open until midnight.
bool MorningGateOpen(const HourMinute& time);

// The stop of a run whose clock text cannot be read: every wait of the day compares the
// clock, and an unreadable one would keep them waiting for ever.
state::Stop UnreadableClock(std::string_view clock_text);

}  // namespace velmora::sequencer
