#include "standin/scenario_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "standin/pat_files.h"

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
}

}  // namespace
}  // namespace velmora::standin
