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
  // The user's long time format (GetTimeFormatEx with the user's default locale), on a
  // 24-hour clock and without a morning or afternoon marker.
  std::string LongTimeText(const LocalTime& time) override;
  std::int64_t MonotonicMs() override;

  const std::optional<DemoClockSetting>& demo_clock() const { return demo_clock_; }

 private:
  std::optional<DemoClockSetting> demo_clock_;
};

// The time of day in `locale`'s long time format (nullptr: the user's), on a 24-hour
// clock and without a morning or afternoon marker.
std::string LongTimeTextIn(const wchar_t* locale, const LocalTime& time);

// Milliseconds since 1970-01-01 UTC by the system clock.
std::int64_t UnixMsNow();

}  // namespace velmora::platform::win32
