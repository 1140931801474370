// The campaign's invariants on small hand-made days: each case breaks one invariant (or
// none) and names what CheckDay must report.
#include "campaign/invariants.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sequencer/odds_time.h"
#include "sequencer/purchase_phase.h"
#include "sequencer/result_phase.h"

namespace velmora::campaign {
namespace {

using ::testing::HasSubstr;

constexpr int kCourse = 9;

// Race 1 won by horse 3, race 2 by horse 5.
standin::Scenario Day() {
  standin::Scenario day;
  standin::Meeting meeting;
  meeting.course_code = kCourse;
  for (int number = 1; number <= 2; ++number) {
    standin::Race race;
    race.number = number;
    race.finish_order =
        number == 1 ? std::vector<int>{3, 1, 2, 4, 5} : std::vector<int>{5, 4, 3, 2, 1};
    meeting.races.push_back(race);
  }
  day.meetings.push_back(meeting);
  return day;
}

standin::LedgerEntry Accepted(int race, int horse, int amount) {
  standin::LedgerEntry entry;
  entry.course_code = kCourse;
  entry.race = race;
  entry.bet_type = 1;
  entry.horse = horse;
  entry.units = amount / 100;
  entry.amount_yen = amount;
  entry.status = "0000";
  return entry;
}

// Race 1 bought on horse 3 at 100 yen and hit; race 2 bought on horse 2 at 100 yen and
// missed; the day ended.
DayRecord GoodDay() {
  DayRecord day;
  day.ended_in_bound = true;
  day.keyed = {{kCourse, 1, 3, 1, 100, 100}, {kCourse, 2, 2, 1, 100, 100}};
  day.ledger = {Accepted(1, 3, 100), Accepted(2, 2, 100)};
  day.results = {{kCourse, 1, 0, 0}, {kCourse, 2, 0, 1}};
  day.ladder_moves = {{33, 0, 1}};
  day.invested_total = 200;
  day.run_ends = {{false, false, 13, std::string(sequencer::kDayOverMessage)}};
  return day;
}

struct Case {
  const char* name;
  std::function<void(DayRecord&)> change;
  const char* broken;  // nullptr: nothing broken
};

TEST(CampaignInvariantsTest, EachBrokenInvariantIsReported) {
  const Case cases[] = {
      {"a good day", [](DayRecord&) {}, nullptr},
      {"a second accepted ticket on a race",
       [](DayRecord& d) {
         d.ledger.push_back(Accepted(2, 2, 100));
         d.invested_total += 100;
       },
       "race 2: two accepted tickets"},
      {"a rejected ticket is no purchase",
       [](DayRecord& d) {
         d.ledger.push_back(Accepted(2, 2, 100));
         d.ledger.back().status = "0001";
       },
       nullptr},
      {"another horse", [](DayRecord& d) { d.ledger[1].horse = 7; }, "accepted horse 7"},
      {"another stake than keyed",
       [](DayRecord& d) {
         d.ledger[1].amount_yen = 300;
         d.invested_total = 400;
       },
       "300 yen; keyed"},
      {"keyed off the ladder", [](DayRecord& d) { d.keyed[1].ladder_yen = 200; },
       "the ladder's stake is 200"},
      {"a ticket never keyed",
       [](DayRecord& d) {
         d.keyed.pop_back();
         d.results.pop_back();
       },
       "never keyed"},
      {"invested counts a ticket not bought", [](DayRecord& d) { d.invested_total = 300; },
       "InvestedTotal 300"},
      {"an unproved ticket not sold stays counted until settled",
       [](DayRecord& d) {
         d.keyed.push_back({kCourse, 3, 1, 1, 100, 100});
         d.invested_total = 300;
         d.unsettled_yen = 100;
       },
       nullptr},
      {"an unproved ticket that was sold counts once",
       [](DayRecord& d) {
         d.invested_total = 300;
         d.unsettled_yen = 100;
       },
       "InvestedTotal 300 yen (unsettled 100)"},
      {"a miss that left the ladder", [](DayRecord& d) { d.results[1].ladder_after = 0; },
       "miss moved the ladder from 0 to 0, not to 1"},
      {"a hit that climbed", [](DayRecord& d) { d.results[0].ladder_after = 1; },
       "hit moved the ladder"},
      {"the ladder moved outside the result", [](DayRecord& d) { d.ladder_moves[0].step = 24; },
       "in step 24"},
      {"a run ended silently", [](DayRecord& d) { d.run_ends[0].message.reset(); },
       "without a message"},
      {"the user's stop needs no message",
       [](DayRecord& d) {
         d.run_ends[0].message.reset();
         d.run_ends[0].by_user = true;
       },
       nullptr},
      {"an error's own text", [](DayRecord& d) { d.run_ends[0].message = "map::at"; },
       "with \"map::at\""},
      {"a time-out with PAT open",
       [](DayRecord& d) { d.run_ends[0].message = "ウインドウ間通信異常(エラーコードNo.0024)"; },
       "timed out with PAT open"},
      {"no end within the bound", [](DayRecord& d) { d.ended_in_bound = false; },
       "did not end within its bound"},
      {"a step inside another", [](DayRecord& d) { d.nested_ticks = 1; }, "inside another"},
      {"an escaped exception", [](DayRecord& d) { d.escaped_error = "boom"; },
       "error escaped: boom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DayRecord day = GoodDay();
    c.change(day);
    const std::vector<std::string> broken = CheckDay(day, Day());
    if (!c.broken) {
      EXPECT_TRUE(broken.empty()) << broken.front();
    } else {
      ASSERT_EQ(broken.size(), 1u) << ::testing::PrintToString(broken);
      EXPECT_THAT(broken.front(), HasSubstr(c.broken));
    }
  }
}

TEST(CampaignInvariantsTest, ATimeOutIsExplainedByPatClosingOrItsRefusedLogInOnly) {
  standin::Fault closes, login;
  closes.kind = standin::FaultKind::kPatCloses;
  login.kind = standin::FaultKind::kLoginError;
  const RunEnd at24{false, false, 24, "ウインドウ間通信異常(エラーコードNo.0024)"};
  const RunEnd at1{false, false, 1, "ウインドウ間通信異常(エラーコードNo.001)"};
  EXPECT_TRUE(TimeOutExplained(at24, {closes}));
  EXPECT_FALSE(TimeOutExplained(at24, {login}));
  EXPECT_TRUE(TimeOutExplained(at1, {login}));
  EXPECT_FALSE(TimeOutExplained(at1, {}));
}

TEST(CampaignInvariantsTest, ARestartWithPatPastItsLogInMayTimeOutAtTheLogIn) {
  DayRecord day = GoodDay();
  day.run_ends = {{false, false, 24, std::string(sequencer::kVoteNotProved)},
                  {false, true, 0, "ウインドウ間通信異常(エラーコードNo.000)"}};
  EXPECT_TRUE(CheckDay(day, Day()).empty());
  day.run_ends[1].step = 14;
  EXPECT_EQ(CheckDay(day, Day()).size(), 1u);
}

TEST(CampaignInvariantsTest, TheTwelfthMissGoesBackToTheFirstStep) {
  DayRecord day = GoodDay();
  day.results[1] = {kCourse, 2, 11, 0};
  day.ladder_moves = {{33, 11, 0}};
  day.run_ends[0].message = std::string(sequencer::kLadderRunOut);
  EXPECT_TRUE(CheckDay(day, Day()).empty());
}

}  // namespace
}  // namespace velmora::campaign
