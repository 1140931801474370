#include "patdata/horse_choice.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "patdata/race_card_fixture.h"

namespace velmora::patdata {
namespace {

using testing_support::OddsFixture;
using testing_support::RaceCardFixture;

RaceCardRecord Card(const RaceCardFixture& file) { return *ReadRaceCardFile(file.Bytes()).record; }
OddsInput Odds(const OddsFixture& file) { return ReadOddsFile(file.Bytes()); }

// Horses 1-4 at odds 3.5, 2.0, 2.0 and 8.1: ranks are 2, 3, 1, 4.
struct FourHorses {
  RaceCardFixture card{4};
  OddsFixture odds{{35, 20, 20, 81}};
  HorseChoice Choose(int rank, int min_odds) const {
    return ChoosePopular(Card(card), Odds(odds), rank, min_odds);
  }
};

TEST(HorseChoiceTest, PopularityRanksByOddsThenHorseNumber) {
  const FourHorses race;
  EXPECT_EQ(PopularityOrder(*Odds(race.odds)->record, 4), (std::vector<std::int32_t>{2, 3, 1, 4}));
  struct Case {
    int rank, min_odds, expected;
  };
  const Case cases[] = {
      {0, 0, 2},  {0, 20, 2},      {0, 21, 0},  // horse 3 is not tried
      {0, 30, 0}, {1, 0, 3},       {2, 0, 1},       {2, 35, 1},
      {2, 36, 0}, {3, 81, 4},      {4, 0, 4},        // rank 5 of 4 starters: the least favoured
      {-1, 0, 0}, {INT_MIN, 0, 0}, {INT_MAX, 0, 4},  // no overflow on the way to the cap
      {0, -5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rank " << c.rank << " min " << c.min_odds);
    const HorseChoice choice = race.Choose(c.rank, c.min_odds);
    EXPECT_EQ(choice.horse, c.expected);
    EXPECT_EQ(choice.reason, "");
  }
}

TEST(HorseChoiceTest, TheLastRankOfAFieldAndAScratchedHorseThatShortensIt) {
  RaceCardFixture card(12);
  OddsFixture odds({50, 41, 32, 23, 14, 95, 86, 77, 68, 59, 120, 11});
  // Rank 18 becomes rank 12: the least favoured, horse 11 at 12.0.
  EXPECT_EQ(ChoosePopular(Card(card), Odds(odds), 17, 0).horse, 11);

  odds.odds(3) = testing_support::kScratched;
  card.horse(3).status = "9";
  EXPECT_EQ(ChoosePopular(Card(card), Odds(odds), 17, 0).horse, 0);  // 11 ranks only
  EXPECT_EQ(ChoosePopular(Card(card), Odds(odds), 10, 0).horse, 11);
}

TEST(HorseChoiceTest, AHorseOutOfTheRaceStillTakesItsRankButIsNeverBought) {
  FourHorses race;
  race.card.horse(2).status = "9";
  EXPECT_EQ(race.Choose(0, 0).horse, 0);  // horse 2 holds rank 1; horse 3 is not tried
  EXPECT_EQ(race.Choose(1, 0).horse, 3);
}

TEST(HorseChoiceTest, HorsesWithoutNumericOddsTakeNoRank) {
  FourHorses race;
  race.odds.odds(2) = "     ";
  race.odds.odds(3) = "  2.x";
  EXPECT_EQ(PopularityOrder(*Odds(race.odds)->record, 4), (std::vector<std::int32_t>{1, 4}));
  EXPECT_EQ(race.Choose(0, 0).horse, 1);
  EXPECT_EQ(race.Choose(2, 0).horse, 0);  // the target is rank 3 of 4, but two are ranked
}

TEST(HorseChoiceTest, OnlyHorsesUpToTheStarterCountAreRanked) {
  FourHorses race;
  race.odds.odds(5) = "  1.1";  // odds beyond the starters
  race.odds.odds(18) = "  1.0";
  EXPECT_EQ(race.Choose(0, 0).horse, 2);
  race.card.starters = "18";
  race.card.horse(18) = {"18", "0", "ウマ18", "騎手18"};
  EXPECT_EQ(race.Choose(0, 0).horse, 18);
}

TEST(HorseChoiceTest, PopularityWithoutUsableOddsAsksAgain) {
  const FourHorses race;
  HorseChoice missing = ChoosePopular(Card(race.card), std::nullopt, 0, 0);
  EXPECT_EQ(missing.horse, kChoiceUnreadable);
  EXPECT_EQ(missing.reason, "");

  OddsFixture short_odds = race.odds;
  short_odds.size = kOddsFileBlock - 1;
  HorseChoice incomplete = ChoosePopular(Card(race.card), Odds(short_odds), 0, 0);
  EXPECT_EQ(incomplete.horse, kChoiceUnreadable);
  EXPECT_EQ(incomplete.reason, "オッズデータ不完全");
}

TEST(HorseChoiceTest, ACardThatPointsPastTheEighteenthRecordIsPassedOverByEitherRule) {
  struct Case {
    std::string starters;
    std::string reason;
  };
  const Case cases[] = {
      {"19", "出走頭数が不正です(19)"}, {"99", "出走頭数が不正です(99)"},
      {"-1", "出走頭数が不正です(-1)"}, {"  ", "出走頭数が不正です(  )"},
      {"1x", "出走頭数が不正です(1x)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.starters);
    FourHorses race;
    race.card.starters = c.starters;
    const HorseChoice popular = race.Choose(0, 0);
    EXPECT_EQ(popular.horse, 0);
    EXPECT_EQ(popular.reason, c.reason);
    const HorseChoice designated = ChooseDesignated(Card(race.card), 2);
    EXPECT_EQ(designated.horse, 0);
    EXPECT_EQ(designated.reason, c.reason);
  }
  FourHorses race;
  race.card.starters = "00";
  EXPECT_EQ(race.Choose(0, 0).horse, 0);
  EXPECT_EQ(race.Choose(0, 0).reason, "");
}

TEST(HorseChoiceTest, DesignatedTakesTheRegisteredHorseWhenItRuns) {
  RaceCardFixture file(14);
  file.horse(5).status = "9";
  file.horse(6).status = std::string(1, '\0');  // a zero-filled record holds no horse
  file.horse(7).status = "1";                   // other status characters run
  const RaceCardRecord card = Card(file);
  struct Case {
    int race_horse;
    int expected;
    std::string reason;
  };
  const Case cases[] = {
      {0, 0, ""},
      {-3, 0, ""},
      {1, 1, ""},
      {14, 14, ""},
      {5, 0, ""},
      {6, 0, ""},
      {7, 7, ""},
      {16, 0, ""},  // record 16 of a 14-horse race is blank
      {18, 0, ""},
      {19, 0, "指定馬番が不正です(19)"},
      {INT_MAX, 0, "指定馬番が不正です(2147483647)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.race_horse);
    const HorseChoice choice = ChooseDesignated(card, c.race_horse);
    EXPECT_EQ(choice.horse, c.expected);
    EXPECT_EQ(choice.reason, c.reason);
  }
}

TEST(HorseChoiceTest, TheBuyMethodPicksTheRuleAndOnlyPopularityNeedsTheOdds) {
  const FourHorses race;
  const RaceCardRecord card = Card(race.card);
  struct Case {
    int buy_method;
    bool odds_there;
    int expected;
  };
  const Case cases[] = {
      {1, true, 4}, {1, false, 4}, {0, true, 2}, {2, true, 2}, {-1, true, 2}, {0, false, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << c.buy_method << " odds " << c.odds_there);
    BetRule rule;
    rule.buy_method = c.buy_method;
    rule.race_horse = 4;
    const OddsInput odds = c.odds_there ? Odds(race.odds) : std::nullopt;
    EXPECT_EQ(ChooseHorse(card, odds, rule).horse, c.expected);
  }
}

}  // namespace
}  // namespace velmora::patdata
