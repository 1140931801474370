#include "platform/win32/win32_clock.h"

#include <gtest/gtest.h>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_environment.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {
namespace {

// Puts VELMORA_CLOCK back as it was when the test ends.
class DemoClockVariable {
 public:
  explicit DemoClockVariable(Environment& environment)
      : environment_(environment), saved_(environment.Get(kDemoClockVariable)) {}
  ~DemoClockVariable() {
    SetEnvironmentVariableW(L"VELMORA_CLOCK", nullptr);
    if (saved_) environment_.Set(kDemoClockVariable, *saved_);
  }

 private:
  Environment& environment_;
  std::optional<std::string> saved_;
};

TEST(Win32ClockTest, LongTimeFormatOfAJapaneseUser) {
  wchar_t locale[LOCALE_NAME_MAX_LENGTH] = L"";
  GetUserDefaultLocaleName(locale, LOCALE_NAME_MAX_LENGTH);
  if (std::wstring_view(locale) != L"ja-JP") {
    GTEST_SKIP() << "the user's locale is not ja-JP; run with LANG=ja_JP.UTF-8";
  }
  Win32Environment environment;
  DemoClockVariable keep(environment);
  Win32Clock clock(environment);
  EXPECT_EQ(clock.LongTimeText(LocalTime{2026, 12, 13, 9, 5, 7, 0}), "9:05:07");
  EXPECT_EQ(clock.LongTimeText(LocalTime{2026, 12, 13, 13, 40, 0, 0}), "13:40:00");
  EXPECT_EQ(clock.LongTimeText(LocalTime{2026, 12, 13, 0, 0, 59, 999}), "0:00:59");
}

// The sequencer reads the hour back from the clock text, so a locale whose long time
// format has a 12-hour clock and a morning or afternoon marker still gives the 24-hour
// time alone, in that locale's own form otherwise.
TEST(Win32ClockTest, ATwelveHourLocaleStillGivesTheTwentyFourHourTimeAlone) {
  for (const wchar_t* locale : {L"en-US", L"ja-JP"}) {
    SCOPED_TRACE(ToUtf8(locale));
    EXPECT_EQ(LongTimeTextIn(locale, LocalTime{2026, 12, 13, 9, 5, 7, 0}), "9:05:07");
    EXPECT_EQ(LongTimeTextIn(locale, LocalTime{2026, 12, 13, 13, 40, 0, 0}), "13:40:00");
    EXPECT_EQ(LongTimeTextIn(locale, LocalTime{2026, 12, 13, 0, 10, 0, 0}), "0:10:00");
  }
}

TEST(Win32ClockTest, PinsAnUnanchoredDemoClockForTheProgramsWeStart) {
  Win32Environment environment;
  DemoClockVariable keep(environment);
  ASSERT_TRUE(environment.Set(kDemoClockVariable, "09:30@60"));
  std::int64_t before = UnixMsNow();
  Win32Clock clock(environment);
  std::int64_t after = UnixMsNow();
  // Written back with its anchor into the environment that child processes inherit.
  std::optional<DemoClockSetting> pinned =
      ParseDemoClock(environment.Get(kDemoClockVariable).value_or(""));
  ASSERT_TRUE(pinned && pinned->anchor_unix_ms);
  EXPECT_GE(*pinned->anchor_unix_ms, before);
  EXPECT_LE(*pinned->anchor_unix_ms, after);
  EXPECT_EQ(pinned->start_seconds, 9 * 3600 + 30 * 60);
  EXPECT_EQ(pinned->rate, 60.0);
  LocalTime now = clock.Now();
  EXPECT_EQ(now.hour, 9);
  EXPECT_GE(now.minute, 30);
  EXPECT_LE(now.minute, 32);  // 60x: a real second is a demo minute
  SYSTEMTIME real;
  GetLocalTime(&real);
  EXPECT_EQ(now.day, real.wDay);

  // An anchored clock is shared as it is, never moved.
  Win32Clock second(environment);
  EXPECT_EQ(second.demo_clock(), pinned);
}

TEST(Win32ClockTest, WithoutADemoClockTheTimeIsTheSystems) {
  Win32Environment environment;
  DemoClockVariable keep(environment);
  SetEnvironmentVariableW(L"VELMORA_CLOCK", nullptr);
  Win32Clock clock(environment);
  EXPECT_EQ(clock.demo_clock(), std::nullopt);
  EXPECT_EQ(environment.Get(kDemoClockVariable), std::nullopt);
  SYSTEMTIME real;
  GetLocalTime(&real);
  LocalTime now = clock.Now();
  EXPECT_EQ(now.year, real.wYear);
  EXPECT_LE(std::abs((now.hour * 60 + now.minute) - (real.wHour * 60 + real.wMinute)), 1);
  std::int64_t start = clock.MonotonicMs();
  EXPECT_GE(clock.MonotonicMs(), start);
}

TEST(Win32EnvironmentTest, TellsMissingFromEmpty) {
  Win32Environment environment;
  SetEnvironmentVariableW(L"VELMORA_TEST_VARIABLE", nullptr);
  EXPECT_EQ(environment.Get("VELMORA_TEST_VARIABLE"), std::nullopt);
  ASSERT_TRUE(environment.Set("VELMORA_TEST_VARIABLE", ""));
  EXPECT_EQ(environment.Get("VELMORA_TEST_VARIABLE"), "");
  std::string long_value(1000, 'x');
  ASSERT_TRUE(environment.Set("VELMORA_TEST_VARIABLE", long_value + "時"));
  EXPECT_EQ(environment.Get("VELMORA_TEST_VARIABLE"), long_value + "時");
  SetEnvironmentVariableW(L"VELMORA_TEST_VARIABLE", nullptr);
}

}  // namespace
}  // namespace velmora::platform::win32
