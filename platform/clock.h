#pragma once
// The time of day as the program sees it (real, or the demo clock's), and the
// user's long time format.

#include <cstdint>
#include <string>

namespace velmora::platform {

struct LocalTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Local date and time of day (demo-clock adjusted when the demo clock is set).
  virtual LocalTime Now() = 0;
  // The time of day alone as "H:mm:ss" on a 24-hour clock ("9:05:07", "13:40:00"), with
  // a leading zero on the hour when the user's long time format has one; the separator
  // is ":" whatever the locale's, since the sequencer reads the text back around it.
  virtual std::string LongTimeText(const LocalTime& time) = 0;
  // Milliseconds on a monotonic clock, for measuring waits; not the time of day.
  virtual std::int64_t MonotonicMs() = 0;
};

}  // namespace velmora::platform
