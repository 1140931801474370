// The day's limits: what counts as the day's investment and loss, and the decision at
// each purchase.
#include "state/day_limits.h"

#include <gtest/gtest.h>

namespace velmora::state {
namespace {

constexpr std::int32_t kToday = 20260301;
constexpr std::int32_t kYesterday = 20260228;

TEST(DayLimitsTest, TheDecisionAtAPurchase) {
  const struct {
    DayLimits limits;
    DaySpending spent;
    std::int32_t stake;
    LimitRefusal expected;
  } cases[] = {
      {{0, 0}, {1'000'000, 1'000'000}, 100, LimitRefusal::kNone},  // 0: no limits
      {{1000, 0}, {900, 0}, 100, LimitRefusal::kNone},             // exactly up to the limit
      {{1000, 0}, {900, 0}, 200, LimitRefusal::kInvestment},       // one yen past is too far
      {{1000, 0}, {0, 0}, 1100, LimitRefusal::kInvestment},        // the first ticket alone
      {{0, 500}, {2000, 499}, 100, LimitRefusal::kNone},           // the loss short of it
      {{0, 500}, {2000, 500}, 100, LimitRefusal::kLoss},           // reached
      {{0, 500}, {2000, 800}, 100, LimitRefusal::kLoss},           // passed (one big miss)
      {{1000, 500}, {1000, 500}, 100, LimitRefusal::kLoss},        // both: the loss says why
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckDayLimits(c.limits, c.spent, c.stake), c.expected)
        << c.limits.invest_yen << "/" << c.limits.loss_yen << " spent " << c.spent.invested_yen
        << " lost " << c.spent.loss_yen << " stake " << c.stake;
  }
}

// A ladder of 100, 200, 300, ... and tickets driven through the money's own moves, each
// noted in the day's journal as the sequencer notes them.
class DaySpendingTest : public ::testing::Test {
 protected:
  DaySpendingTest() {
    for (int step = 1; step <= kLadderSteps; ++step) run_.ChaseStake(step) = 100 * step;
    money_.SetWitness([this](const MoneyTicket& moved) {
      journal_.Add(TicketMovedEntry(moved, "10:00:00", kToday));
    });
  }
  MoneyTicket& Key(std::int32_t race, std::int32_t date) {
    MoneyTicket& ticket = money_.Key(run_, RaceId{9, 2, 6, race}, 3, BetType::kPlace, {});
    ticket.keyed_on = date;
    return ticket;
  }
  void Send() {
    money_.VotePressed({});
    money_.Sent();
  }
  void Judge(std::int32_t winner) {
    const std::int32_t stake = run_[run_index::kStakeNow];
    money_.Judge(run_, JudgeOutcome(3, BetType::kPlace, stake, winner, winner, 150));
  }

  RunTable run_;
  Money money_;
  DayJournal journal_;
};

TEST_F(DaySpendingTest, CountsWhatPatMayHaveSoldOnTheDayAndTheLossOfWhatIsJudged) {
  Key(1, kYesterday);  // 100: yesterday's miss counts for yesterday only
  Send();
  money_.Sold("Tk1");
  Judge(5);
  Key(2, kToday);  // 200: refused four times, nothing bought
  for (int vote = 0; vote < kMaxVotes; ++vote) {
    money_.VotePressed({});
    money_.Sent();
    money_.Refused(run_);
  }
  Key(3, kToday);  // 200 (the ladder did not move): a miss
  Send();
  money_.Sold("Tk3");
  Judge(7);
  Key(4, kToday);  // 300: a place hit whose return is not known pays back its stake
  Send();
  money_.Sold("Tk4");
  Judge(3);
  Key(5, kToday);  // 100: sent and never proved, counted as spent
  Send();

  const DaySpending today = SpendingOn(journal_, kToday);
  EXPECT_EQ(today.invested_yen, 200 + 300 + 100);
  EXPECT_EQ(today.loss_yen, 200);
  const DaySpending yesterday = SpendingOn(journal_, kYesterday);
  EXPECT_EQ(yesterday.invested_yen, 100);
  EXPECT_EQ(yesterday.loss_yen, 100);

  // A program started again on the same day reads the journal back: it counts the same.
  DayJournal again;
  again.Open(kToday, journal_.entries());
  EXPECT_EQ(SpendingOn(again, kToday).invested_yen, today.invested_yen);
  EXPECT_EQ(SpendingOn(again, kToday).loss_yen, today.loss_yen);
}

TEST(DayLimitsStopTest, NamesTheLimitTheRaceAndTheStake) {
  EXPECT_EQ(InvestLimitStop({1000, 0}, {900, 0}, 5, 400),
            Stop(StopId::kInvestLimit, {"1000", "5", "400", "900"}));
  EXPECT_EQ(LossLimitStop({0, 500}, {900, 600}), Stop(StopId::kLossLimit, {"500", "600"}));
}

}  // namespace
}  // namespace velmora::state
