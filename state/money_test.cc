#include "state/money.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::state {
namespace {

constexpr std::int32_t kDefaultLadder[12] = {100, 100, 100, 200, 200, 400,
                                             400, 500, 800, 800, 800, 1600};

RunTable LadderTable() {
  RunTable run;
  for (int step = 1; step <= 12; ++step) run.ChaseStake(step) = kDefaultLadder[step - 1];
  return run;
}

RaceId Race(std::int32_t race) { return RaceId{9, 2, 6, race}; }

// Plays `events` on a fresh ladder, one letter each, for tickets on races 1, 2, ...:
//   K key the next race (horse 3, win)    P press "投  票"      S the vote sent
//   R a refusal proved                    O sold (proved)      W withdrawn at a run's end
//   H judged a hit (win payout 250)       M judged a miss      X a mismatch proved
struct Played {
  RunTable run = LadderTable();
  Money money;
  std::int32_t race = 0;
  std::string refused_results;  // per R: '+' may vote again, '-' given up
  LadderMove last_move = LadderMove::kUp;
};

Played Play(std::string_view events) {
  Played p;
  for (char event : events) {
    switch (event) {
      case 'K':
        p.money.Key(p.run, Race(++p.race), 3, BetType::kWin, {{"Tk000001", "0000"}});
        break;
      case 'P':
        p.money.VotePressed({});
        break;
      case 'S':
        p.money.Sent();
        break;
      case 'R':
        p.refused_results += p.money.Refused(p.run) ? '+' : '-';
        break;
      case 'O':
        p.money.Sold("Tk000002");
        break;
      case 'W':
        p.money.Withdraw(p.run);
        break;
      case 'X':
        p.money.Mismatch("Tk000003");
        break;
      case 'H':
        p.last_move = p.money.Judge(
            p.run, JudgeOutcome(3, BetType::kWin, p.run[run_index::kStakeNow], 3, 3, 250));
        break;
      case 'M':
        p.last_move = p.money.Judge(
            p.run, JudgeOutcome(3, BetType::kWin, p.run[run_index::kStakeNow], 5, 5, 250));
        break;
    }
  }
  return p;
}

TEST(MoneyTest, TransitionsMoveTheLadderAndTheTotalOnlyOnProof) {
  const struct {
    std::string_view events;
    std::optional<TicketStage> open;  // the ticket the next stake waits for
    std::int32_t invested;
    std::int32_t chase_step;  // the ladder's step after them
    std::int32_t unknown_yen;
    bool race_bought;  // the latest race keyed
  } cases[] = {
      // Keying counts the stake; a ticket only keyed is not bought.
      {"K", TicketStage::kKeyed, 100, 1, 0, false},
      {"KP", TicketStage::kKeyed, 100, 1, 0, false},
      // Sent and unproved: unknown, its stake counted, its race never bought again.
      {"KPS", TicketStage::kSent, 100, 1, 100, true},
      // Proved sold: still open until its result is judged.
      {"KPSO", TicketStage::kSold, 100, 1, 0, true},
      {"KPSOH", std::nullopt, 100, 1, 0, true},
      {"KPSOM", std::nullopt, 100, 2, 0, true},
      // A refusal proved: the ticket may be voted again, nothing bought yet.
      {"KPSR", TicketStage::kKeyed, 100, 1, 0, false},
      {"KPSRPSO", TicketStage::kSold, 100, 1, 0, true},
      // Four refusals: given up, the stake off.
      {"KPSRPSRPSRPSR", std::nullopt, 0, 1, 0, false},
      // A run ending with no vote in flight withdraws the ticket.
      {"KPW", std::nullopt, 0, 1, 0, false},
      {"KPSRW", std::nullopt, 0, 1, 0, false},
      // Accepted but not what was keyed: the stake stays, the race is bought, nothing
      // more is bought.
      {"KPSX", TicketStage::kMismatch, 100, 1, 0, true},
      // Three misses then a hit: 100 + 100 + 100 + 200, the next at the first stake.
      {"KPSOMKPSOMKPSOMKPSOH", std::nullopt, 500, 1, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.events));
    const Played p = Play(c.events);
    const MoneyTicket* open = p.money.Open();
    ASSERT_EQ(open != nullptr, c.open.has_value());
    if (open) {
      EXPECT_EQ(open->stage, *c.open);
    }
    EXPECT_EQ(p.run[run_index::kInvestedTotal], c.invested);
    EXPECT_EQ(p.run.ChaseStep(), LadderStep(c.chase_step));
    EXPECT_EQ(p.money.UnknownYen(), c.unknown_yen);
    EXPECT_EQ(p.money.Bought(Race(p.race)), c.race_bought);
  }
}

TEST(MoneyTest, TheFourthRefusalGivesUp) {
  EXPECT_EQ(Play("KPSRPSRPSRPSR").refused_results, "+++-");
}

// Every move is shown to the witness (the day's journal) before it stands, numbered for
// the day; a move the witness refuses does not happen, and changes neither the ticket nor
// the ladder's numbers.
TEST(MoneyTest, AMoveStandsOnlyOnceItsWitnessHasSeenIt) {
  RunTable run = LadderTable();
  Money money;
  money.NumberTicketsFrom(5);
  std::vector<std::string> seen;
  bool refuse = false;
  money.SetWitness([&](const MoneyTicket& moved) {
    if (refuse) throw std::runtime_error("not written");
    seen.push_back(std::to_string(moved.number) + " " + std::string(TicketStageName(moved.stage)));
  });
  refuse = true;
  EXPECT_THROW(money.Key(run, Race(1), 3, BetType::kWin, {}), std::runtime_error);
  EXPECT_EQ(money.Open(), nullptr);
  EXPECT_EQ(run[run_index::kInvestedTotal], 0);
  refuse = false;
  money.Key(run, Race(1), 3, BetType::kWin, {});
  money.VotePressed({});
  refuse = true;
  EXPECT_THROW(money.Sent(), std::runtime_error);
  EXPECT_EQ(money.Open()->stage, TicketStage::kKeyed);
  EXPECT_EQ(money.Open()->votes_sent, 0);
  refuse = false;
  money.Sent();
  money.Refused(run);
  money.Sent();
  money.Sold("Tk000001");
  money.Judge(run, JudgeOutcome(3, BetType::kWin, 100, 3, 3, 250));
  EXPECT_EQ(seen, (std::vector<std::string>{"5 keyed", "5 sent", "5 keyed", "5 sent", "5 sold",
                                            "5 judged"}));
  money.Key(run, Race(2), 3, BetType::kWin, {});
  EXPECT_EQ(seen.back(), "6 keyed");
}

TEST(MoneyTest, KeyingTakesTheLaddersStakeAndClearsTheReturn) {
  Played p = Play("KPSOMKPSOM");
  p.run[run_index::kReturnNow] = 777;
  const MoneyTicket& ticket = p.money.Key(p.run, Race(9), 4, BetType::kPlace, {});
  EXPECT_EQ(ticket.ladder_step, LadderStep(3));
  EXPECT_EQ(ticket.stake_yen, 100);
  EXPECT_EQ(p.run[run_index::kStakeNow], 100);
  EXPECT_EQ(p.run[run_index::kReturnNow], 0);
  EXPECT_EQ(p.run[run_index::kInvestedTotal], 300);
}

TEST(MoneyTest, TheTwelfthMissRunsTheLadderOut) {
  std::string twelve_misses;
  for (int i = 0; i < 12; ++i) twelve_misses += "KPSOM";
  const Played p = Play(twelve_misses);
  EXPECT_EQ(p.last_move, LadderMove::kRanOut);
  EXPECT_EQ(p.run.ChaseStep(), LadderStep::First());
  EXPECT_EQ(Play("KPSOM").last_move, LadderMove::kUp);
  EXPECT_EQ(Play("KPSOH").last_move, LadderMove::kBack);
}

TEST(MoneyTest, NothingIsKeyedWhileATicketIsOpen) {
  for (std::string_view open : {"K", "KP", "KPS", "KPSO", "KPSX", "KPSR"}) {
    SCOPED_TRACE(std::string(open));
    Played p = Play(open);
    EXPECT_EQ(p.money.CanKey(p.run, Race(7), 3), KeyRefusal::kTicketOpen);
    EXPECT_THROW(p.money.Key(p.run, Race(7), 3, BetType::kWin, {}), std::logic_error);
  }
}

TEST(MoneyTest, CanKeyRefusesWhatCannotBeBought) {
  const struct {
    std::string_view name;
    std::int32_t horse;
    std::int32_t step;  // the ladder's
    std::int32_t stake;
    std::int32_t invested;
    KeyRefusal want;
  } cases[] = {
      {"plain", 3, 1, 100, 0, KeyRefusal::kNone},
      {"horse 18", 18, 1, 100, 0, KeyRefusal::kNone},
      {"horse 0", 0, 1, 100, 0, KeyRefusal::kBadHorse},
      {"horse 19", 19, 1, 100, 0, KeyRefusal::kBadHorse},
      {"step 12", 3, 12, 100, 0, KeyRefusal::kNone},
      {"step 13", 3, 13, 100, 0, KeyRefusal::kBadLadderStep},
      {"step 0", 3, 0, 100, 0, KeyRefusal::kBadLadderStep},
      {"stake 0", 3, 1, 0, 0, KeyRefusal::kZeroStake},
      {"stake 50", 3, 1, 50, 0, KeyRefusal::kBadStake},
      {"stake 150", 3, 1, 150, 0, KeyRefusal::kBadStake},
      {"stake 99,900", 3, 1, 99'900, 0, KeyRefusal::kNone},
      {"stake 100,000", 3, 1, 100'000, 0, KeyRefusal::kBadStake},
      {"total full", 3, 1, 100, 2'147'483'600, KeyRefusal::kTotalFull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    RunTable run = LadderTable();
    run.SetChaseStep(LadderStep(c.step));
    if (LadderStep(c.step).InLadder()) run.ChaseStake(c.step) = c.stake;
    run[run_index::kInvestedTotal] = c.invested;
    EXPECT_EQ(Money{}.CanKey(run, Race(1), c.horse), c.want);
  }
}

TEST(MoneyTest, ARaceBoughtElsewhereIsNotBoughtAgain) {
  Money money;
  money.NoteBoughtElsewhere(Race(5));
  EXPECT_EQ(money.CanKey(LadderTable(), Race(5), 3), KeyRefusal::kRaceBought);
  EXPECT_EQ(money.CanKey(LadderTable(), Race(6), 3), KeyRefusal::kNone);
}

TEST(MoneyTest, OnlyProofMovesATicket) {
  // A sale, a refusal or a judgement of a ticket with no vote in flight is a programming
  // error, and so is withdrawing one that PAT may have sold.
  Played keyed = Play("KP");
  EXPECT_THROW(keyed.money.Sold("Tk"), std::logic_error);
  EXPECT_THROW(keyed.money.Refused(keyed.run), std::logic_error);
  Played sent = Play("KPS");
  EXPECT_THROW(sent.money.Withdraw(sent.run), std::logic_error);
  EXPECT_THROW(sent.money.Judge(sent.run, {}), std::logic_error);
  EXPECT_THROW(sent.money.Sent(), std::logic_error);
}

TEST(MoneyTest, JudgeOutcomeKeepsOneHitRuleAndKnowsOnlyTheWinReturn) {
  const struct {
    std::string_view name;
    std::int32_t horse;
    BetType bet_type;
    std::int32_t stake, winner, payout_horse, payout;
    bool hit;
    std::optional<std::int64_t> return_yen;
  } cases[] = {
      {"win hit", 7, BetType::kWin, 300, 7, 7, 560, true, 1680},
      {"win miss", 3, BetType::kWin, 300, 7, 7, 560, false, std::nullopt},
      {"payout entry of another horse", 7, BetType::kWin, 100, 7, 8, 560, false, std::nullopt},
      // The result's payout is the win payout: a place ticket's return is not known.
      {"place on the winner", 7, BetType::kPlace, 300, 7, 7, 560, true, std::nullopt},
      {"place on the second", 3, BetType::kPlace, 300, 7, 7, 560, false, std::nullopt},
      {"units drop a remainder", 7, BetType::kWin, 250, 7, 7, 120, true, 240},
      {"beyond 32 bits is seen", 7, BetType::kWin, 99'900, 7, 7, 99'999'999, true,
       std::int64_t{99'999'999} * 999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const TicketOutcome outcome =
        JudgeOutcome(c.horse, c.bet_type, c.stake, c.winner, c.payout_horse, c.payout);
    EXPECT_EQ(outcome.hit, c.hit);
    EXPECT_EQ(outcome.return_yen, c.return_yen);
  }
}

TEST(MoneyTest, AHitWithAnUnknownReturnLeavesReturnNowAtZero) {
  Played p = Play("KPSO");
  p.run[run_index::kReturnNow] = 5;
  p.money.Judge(p.run, JudgeOutcome(3, BetType::kPlace, 100, 3, 3, 250));
  EXPECT_EQ(p.run[run_index::kReturnNow], 0);
  EXPECT_FALSE(p.money.tickets().back().return_yen.has_value());
  EXPECT_TRUE(p.money.tickets().back().hit);
}

TEST(MoneyTest, AReturnBeyondThirtyTwoBitsMovesNothing) {
  Played p = Play("KPSO");
  EXPECT_THROW(p.money.Judge(p.run, {true, std::int64_t{1} << 40}), std::out_of_range);
  ASSERT_NE(p.money.Open(), nullptr);
  EXPECT_EQ(p.money.Open()->stage, TicketStage::kSold);
}

}  // namespace
}  // namespace velmora::state
