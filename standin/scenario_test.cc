#include "standin/scenario.h"

#include <gtest/gtest.h>

namespace velmora::standin {
namespace {

TEST(ScenarioTest, TimeSpecsParseAndFormat) {
  struct Case {
    const char* text;
    bool relative;
    int seconds;
    const char* formatted;
  };
  const Case cases[] = {
      {"10:05", false, 36300, "10:05"},
      {"9:40", false, 34800, "09:40"},
      {"10:05:30", false, 36330, "10:05:30"},
      {"+25m", true, 1500, "+25m"},
      {"+90s", true, 90, "+90s"},
      {"+1h30m", true, 5400, "+1h30m"},
      {"+0s", true, 0, "+0m"},
      {"+72m", true, 4320, "+1h12m"},
  };
  for (const Case& c : cases) {
    std::optional<TimeSpec> time = ParseTimeSpec(c.text);
    ASSERT_TRUE(time) << c.text;
    EXPECT_EQ(*time, (TimeSpec{c.relative, c.seconds})) << c.text;
    EXPECT_EQ(FormatTimeSpec(*time), c.formatted);
    EXPECT_EQ(ParseTimeSpec(FormatTimeSpec(*time)), time);
  }
  for (const char* bad :
       {"", "10", "24:00", "10:60", "10:5", "+", "+5", "+5x", "+30m1h", "-5m", "10:05:30:00"}) {
    EXPECT_FALSE(ParseTimeSpec(bad)) << bad;
  }
}

TEST(ScenarioTest, ResolveTurnsRelativeTimesIntoTimesOfDay) {
  Scenario scenario;
  Race race;
  race.post_time = {.relative = true, .seconds = 12 * 60};
  race.odds = {{{.relative = true, .seconds = 0}, {}}, {{.relative = false, .seconds = 36000}, {}}};
  Meeting meeting;
  meeting.races = {race};
  race.post_time = {.relative = true, .seconds = 30 * 60};
  meeting.races.push_back(race);
  scenario.meetings = {meeting};

  Scenario demo = scenario;
  Resolve(demo, 9 * 3600 + 30 * 60);  // the demo clock's 09:30
  EXPECT_EQ(HhMmText(demo.meetings[0].races[0].post_time.seconds), "0942");
  EXPECT_FALSE(demo.meetings[0].races[0].post_time.relative);
  EXPECT_EQ(HhMmText(demo.meetings[0].races[1].post_time.seconds), "1000");
  EXPECT_EQ(demo.meetings[0].races[0].odds[0].at, (TimeSpec{false, 34200}));
  EXPECT_EQ(demo.meetings[0].races[0].odds[1].at, (TimeSpec{false, 36000}));  // kept

  Resolve(scenario, 23 * 3600 + 50 * 60);  // wraps at midnight
  EXPECT_EQ(HhMmText(scenario.meetings[0].races[1].post_time.seconds), "0020");
}

TEST(ScenarioTest, OddsAtPicksTheSnapshotInForce) {
  Race race;
  EXPECT_EQ(OddsAt(race, 0), nullptr);
  race.odds = {{{false, 1000}, {50}}, {{false, 2000}, {40}}};
  EXPECT_EQ(*OddsAt(race, 500), std::vector<int>{50});  // before the first: the first
  EXPECT_EQ(*OddsAt(race, 1999), std::vector<int>{50});
  EXPECT_EQ(*OddsAt(race, 2000), std::vector<int>{40});
}

}  // namespace
}  // namespace velmora::standin
