#include "standin/scenario_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "standin/pat_files.h"
#include "standin/scenario_parser.h"
#include "standin/scenario_writer.h"

namespace velmora::standin {
namespace {

GeneratorOptions Options(std::uint64_t seed, std::optional<TimeSpec> first_post = std::nullopt,
                         int meetings = 0) {
  GeneratorOptions options;
  options.seed = seed;
  options.first_post = first_post;
  options.meetings = meetings;
  return options;
}

TEST(ScenarioGeneratorTest, SameSeedSameDay) {
  EXPECT_EQ(GenerateScenario(Options(42)), GenerateScenario(Options(42)));
  EXPECT_NE(GenerateScenario(Options(42)), GenerateScenario(Options(43)));
}

// One day pinned value by value: a change in the order of the draws (a compiler that
// evaluates an expression's operands in another order, a draw moved) shows here. Riders
// and the main race's title each take two draws; the finishing order and the odds come
// from the floating-point draws.
TEST(ScenarioGeneratorTest, OneSeedGivesThisDay) {
  Scenario s = GenerateScenario(Options(2026, TimeSpec{false, 10 * 3600}, 2));
  EXPECT_EQ(s.year * 10000 + s.month * 100 + s.day, 20260613);
  ASSERT_EQ(s.meetings.size(), 2u);
  const Meeting& tokyo = s.meetings[0];
  EXPECT_EQ(tokyo.course_code, 5);
  EXPECT_EQ(tokyo.kai * 10 + tokyo.nichi, 33);
  const Race& first = tokyo.races[0];
  EXPECT_EQ(first.distance_m, 2100);
  EXPECT_EQ(first.horses[1], (Horse{2, "ロマンハヤテ", "原典弘", false}));
  EXPECT_TRUE(first.horses[12].scratched);
  EXPECT_EQ(first.odds[0].win_odds_tenths[0], 42);
  EXPECT_EQ(first.finish_order, (std::vector<int>{15, 6, 1, 10, 3, 12, 8, 14, 2, 9, 4, 11, 5, 7}));
  EXPECT_EQ(first.race_time, "2.16.0");
  EXPECT_EQ(first.win_payout_yen, 580);
  EXPECT_EQ(tokyo.races[10].title2, "若葉Ｓ");
  EXPECT_EQ(s.meetings[1].course_code, 9);
  EXPECT_EQ(s.meetings[1].races[10].title2, "紫苑ステークス");
}

// Whatever the seed, the meeting count and the start, the parser takes the day back as it
// was made: the generator makes no day that PAT could not produce.
TEST(ScenarioGeneratorTest, EveryDayParsesBack) {
  const std::optional<TimeSpec> starts[] = {std::nullopt, TimeSpec{false, 0},
                                            TimeSpec{false, kLatestGeneratedFirstPost}};
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    for (int meetings = 0; meetings <= 3; ++meetings) {
      Scenario day = GenerateScenario(Options(seed, starts[seed % 3], meetings));
      ScenarioParseResult parsed = ParseScenario(FormatScenario(day));
      ASSERT_TRUE(parsed.ok()) << "seed " << seed << ", " << meetings
                               << " meetings: " << parsed.error;
      ASSERT_EQ(*parsed.scenario, day) << "seed " << seed;
    }
  }
}

TEST(ScenarioGeneratorTest, DaysArePlausible) {
  int races = 0, favourite_wins = 0, top_three_wins = 0;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    Scenario s = GenerateScenario(Options(seed, TimeSpec{false, 10 * 3600}));
    SCOPED_TRACE("seed " + std::to_string(seed));
    ASSERT_GE(s.meetings.size(), 1u);
    ASSERT_LE(s.meetings.size(), 3u);
    std::set<int> courses;
    for (const Meeting& meeting : s.meetings) {
      courses.insert(meeting.course_code);
      ASSERT_TRUE(meeting.races.size() == 11 || meeting.races.size() == 12);
      EXPECT_EQ(meeting.open_flags.substr(0, meeting.races.size()),
                std::string(meeting.races.size(), '1'));
      for (std::size_t i = 0; i < meeting.races.size(); ++i) {
        const Race& race = meeting.races[i];
        ++races;
        EXPECT_EQ(race.number, static_cast<int>(i) + 1);
        if (i > 0) {
          EXPECT_EQ(race.post_time.seconds - meeting.races[i - 1].post_time.seconds, 1800);
        }
        ASSERT_GE(race.horses.size(), 8u);
        ASSERT_LE(race.horses.size(), 18u);
        int scratched = 0;
        for (const Horse& horse : race.horses) {
          scratched += horse.scratched;
          EXPECT_LE(FitCp932(horse.name, 100).size(), 18u);
          EXPECT_EQ(FitCp932(horse.name, 18), FitCp932(horse.name, 100));
          EXPECT_LE(FitCp932(horse.rider, 100).size(), 18u);
        }
        EXPECT_LE(scratched, 2);
        EXPECT_LE(FitCp932(race.title1, 100).size(), 28u);
        EXPECT_LE(FitCp932(race.title2, 100).size(), 28u);

        // Odds: increasing snapshot times up to the post time; scratched horses have none.
        ASSERT_FALSE(race.odds.empty());
        for (std::size_t j = 0; j < race.odds.size(); ++j) {
          EXPECT_LT(race.odds[j].at.seconds, race.post_time.seconds);
          if (j > 0) {
            EXPECT_GT(race.odds[j].at.seconds, race.odds[j - 1].at.seconds);
          }
          for (const Horse& horse : race.horses) {
            int odds = race.odds[j].win_odds_tenths[static_cast<std::size_t>(horse.number - 1)];
            EXPECT_EQ(odds == 0, horse.scratched);
          }
        }
        const std::vector<int>& final_odds = race.odds.back().win_odds_tenths;

        // Result: every runner once, the payout matching the winner's final odds.
        ASSERT_EQ(race.finish_order.size(),
                  race.horses.size() - static_cast<std::size_t>(scratched));
        int winner = race.finish_order.front();
        int winner_odds = final_odds[static_cast<std::size_t>(winner - 1)];
        EXPECT_EQ(race.win_payout_yen, std::max(100, winner_odds * 10));
        EXPECT_EQ(race.margins.size(), 4u);
        EXPECT_EQ(race.race_time.size(), 6u);
        EXPECT_FALSE(race.going_turf.empty());
        EXPECT_FALSE(race.going_dirt.empty());
        int rank =
            1 + static_cast<int>(std::count_if(final_odds.begin(), final_odds.end(), [&](int odds) {
              return odds > 0 && odds < winner_odds;
            }));
        favourite_wins += rank == 1;
        top_three_wins += rank <= 3;
      }
    }
    EXPECT_EQ(courses.size(), s.meetings.size());
  }
  // Favourites win about a third of races, and the first three most of them.
  EXPECT_GT(favourite_wins * 5, races);
  EXPECT_GT(top_three_wins * 2, races);
  EXPECT_LT(top_three_wins, races);
}

TEST(ScenarioGeneratorTest, StartsRelativeOrAtTheGivenTime) {
  Scenario relative = GenerateScenario(Options(5, std::nullopt, 2));
  EXPECT_EQ(relative.meetings[0].races[0].post_time, (TimeSpec{true, 15 * 60}));
  EXPECT_EQ(relative.meetings[1].races[0].post_time, (TimeSpec{true, 20 * 60}));
  EXPECT_NE(IsKansaiCourse(relative.meetings[0].course_code),
            IsKansaiCourse(relative.meetings[1].course_code));
  Scenario absolute = GenerateScenario(Options(5, TimeSpec{false, 9 * 3600 + 50 * 60}));
  EXPECT_EQ(HhMmText(absolute.meetings[0].races[0].post_time.seconds), "0950");

  // A start too late for the day to end before midnight is moved back: a twelfth race of
  // the third meeting would go at 23:59. An early start's odds boards begin at midnight.
  Scenario late = GenerateScenario(Options(5, TimeSpec{false, 22 * 3600}, 3));
  EXPECT_EQ(HhMmText(late.meetings[0].races[0].post_time.seconds), "1819");
  EXPECT_EQ(HhMmText(late.meetings[2].races[10].post_time.seconds), "2329");
  EXPECT_EQ(PostTimeOrderError(late, 0), "");
  Scenario early = GenerateScenario(Options(5, TimeSpec{false, 10 * 60}, 1));
  const Race& first = early.meetings[0].races[0];
  EXPECT_EQ(first.odds.front().at, (TimeSpec{false, 0}));
  EXPECT_LT(first.odds.back().at.seconds, first.post_time.seconds);
}

}  // namespace
}  // namespace velmora::standin
