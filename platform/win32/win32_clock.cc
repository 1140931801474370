#include "platform/win32/win32_clock.h"

#include "platform/long_time_text.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {

std::int64_t UnixMsNow() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER ticks;  // 100 ns since 1601-01-01
  ticks.LowPart = now.dwLowDateTime;
  ticks.HighPart = now.dwHighDateTime;
  constexpr std::uint64_t kUnixEpochTicks = 116444736000000000ULL;
  return static_cast<std::int64_t>((ticks.QuadPart - kUnixEpochTicks) / 10000);
}

Win32Clock::Win32Clock(Environment& environment) {
  std::optional<std::string> text = environment.Get(kDemoClockVariable);
  if (!text) return;
  demo_clock_ = ParseDemoClock(*text);
  if (demo_clock_ && !demo_clock_->anchor_unix_ms) {
    demo_clock_->anchor_unix_ms = UnixMsNow();
    environment.Set(kDemoClockVariable, FormatDemoClock(*demo_clock_));
  }
}

LocalTime Win32Clock::Now() {
  std::int64_t unix_ms = UnixMsNow();
  SYSTEMTIME now;
  GetLocalTime(&now);
  LocalTime real{now.wYear,   now.wMonth,  now.wDay,         now.wHour,
                 now.wMinute, now.wSecond, now.wMilliseconds};
  if (!demo_clock_) return real;
  return ApplyDemoClock(*demo_clock_, real, unix_ms);
}

std::string Win32Clock::LongTimeText(const LocalTime& time) {
  return LongTimeTextIn(LOCALE_NAME_USER_DEFAULT, time);
}

std::string LongTimeTextIn(const wchar_t* locale, const LocalTime& time) {
  // Only the hour's leading zero comes from the locale: the sequencer reads the hour and
  // the minute back from this text around ":", so a locale's own separator ("9.35.00"),
  // its 12-hour clock and its morning or afternoon marker are left out.
  wchar_t picture[128] = L"";
  const int length = GetLocaleInfoEx(locale, LOCALE_STIMEFORMAT, picture, 128);
  const std::wstring_view shown(picture, length > 0 ? static_cast<std::size_t>(length - 1) : 0);
  return FormatLongTime(time, HourHasLeadingZero(ToUtf8(shown)));
}

std::int64_t Win32Clock::MonotonicMs() { return static_cast<std::int64_t>(GetTickCount64()); }

}  // namespace velmora::platform::win32
