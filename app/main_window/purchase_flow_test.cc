// Purchases as the program makes them against the PAT stand-in on the simulated machine:
// every chosen race is bought exactly once at the ladder's stake, whatever PAT's ticket
// log and its refusals do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness/program_on_sim_test_support.h"
#include "platform/text_codec.h"
#include "standin/ledger.h"
#include "standin/pat_files.h"
#include "standin/scenario_parser.h"

namespace velmora::app {
namespace {

namespace run_index = state::run_index;

std::string Day() {
  std::ifstream file(std::filesystem::path(VELMORA_SCENARIO_DIR) / "full-day.scn");
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The designated rule with horse 3 registered for races 1, 3 and 5 (at 阪神, 10:05,
// 11:05, 12:05), and every step of the ladder at `stake`.
std::string Settings(int stake = 100) {
  std::string stakes;
  for (int step = 1; step <= 12; ++step) {
    stakes += std::to_string(step) + "Race=" + std::to_string(stake) + "\r\n";
  }
  return std::string(testing_support::kPatSettings) +
         platform::Utf8ToCp932(
             "[買い方]\r\n方法=1\r\n購入勝式=1\r\n[買い目]\r\n1Race=3\r\n3Race=3\r\n"
             "5Race=3\r\n[掛け金]\r\n" +
             stakes);
}

constexpr std::int64_t kDayBound = 8LL * 60 * 60 * 1000;

class PurchaseFlowTest : public testing_support::ProgramOnSim {
 public:
  // The stand-in's ledger lines for tickets.
  std::vector<standin::LedgerEntry> Tickets() {
    std::vector<standin::LedgerEntry> tickets;
    const standin::LedgerReadResult read = pat_->Ledger();
    for (const standin::LedgerEntry& entry : read.entries) {
      if (entry.kind == standin::LedgerKind::kTicket) tickets.push_back(entry);
    }
    return tickets;
  }
  std::vector<int> AcceptedRaces() {
    std::vector<int> races;
    for (const auto& ticket : Tickets()) {
      if (ticket.status == "0000") races.push_back(ticket.race);
    }
    return races;
  }
};

TEST_F(PurchaseFlowTest, EveryChosenRaceIsBoughtOnceAtTheLaddersStake) {
  Install(Day(), Settings(1600));
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();

  EXPECT_EQ(MessageTexts(), std::vector<std::string>{StopText(state::StopId::kDayOver)});
  const std::vector<standin::LedgerEntry> tickets = Tickets();
  ASSERT_EQ(tickets.size(), 3u);
  for (std::size_t i = 0; i < tickets.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tickets[i].status, "0000");
    EXPECT_EQ(tickets[i].course_code, 9);
    EXPECT_EQ(tickets[i].race, static_cast<int>(2 * i + 1));
    EXPECT_EQ(tickets[i].bet_type, 1);
    EXPECT_EQ(tickets[i].horse, 3);
    EXPECT_EQ(tickets[i].amount_yen, 1600);
  }
  EXPECT_EQ(state().run[run_index::kInvestedTotal], 3 * 1600);
  EXPECT_EQ(state().run[run_index::kStakeNow], 1600);
  // The last ticket is on the ticket panel.
  EXPECT_EQ(form()["LabelBRaceNo"].caption(), "5");
  EXPECT_EQ(form()["LabelBKin1"].caption(), "  1600円");
}

TEST_F(PurchaseFlowTest, ARefusedTicketIsSentAgainAndBoughtOnce) {
  Install(Day() + "fault reject-ticket race=1 count=1 status=0102\n", Settings());
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{StopText(state::StopId::kDayOver)});
  EXPECT_EQ(AcceptedRaces(), (std::vector<int>{1, 3, 5}));
  ASSERT_GE(Tickets().size(), 1u);
  EXPECT_EQ(Tickets()[0].status, "0102");
  EXPECT_EQ(Tickets().size(), 4u);
  EXPECT_EQ(state().run[run_index::kInvestedTotal], 300);
}

TEST_F(PurchaseFlowTest, ALogLeftShortForAWhileIsWaitedForNotAnsweredByASecondPurchase) {
  Install(Day() + "fault short-file file=ticket-log race=1 count=1 delay=6s\n", Settings());
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{StopText(state::StopId::kDayOver)});
  EXPECT_EQ(AcceptedRaces(), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(Tickets().size(), 3u);
}

TEST_F(PurchaseFlowTest, AVoteWhoseLogStaysSilentIsNeverSentAgain) {
  // PAT sold race 1's ticket but its log entry comes 20 s late, or never. The vote is not
  // sent again: a late entry proves the ticket and the day goes on; a log silent for the
  // whole step ends the run naming the ticket, its stake counted, and PAT sells race 1
  // exactly once either way.
  const struct {
    const char* fault;
    std::vector<int> accepted;
    bool day_ends;
  } cases[] = {
      {"fault missing-file file=ticket-log race=1 count=1 delay=20s\n", {1, 3, 5}, true},
      {"fault missing-file file=ticket-log race=1 count=1\n", {1}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    Install(Day() + c.fault, Settings());
    form().Click("AutoBut");
    ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();
    EXPECT_EQ(AcceptedRaces(), c.accepted);
    EXPECT_EQ(Tickets().size(), c.accepted.size());
    EXPECT_EQ(state().run[run_index::kInvestedTotal], 100 * static_cast<int>(c.accepted.size()));
    ASSERT_EQ(MessageTexts().size(), 1u);
    if (c.day_ends) {
      EXPECT_EQ(MessageTexts()[0], StopText(state::StopId::kDayOver));
    } else {
      EXPECT_EQ(MessageTexts()[0],
                StopText(state::StopId::kTicketUnknown, {"阪神 1R 単勝 3番 100円"}));
    }
  }
}

TEST_F(PurchaseFlowTest, ATicketLeftUnprovedByAStoppedRunIsSettledByTheLogOnceItComes) {
  // The run is stopped while it waits for race 1's log entry (the stop says the ticket
  // may have been sold), PAT is closed and the run started again. Sold (its entry came a
  // minute late): judged first, counted once, never bought again, and the day goes on. A
  // log that still says nothing (the vote's communication failed, but nothing proves PAT
  // did not sell): the day runs to its end buying nothing, and ends naming the ticket,
  // its stake counted.
  const struct {
    const char* fault;
    std::vector<int> accepted;
    std::int32_t invested;
    bool day_ends;
  } cases[] = {
      {"fault missing-file file=ticket-log race=1 count=1 delay=60s\n", {1, 3, 5}, 300, true},
      {"fault communication-error phase=vote count=1\n", {}, 100, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    Install(Day() + c.fault, Settings());
    form().Click("AutoBut");
    ASSERT_TRUE(RunToStep(24, kDayBound));
    world().RunFor(3000);
    form().Click("AutoBut");
    ASSERT_FALSE(sequencer().Running());
    EXPECT_EQ(state().run[run_index::kInvestedTotal], 100);  // not proved yet: still counted
    ASSERT_EQ(MessageTexts().size(), 1u);
    const std::string unknown = StopText(state::StopId::kTicketUnknown, {"阪神 1R 単勝 3番 100円"});
    EXPECT_EQ(MessageTexts()[0], unknown);
    pat_->standin()->Quit();
    world().RunFor(120'000);
    form().Click("AutoBut");
    ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();
    EXPECT_EQ(AcceptedRaces(), c.accepted);
    EXPECT_EQ(state().run[run_index::kInvestedTotal], c.invested);
    ASSERT_EQ(MessageTexts().size(), 2u);
    if (c.day_ends) {
      EXPECT_EQ(MessageTexts()[1], StopText(state::StopId::kDayOver));
    } else {
      EXPECT_EQ(MessageTexts()[1], unknown);
    }
  }
}

TEST_F(PurchaseFlowTest, ATicketBoughtBeforeAStopIsJudgedBeforeTheNextPurchase) {
  // Race 1 is bought on a horse that loses; the run is stopped while it waits for the
  // result, PAT is closed, and the run started again. Race 1's result is read first, and
  // race 3 is bought at the ladder's second stake (the ladder 100, 200, 300, ...), not at
  // the first as if race 1 had never been bought.
  const standin::ScenarioParseResult parsed = standin::ParseScenario(Day());
  ASSERT_TRUE(parsed.ok());
  const standin::Race* race1 = standin::FindRace(parsed.scenario->meetings.front(), 1);
  ASSERT_NE(race1, nullptr);
  const int loser = race1->finish_order.at(1);
  std::string ladder;
  for (int step = 1; step <= 12; ++step) {
    ladder += std::to_string(step) + "Race=" + std::to_string(100 * step) + "\r\n";
  }
  const std::string settings =
      std::string(testing_support::kPatSettings) +
      platform::Utf8ToCp932("[買い方]\r\n方法=1\r\n購入勝式=1\r\n[買い目]\r\n1Race=" +
                            std::to_string(loser) + "\r\n3Race=3\r\n[掛け金]\r\n" + ladder);

  Install(Day(), settings);
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStep(30, kDayBound));
  world().RunFor(3000);
  form().Click("AutoBut");
  pat_->standin()->Quit();
  world().RunFor(60'000);
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();
  const std::vector<standin::LedgerEntry> tickets = Tickets();
  ASSERT_EQ(tickets.size(), 2u);
  EXPECT_EQ(tickets[0].amount_yen, 100);
  EXPECT_EQ(tickets[1].race, 3);
  EXPECT_EQ(tickets[1].amount_yen, 200);
  ASSERT_GE(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts().back(), StopText(state::StopId::kDayOver));
  EXPECT_EQ(state().money.Open(), nullptr);
  EXPECT_EQ(state().money.tickets().front().stage, state::TicketStage::kJudged);
}

TEST_F(PurchaseFlowTest, FourRefusalsEndTheRunAndAnOlderAcceptedEntryProvesNothing) {
  // Race 1 is bought; every ticket on race 3 is refused.
  Install(Day() + "fault reject-ticket race=3 count=4 status=0051\n", Settings());
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{StopText(state::StopId::kVoteNotProved)});
  EXPECT_EQ(AcceptedRaces(), (std::vector<int>{1}));
  EXPECT_EQ(Tickets().size(), 5u);  // race 1 once, race 3 four times refused
  // Only what was bought counts as invested.
  EXPECT_EQ(state().run[run_index::kInvestedTotal], 100);
}

TEST_F(PurchaseFlowTest, ALogAlreadyHoldingNinetyNineEntriesStillProvesEachTicket) {
  Install(Day(), Settings());
  // PAT's log already holds the day's 99 latest tickets.
  std::vector<standin::TicketLogEntry> entries;
  for (int k = 1; k <= 99; ++k) entries.push_back({"Old" + std::to_string(k), "0000", ""});
  const standin::Bytes log = standin::TicketLogBytes(entries);
  world().WriteFile("C:\\Pat98\\Lg-File.jra", std::string(log.begin(), log.end()));
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{StopText(state::StopId::kDayOver)});
  EXPECT_EQ(AcceptedRaces(), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(Tickets().size(), 3u);
}

}  // namespace
}  // namespace velmora::app
