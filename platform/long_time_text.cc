#include "platform/long_time_text.h"

#include <string>

namespace velmora::platform {

bool HourHasLeadingZero(std::string_view picture) {
  bool quoted = false;  // '' inside or outside quotes toggles twice: a literal quote
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    if (c == '\'') {
      quoted = !quoted;
    } else if (!quoted && (c == 'h' || c == 'H')) {
      return i + 1 < picture.size() && picture[i + 1] == c;
    }
  }
  return false;
}

std::string FormatLongTime(const LocalTime& time, bool hour_leading_zero) {
  // Written on every tick of the clock, so without printf.
  const bool in_range = time.hour >= 0 && time.hour < 100 && time.minute >= 0 &&
                        time.minute < 100 && time.second >= 0 && time.second < 100;
  if (!in_range) {
    return std::to_string(time.hour) + ":" + std::to_string(time.minute) + ":" +
           std::to_string(time.second);
  }
  char text[8];
  char* out = text;
  auto two_digits = [&out](int value) {
    *out++ = static_cast<char>('0' + value / 10);
    *out++ = static_cast<char>('0' + value % 10);
  };
  if (hour_leading_zero || time.hour >= 10) {
    two_digits(time.hour);
  } else {
    *out++ = static_cast<char>('0' + time.hour);
  }
  *out++ = ':';
  two_digits(time.minute);
  *out++ = ':';
  two_digits(time.second);
  return std::string(text, out);
}

}  // namespace velmora::platform
