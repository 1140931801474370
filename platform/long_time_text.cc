#include "platform/long_time_text.h"

#include <cstdio>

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
  char text[32];
  std::snprintf(text, sizeof text, hour_leading_zero ? "%02d:%02d:%02d" : "%d:%02d:%02d", time.hour,
                time.minute, time.second);
  return text;
}

}  // namespace velmora::platform
