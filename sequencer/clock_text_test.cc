#include "sequencer/clock_text.h"

#include <gtest/gtest.h>

namespace velmora::sequencer {
namespace {

TEST(ClockTextTest, ReadsHourAndMinuteAndOpensTheGateAt935) {
  struct Case {
    const char* text;
    std::optional<HourMinute> time;
    bool gate_open;
  };
  const Case cases[] = {
      {"9:35:00", HourMinute{9, 35}, true},
      {"9:34:59", HourMinute{9, 34}, false},
      {"10:05:00", HourMinute{10, 5}, true},
      {"9:5:00", HourMinute{9, 5}, false},  // one-digit minute
      {"10:5:00", HourMinute{10, 5}, true},
      {"8:00:00", HourMinute{8, 0}, false},
      {"0:10:00", HourMinute{0, 10}, false},
      {"23:59:59", HourMinute{23, 59}, true},
      {"12:00", HourMinute{12, 0}, true},  // no seconds
      {"9:35", HourMinute{9, 35}, true},
      {"", std::nullopt, false},
      {"9", std::nullopt, false},
      {"午前 9:35:00", std::nullopt, false},  // not the time alone
      {"ab:cd:ef", std::nullopt, false},
  };
  for (const Case& c : cases) {
    const std::optional<HourMinute> time = ReadClockText(c.text);
    EXPECT_EQ(time, c.time) << c.text;
    EXPECT_EQ(time && MorningGateOpen(*time), c.gate_open) << c.text;
  }
}

}  // namespace
}  // namespace velmora::sequencer
