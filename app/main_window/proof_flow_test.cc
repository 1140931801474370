// Proof as the program takes it from PAT on the simulated machine: an entry of PAT's log
// answers a vote only when its ticket file is this day's and holds what was keyed, new
// entries are found by the log's order however PAT names its tickets, and a proof that
// comes late never ends the day: the run goes on, passing over what depends on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness/program_on_sim_test_support.h"
#include "platform/text_codec.h"
#include "standin/ledger.h"
#include "standin/scenario_parser.h"

namespace velmora::app {
namespace {

namespace run_index = state::run_index;
using Kind = state::JournalEntry::Kind;

constexpr std::int64_t kDayBound = 8LL * 60 * 60 * 1000;
constexpr char kDayOver[] = "本日は終了しました。";

std::string Day() {
  std::ifstream file(std::filesystem::path(VELMORA_SCENARIO_DIR) / "full-day.scn");
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The designated rule with horse 3 registered for `races` (阪神, 10:05 and every 30
// minutes), win tickets, every step of the ladder at 100 yen, or (`steep`) the ladder
// 100, 200, 300, ... yen.
std::string Settings(const std::vector<int>& races = {1, 3, 5}, bool steep = false) {
  std::string text = "[買い方]\r\n方法=1\r\n購入勝式=1\r\n[買い目]\r\n";
  for (int race : races) text += std::to_string(race) + "Race=3\r\n";
  text += "[掛け金]\r\n";
  for (int step = 1; step <= 12; ++step) {
    text += std::to_string(step) + "Race=" + std::to_string(steep ? 100 * step : 100) + "\r\n";
  }
  return std::string(testing_support::kPatSettings) + platform::Utf8ToCp932(text);
}

class ProofFlowTest : public testing_support::ProgramOnSim {
 public:
  // The stand-in's ledger lines for tickets: the program's and (by_hand) the user's.
  std::vector<standin::LedgerEntry> Tickets(bool by_hand = false) {
    std::vector<standin::LedgerEntry> tickets;
    const standin::LedgerReadResult read = pat_->Ledger();
    for (const standin::LedgerEntry& entry : read.entries) {
      if (entry.kind == standin::LedgerKind::kTicket && entry.by_hand == by_hand) {
        tickets.push_back(entry);
      }
    }
    return tickets;
  }
  // The races PAT sold the program, in the order sold, with the stakes.
  std::vector<std::pair<int, int>> Sold() {
    std::vector<std::pair<int, int>> sold;
    for (const auto& ticket : Tickets()) {
      if (ticket.status == "0000") sold.emplace_back(ticket.race, ticket.amount_yen);
    }
    return sold;
  }
  std::vector<const state::JournalEntry*> Noted(Kind kind) {
    std::vector<const state::JournalEntry*> noted;
    for (const state::JournalEntry& entry : state().journal.entries()) {
      if (entry.kind == kind) noted.push_back(&entry);
    }
    return noted;
  }
  void Play(const std::string& day, const std::string& settings = Settings()) {
    Install(day, settings);
    form().Click("AutoBut");
    ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();
  }
};

TEST_F(ProofFlowTest, AnotherTicketsRefusalIsNoAnswerToTheVoteAndTheRaceIsSoldOnce) {
  // The vote form keeps the ticket, race 1's own entry comes 40 s late, and meanwhile
  // the user's own ticket on race 1 (one unit more) lands in the log, refused.
  Play(Day() +
       "behaviour vote-form=kept\n"
       "fault missing-file file=ticket-log race=1 count=1 delay=40s\n"
       "fault hand-ticket status=0031\n");
  const std::vector<standin::LedgerEntry> hand = Tickets(true);
  ASSERT_EQ(hand.size(), 1u);
  EXPECT_EQ(hand[0].status, "0031");
  EXPECT_EQ(Sold(), (std::vector<std::pair<int, int>>{{1, 100}, {3, 100}, {5, 100}}))
      << "a refusal of another ticket taken for the vote's own";
  EXPECT_EQ(Tickets().size(), 3u);
  EXPECT_EQ(state().run[run_index::kInvestedTotal], 300);
  EXPECT_EQ(MessageTexts().back(), kDayOver);
}

TEST_F(ProofFlowTest, ARefusalCountsOnlyWhenItIsNewSinceTheLatestVote) {
  // Race 1's first vote is refused; the second vote's entry comes 40 s late, with the
  // vote form kept. The first refusal is no answer to the second vote: no third vote.
  Install(Day() +
              "behaviour vote-form=kept\n"
              "fault reject-ticket race=1 count=1 status=0102\n",
          Settings());
  int votes = 0;
  on_enter = [&](std::int32_t step) {
    if (step != 22 || ++votes != 2) return;
    standin::Fault late;
    late.kind = standin::FaultKind::kMissingFile;
    late.file = standin::PatFileKind::kTicketLog;
    late.race = 1;
    late.delay_ms = 40'000;
    day().faults().Add(late);
  };
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();
  EXPECT_EQ(votes, 4);  // race 1 twice, races 3 and 5 once each
  EXPECT_EQ(Sold(), (std::vector<std::pair<int, int>>{{1, 100}, {3, 100}, {5, 100}}));
  EXPECT_EQ(Tickets().size(), 4u);  // and the refusal
  EXPECT_EQ(MessageTexts().back(), kDayOver);
}

TEST_F(ProofFlowTest, ASaleInAFullLogWhoseTicketNamesRepeatIsFound) {
  // PAT names its tickets Tk000001-Tk000099 and then from Tk000001 again; its log holds
  // 99 entries of an earlier day, and a sale drops the oldest, accepted Tk000001, and adds
  // a new Tk000001, accepted like it.
  Play(Day() +
       "behaviour ticket-names=cyclic\n"
       "ticket-log entries=99\n");
  EXPECT_EQ(Sold(), (std::vector<std::pair<int, int>>{{1, 100}, {3, 100}, {5, 100}}));
  EXPECT_EQ(Tickets().front().status, "0000");
  EXPECT_EQ(MessageTexts().back(), kDayOver);
  EXPECT_TRUE(Noted(Kind::kTicketUnknown).empty());
}

TEST_F(ProofFlowTest, AProofThatComesLateNeverEndsTheDay) {
  // Race 1's entry comes 40 minutes late, long after the vote's check gave up: race 2,
  // whose stake depends on it, is passed over with its reason; when the entry comes, race
  // 1 is judged and race 3 bought at the stake the ladder then calls for.
  Play(Day() + "fault missing-file file=ticket-log race=1 count=1 delay=40m\n",
       Settings({1, 2, 3}, /*steep=*/true));
  ASSERT_EQ(Noted(Kind::kTicketUnknown).size(), 1u);
  EXPECT_EQ(Noted(Kind::kTicketUnknown)[0]->race, 1);
  const std::vector<const state::JournalEntry*> passed = Noted(Kind::kPassedOver);
  ASSERT_EQ(passed.size(), 1u);
  EXPECT_EQ(passed[0]->race, 2);
  EXPECT_EQ(passed[0]->reason, "前の馬券（阪神 1R 単勝 3番 100円）が確かめられないため");
  // Proved by the later look: in the journal as a purchase, then judged in order.
  ASSERT_EQ(Noted(Kind::kTicket).size(), 2u);
  EXPECT_EQ(Noted(Kind::kTicket)[0]->race, 1);
  ASSERT_EQ(Noted(Kind::kResult).size(), 2u);
  EXPECT_EQ(Noted(Kind::kResult)[0]->race, 1);
  const bool race1_hit = Noted(Kind::kResult)[0]->hit;
  EXPECT_EQ(Sold(), (std::vector<std::pair<int, int>>{{1, 100}, {3, race1_hit ? 100 : 200}}));
  EXPECT_EQ(MessageTexts().back(), kDayOver);
  EXPECT_EQ(state().money.Open(), nullptr);
}

TEST_F(ProofFlowTest, AnEntryThatNeverComesIsToldAtTheDaysEndAfterEveryRaceDependingOnIt) {
  Play(Day() + "fault missing-file file=ticket-log race=1 count=1\n");
  EXPECT_EQ(Sold(), (std::vector<std::pair<int, int>>{{1, 100}}));
  std::vector<int> passed;
  for (const state::JournalEntry* entry : Noted(Kind::kPassedOver)) passed.push_back(entry->race);
  EXPECT_EQ(passed, (std::vector<int>{3, 5}));
  // The run ran to the day's end; only then is the user told to look in PAT.
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_EQ(MessageTexts()[0].rfind("阪神 1R 単勝 3番 100円の馬券は", 0), 0u) << MessageTexts()[0];
  EXPECT_EQ(state().run[run_index::kInvestedTotal], 100);
  ASSERT_NE(state().money.Open(), nullptr);
  EXPECT_EQ(state().money.Open()->stage, state::TicketStage::kSent);
}

}  // namespace
}  // namespace velmora::app
