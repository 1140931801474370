#include "sequencer/odds_time.h"

#include <gtest/gtest.h>

namespace velmora::sequencer {
namespace {

TEST(OddsTimeTest, TheLeadIsAddedWithTheHourCarried) {
  struct Case {
    const char* clock;
    std::int32_t lead;
    const char* due;
  };
  const Case cases[] = {
      {"10:25:30", 6, "1031"}, {"10:29:00", 6, "1035"},
      {"9:55:00", 6, "1001"},                            // carries into the next hour
      {"9:53:59", 6, "0959"},                            // one minute short of the carry
      {"9:54:00", 6, "1000"},  {"23:58:00", 6, "0004"},  // past midnight the hour wraps to 0
      {"0:10:00", 3, "0013"},  {"9:5:00", 9, "0914"},    // a one-digit minute
      {"13:51:00", 9, "1400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    const std::optional<HourMinute> now = ReadClockText(c.clock);
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(OddsDueText(*now, c.lead), c.due);
  }
}

TEST(OddsTimeTest, TheRaceAtHandIsTheFirstWhosePostTimeIsNotEarlier) {
  std::array<std::string, 13> posts;
  posts[1] = "1005";
  posts[2] = "1035";
  posts[3] = "1105";
  struct Case {
    const char* due;
    std::optional<std::int32_t> race;
  };
  const Case cases[] = {
      {"1031", 2},                          // 10:25:30 with a lead of 6
      {"1001", 1},                          // 9:55 with a lead of 6
      {"0004", 1},                          // 23:58: not later than any post time
      {"1005", 1},                          // in race 1's own minute
      {"1006", 2},                          // race 1's minute has passed
      {"1105", 3}, {"1106", std::nullopt},  // after the last race: the day is over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.due);
    EXPECT_EQ(RaceAtHand(c.due, posts, 3), c.race);
  }
  // Races past the race count are not looked at, nor is a count beyond 12.
  EXPECT_EQ(RaceAtHand("1106", posts, 2), std::nullopt);
  EXPECT_EQ(RaceAtHand("1031", posts, 13), 2);
}

}  // namespace
}  // namespace velmora::sequencer
