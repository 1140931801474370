#include "platform/win32/win32_clock.h"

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
  SYSTEMTIME system{};
  system.wYear = static_cast<WORD>(time.year);
  system.wMonth = static_cast<WORD>(time.month);
  system.wDay = static_cast<WORD>(time.day);
  system.wHour = static_cast<WORD>(time.hour);
  system.wMinute = static_cast<WORD>(time.minute);
  system.wSecond = static_cast<WORD>(time.second);
  system.wMilliseconds = static_cast<WORD>(time.millisecond);
  // On a 24-hour clock and without a morning or afternoon marker, whatever the format
  // says: the sequencer reads the hour and the minute back from this text.
  wchar_t text[128];
  int length = GetTimeFormatEx(locale, TIME_FORCE24HOURFORMAT | TIME_NOTIMEMARKER, &system, nullptr,
                               text, 128);
  if (length <= 1) return {};
  std::wstring_view shown(text, static_cast<std::size_t>(length - 1));
  // The blank that stood between the marker and the time.
  const std::size_t first = shown.find_first_not_of(L' ');
  if (first == std::wstring_view::npos) return {};
  shown = shown.substr(first, shown.find_last_not_of(L' ') - first + 1);
  return ToUtf8(shown);
}

std::int64_t Win32Clock::MonotonicMs() { return static_cast<std::int64_t>(GetTickCount64()); }

}  // namespace velmora::platform::win32
