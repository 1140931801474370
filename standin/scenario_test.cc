#include "standin/scenario.h"

#include <gtest/gtest.h>

#include "standin/scenario_parser.h"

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
    std::string error = "left over";
    EXPECT_FALSE(ParseTimeSpec(bad, &error)) << bad;
    EXPECT_EQ(error, "") << bad;  // the wrong form: the caller says what form it takes
  }
  // A day or more is refused as such, also where the number would overflow an int.
  EXPECT_EQ(ParseTimeSpec("+23h59m59s"), (TimeSpec{true, kSecondsPerDay - 1}));
  for (const char* too_long :
       {"+24h", "+23h60m", "+86400s", "+1234567h", "+9999999m", "+1h1234567s"}) {
    std::string error;
    EXPECT_FALSE(ParseTimeSpec(too_long, &error)) << too_long;
    EXPECT_EQ(error, "a relative time must stay under 24 hours") << too_long;
  }
}

TEST(ScenarioTest, PostTimesMustStillRiseOnceResolved) {
  // 東京's races every 30 minutes from 10 minutes after the start (race 12 at +5h40m);
  // in the mixed day race 5 is written at 12:00.
  const std::string relative =
      "date 2026-04-12\nmeeting 東京\nfill races=12 seed=1 first-post=+10m\n";
  const std::string mixed = relative + "race 5 post=12:00\nhorse 1 A B\n";
  struct Case {
    const std::string& day;
    int start_hour, start_minute;
    const char* error;
    bool resolved_refused;  // whether the day, once resolved, still shows the fault
  };
  const Case cases[] = {
      {mixed, 10, 0, "", false},
      {mixed, 9, 0, "東京 race 6 goes at 11:40, not after race 5 at 12:00", true},
      {mixed, 11, 0, "東京 race 5 goes at 12:00, not after race 4 at 12:40", true},
      {relative, 18, 19, "", false},
      {relative, 18, 20, "東京 race 12 would go at 00:00, past midnight, when started at 18:20",
       true},
      // Wrapped whole, the day looks like an early morning's: only the start tells.
      {relative, 23, 50, "東京 race 1 would go at 00:00, past midnight, when started at 23:50",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start_hour) + ":" + std::to_string(c.start_minute));
    ScenarioParseResult parsed = ParseScenario(c.day);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    int start = c.start_hour * 3600 + c.start_minute * 60;
    EXPECT_EQ(PostTimeOrderError(*parsed.scenario, start), c.error);
    Scenario resolved = *parsed.scenario;
    Resolve(resolved, start);
    EXPECT_EQ(PostTimeOrderError(resolved, 0).empty(), !c.resolved_refused);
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
