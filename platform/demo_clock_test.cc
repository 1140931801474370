#include "platform/demo_clock.h"

#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

TEST(DemoClockTest, ParsesStartRateAndAnchor) {
  struct Case {
    const char* text;
    std::optional<DemoClockSetting> expected;
  };
  const Case cases[] = {
      {"09:30", DemoClockSetting{9 * 3600 + 30 * 60, 1.0, std::nullopt}},
      {"9:30:15@60", DemoClockSetting{9 * 3600 + 30 * 60 + 15, 60.0, std::nullopt}},
      {"23:59@0.5@1700000000000", DemoClockSetting{23 * 3600 + 59 * 60, 0.5, 1700000000000}},
      {"", std::nullopt},
      {"24:00", std::nullopt},
      {"09:60", std::nullopt},
      {"0930", std::nullopt},
      {"09:30@0", std::nullopt},
      {"09:30@-2", std::nullopt},
      {"09:30@fast", std::nullopt},
      {"09:30@60@x", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseDemoClock(c.text), c.expected) << c.text;
  }
}

TEST(DemoClockTest, FormatRoundTripsThroughParse) {
  DemoClockSetting setting{9 * 3600 + 35 * 60 + 7, 60.0, 1765500000123};
  EXPECT_EQ(FormatDemoClock(setting), "09:35:07@60@1765500000123");
  EXPECT_EQ(ParseDemoClock(FormatDemoClock(setting)), setting);
  // Slow and fast rates read back too (no exponent form).
  for (double rate : {0.00001, 0.5, 1.0, 2.5, 600.0, 100000.0}) {
    DemoClockSetting other{8 * 3600, rate, 1};
    EXPECT_EQ(ParseDemoClock(FormatDemoClock(other)), other) << FormatDemoClock(other);
  }
}

TEST(DemoClockTest, RunsAtItsRateFromTheAnchorAndWrapsAtMidnight) {
  DemoClockSetting setting{23 * 3600 + 59 * 60, 60.0, 1'000'000};
  LocalTime real{2026, 12, 13, 4, 5, 6, 7};
  // Two real seconds later at 60x: two demo minutes later, past midnight.
  LocalTime demo = ApplyDemoClock(setting, real, 1'002'000);
  EXPECT_EQ(demo.hour, 0);
  EXPECT_EQ(demo.minute, 1);
  EXPECT_EQ(demo.second, 0);
  EXPECT_EQ(demo.year, 2026);
  EXPECT_EQ(demo.day, 13);
  // Before the anchor the clock stands at its start.
  EXPECT_EQ(ApplyDemoClock(setting, real, 999'000).minute, 59);
}

}  // namespace
}  // namespace velmora::platform
