#pragma once
// The clock's text: the time of day as the main window shows it and the sequencer
// reads it back. Only the hour's leading zero is left to the user's locale; the rest is
// fixed, since the reader splits the text at ":".

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace velmora::platform {

// Whether the time format picture `picture` ("H:mm:ss", "HH.mm.ss", "tt h:mm:ss",
// "HH' h 'mm") writes the hour with a leading zero: true when its first hour field
// ("h" or "H", outside quoted text) is doubled. A picture without an hour field gives
// false.
bool HourHasLeadingZero(std::string_view picture);

// "9:05:07" (or "09:05:07" with `hour_leading_zero`): the hour on a 24-hour clock, ":",
// two-digit minutes, ":", two-digit seconds; nothing before or after.
std::string FormatLongTime(const LocalTime& time, bool hour_leading_zero);

}  // namespace velmora::platform
