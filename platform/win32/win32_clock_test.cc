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

// Puts the user's own long time format back as it was when the test ends.
class UserTimeFormat {
 public:
  UserTimeFormat() {
    wchar_t picture[128] = L"";
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STIMEFORMAT, picture, 128);
    saved_ = picture;
  }
  ~UserTimeFormat() { Set(saved_.c_str()); }
  bool Set(const wchar_t* picture) {
    return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, picture) != FALSE;
  }

 private:
  std::wstring saved_;
};

// The locale's own time separator, for the failure message.
std::string SeparatorOf(const wchar_t* locale) {
  wchar_t separator[16] = L"";
  GetLocaleInfoEx(locale, LOCALE_STIME, separator, 16);
  return ToUtf8(separator);
}

TEST(Win32ClockTest, AJapaneseUsersClockEvenWithAFormatOfTheirOwn) {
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

  // A user who changed the separator (and the hour's zero) in the regional settings.
  UserTimeFormat user;
  struct Case {
    const wchar_t* picture;
    const char* text;
  };
  const Case cases[] = {
      {L"H.mm.ss", "9:35:00"},
      {L"HH.mm.ss", "09:35:00"},
      {L"tt hh:mm:ss", "09:35:00"},
      {L"H:mm:ss", "9:35:00"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(user.Set(c.picture));
    EXPECT_EQ(clock.LongTimeText(LocalTime{2026, 12, 13, 9, 35, 0, 0}), c.text)
        << ToUtf8(c.picture);
  }
}

// The sequencer reads the hour and the minute back from the clock text around ":", so
// whatever the locale's separator and clock, the text is the 24-hour time alone with
// ":"; only the hour's leading zero is the locale's.
TEST(Win32ClockTest, EveryLocaleGivesTheTwentyFourHourTimeWithColons) {
  struct Case {
    const wchar_t* locale;
    bool leading_zero;
  };
  const Case cases[] = {
      {L"ja-JP", false}, {L"fi-FI", false},  // "9.05.07" in its own format
      {L"da-DK", true},                      // "09.05.07"
      {L"fr-CA", true},                      // "09 h 05 min 07 s"
      {L"it-IT", true},  {L"en-US", false},  // "9:05:07 AM"
      {L"ko-KR", false},                     // the marker in front
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.locale) + ", whose own separator is \"" + SeparatorOf(c.locale) + "\"");
    const char* zero = c.leading_zero ? "0" : "";
    EXPECT_EQ(LongTimeTextIn(c.locale, LocalTime{2026, 12, 13, 9, 5, 7, 0}),
              std::string(zero) + "9:05:07");
    EXPECT_EQ(LongTimeTextIn(c.locale, LocalTime{2026, 12, 13, 13, 40, 0, 0}), "13:40:00");
    EXPECT_EQ(LongTimeTextIn(c.locale, LocalTime{2026, 12, 13, 0, 10, 0, 0}),
              std::string(zero) + "0:10:00");
  }
  // A locale the system does not know: no leading zero, still the time alone.
  EXPECT_EQ(LongTimeTextIn(L"xx-NOWHERE", LocalTime{2026, 12, 13, 9, 5, 7, 0}), "9:05:07");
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
