#include "platform/long_time_text.h"

#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

TEST(LongTimeTextTest, TheHourKeepsTheLocalesLeadingZeroAndTheSeparatorIsAlwaysAColon) {
  struct Case {
    const char* picture;
    bool leading_zero;
  };
  const Case cases[] = {
      {"H:mm:ss", false},     // ja-JP
      {"HH:mm:ss", true},     // de-DE
      {"H.mm.ss", false},     // fi-FI
      {"HH.mm.ss", true},     // da-DK
      {"h:mm:ss tt", false},  // en-US: a 12-hour picture still decides the zero
      {"tt hh:mm:ss", true},  // the marker in front
      {"HH' h 'mm", true},    // quoted text around the fields
      {"'h'H:mm:ss", false},  // an h inside quotes is text, not the hour
      {"'h''h'HH:mm", true},  // a doubled quote inside quoted text
      {"mm:ss", false},       // no hour at all
      {"", false},           {"H", false}, {"HH", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HourHasLeadingZero(c.picture), c.leading_zero) << c.picture;
  }
}

TEST(LongTimeTextTest, WritesTheTimeAloneOnATwentyFourHourClock) {
  struct Case {
    LocalTime time;
    bool leading_zero;
    const char* text;
  };
  const Case cases[] = {
      {{2026, 12, 13, 9, 5, 7, 0}, false, "9:05:07"},
      {{2026, 12, 13, 9, 5, 7, 0}, true, "09:05:07"},
      {{2026, 12, 13, 13, 40, 0, 0}, false, "13:40:00"},
      {{2026, 12, 13, 13, 40, 0, 0}, true, "13:40:00"},
      {{2026, 12, 13, 0, 0, 59, 999}, false, "0:00:59"},  // milliseconds never round up
      {{2026, 12, 13, 0, 0, 59, 999}, true, "00:00:59"},
      {{2026, 12, 13, 23, 59, 59, 0}, false, "23:59:59"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatLongTime(c.time, c.leading_zero), c.text) << c.text;
  }
}

}  // namespace
}  // namespace velmora::platform
