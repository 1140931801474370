#pragma once
// The time of day from the system, moved by the demo clock when VELMORA_CLOCK is set.

#include <optional>

#include "platform/clock.h"
#include "platform/demo_clock.h"
#include "platform/environment.h"

namespace velmora::platform::win32 {

class Win32Clock : public Clock {
 public:
  // Reads the demo clock from `environment`; a setting without an anchor is pinned to
  // this moment and written back, so that the programs we start share our clock.
  explicit Win32Clock(Environment& environment);

  LocalTime Now() override;
  // The time of day as "H:mm:ss", or "HH:mm:ss" when the user's long time format writes
  // the hour with a leading zero; always ":" and a 24-hour clock, without a marker.
  std::string LongTimeText(const LocalTime& time) override;
  std::int64_t MonotonicMs() override;

  const std::optional<DemoClockSetting>& demo_clock() const { return demo_clock_; }

 private:
  std::optional<DemoClockSetting> demo_clock_;
};

// LongTimeText with the leading-zero choice of `locale`'s long time format
// (LOCALE_NAME_USER_DEFAULT: the user's, with the user's own changes to it). A locale
// that cannot be read gives no leading zero.
std::string LongTimeTextIn(const wchar_t* locale, const LocalTime& time);

// Milliseconds since 1970-01-01 UTC by the system clock.
std::int64_t UnixMsNow();

}  // namespace velmora::platform::win32
