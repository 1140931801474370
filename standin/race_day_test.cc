#include "standin/race_day.h"

#include <gtest/gtest.h>

namespace velmora::standin {
namespace {

Race RaceAt(int post_seconds) {
  Race race;
  race.number = 3;
  race.post_time = TimeSpec{false, post_seconds};
  race.horses = {{1, "A", "a", false}, {2, "B", "b", true}, {3, "C", "c", false}};
  race.finish_order = {3, 1, 2};
  race.win_payout_yen = 180;
  race.place_payouts_yen = {110, 150};
  return race;
}

TEST(RaceDayTest, FirstOpenRaceIsTheFirstFlaggedOne) {
  Meeting meeting;
  meeting.open_flags = "000111111111";
  EXPECT_EQ(FirstOpenRace(meeting), 4);
  meeting.open_flags = "000000000000";
  EXPECT_EQ(FirstOpenRace(meeting), 0);
}

TEST(RaceDayTest, SaleClosesAtThePostTimeAndTheResultComesTenMinutesLater) {
  const int post = 10 * 3600 + 40 * 60;
  Race race = RaceAt(post);
  Meeting meeting;
  meeting.open_flags = "111111111111";
  EXPECT_TRUE(OnSale(meeting, race, post - 1));
  EXPECT_FALSE(OnSale(meeting, race, post));
  meeting.open_flags = "110111111111";  // race 3 not open
  EXPECT_FALSE(OnSale(meeting, race, post - 600));
  EXPECT_FALSE(ResultConfirmed(race, post + kResultConfirmedAfterSeconds - 1));
  EXPECT_TRUE(ResultConfirmed(race, post + kResultConfirmedAfterSeconds));
  race.finish_order.clear();  // not run
  EXPECT_FALSE(ResultConfirmed(race, post + 3600));
}

TEST(RaceDayTest, PayoutsFollowTheBetTypeAndThePlace) {
  Race race = RaceAt(0);
  struct Case {
    int bet_type, horse, units, expected;
  };
  const Case cases[] = {
      {1, 3, 2, 360},                // the winner, win ticket
      {1, 1, 2, 0},                  // second, win ticket
      {2, 3, 1, 110},                // place tickets on the first two
      {2, 1, 3, 450}, {2, 2, 1, 0},  // third, but only two places are paid
      {3, 3, 1, 0},                  // pair tickets are not sold
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Payout(race, c.bet_type, c.horse, c.units), c.expected)
        << c.bet_type << " " << c.horse;
  }
  EXPECT_TRUE(Runs(race, 1));
  EXPECT_FALSE(Runs(race, 2));  // scratched
  EXPECT_FALSE(Runs(race, 4));
}

}  // namespace
}  // namespace velmora::standin
