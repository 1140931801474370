// The day's journal across the program's lives, on the simulated machine: a program killed
// after a purchase and started again counts the day's limits and writes the day's report
// from the whole day; a journal a crash cut short keeps every whole entry and is no damage;
// a damaged one is said at start-up, never taken as an empty day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/program_on_sim_test_support.h"
#include "platform/text_codec.h"
#include "standin/ledger.h"
#include "state/journal_file.h"

namespace velmora::app {
namespace {

constexpr char kDay[] = R"(
date 2026-03-01
account subscriber=12345678 pin=8147 balance=100000
timing communication=3s window=300ms
meeting 阪神 kai=2 nichi=6
  fill races=12 seed=11 first-post=10:05 every=30m
)";
constexpr char kJournal[] = "C:\\Velmora\\Velmora-journal-20260301.txt";
constexpr char kReport[] = "C:\\Velmora\\Velmora-report.html";
constexpr std::int64_t kBound = 4LL * 60 * 60 * 1000;

// Horse 2 of races 1-3, every stake 300 yen, and at most 500 yen a day.
std::string Settings() {
  std::string text =
      "[買い方]\r\n方法=1\r\n購入勝式=1\r\n[買い目]\r\n1Race=2\r\n2Race=2\r\n3Race=2\r\n"
      "[上限]\r\n投資=500\r\n[掛け金]\r\n";
  for (int step = 1; step <= 12; ++step) text += std::to_string(step) + "Race=300\r\n";
  return std::string(testing_support::kPatSettings) + platform::Utf8ToCp932(text);
}

constexpr char kLimitStop[] =
    "本日の投資額の上限 500円 を超えるため、2レースの馬券（300円）は購入しませんでした（本日の"
    "投資額 300円）。自動実行を終了しました。";

class DayJournalFlowTest : public testing_support::ProgramOnSim {
 public:
  std::string Text(const char* path) { return world().ReadFile(path).value_or(""); }
  void Rewrite(const char* path, const std::string& bytes) { world().WriteFile(path, bytes); }
  // Race 1 bought (300 yen) and proved, then ten more seconds, then the program killed:
  // nothing of it is closed or written at its end.
  void BuyRaceOneAndKill() {
    Install(kDay, Settings());
    form().Click("AutoBut");
    ASSERT_TRUE(RunUntil(
        [&] {
          for (const state::JournalEntry& entry : state().journal.entries()) {
            if (entry.kind == state::JournalEntry::Kind::kTicket) return true;
          }
          return false;
        },
        kBound));
    world().RunFor(10'000);
    ASSERT_TRUE(sequencer().Running());
    CloseProgram();
    // PAT closed before the start again, as the help asks.
    pat_->standin()->Quit();
    world().RunFor(1000);
  }
  // Started again: the run goes on until it stops.
  void StartAgainAndRun() {
    StartProgram();
    form().Click("AutoBut");
    ASSERT_TRUE(RunToStop(kBound)) << "at step " << sequencer().MtrixState();
  }
  int TicketsSold() {
    int sold = 0;
    for (const auto& entry : pat_->Ledger().entries) {
      sold += entry.kind == standin::LedgerKind::kTicket && entry.status == "0000";
    }
    return sold;
  }
};

TEST_F(DayJournalFlowTest, AProgramKilledAfterAPurchaseCountsItsLimitAndReportsItWhenStartedAgain) {
  BuyRaceOneAndKill();
  StartAgainAndRun();
  // The next race's 300 yen would make 600: not bought, and the run ends naming the limit.
  EXPECT_EQ(MessageTexts().back(), kLimitStop);
  EXPECT_EQ(TicketsSold(), 1);
  // The day's report still shows the first ticket, and both runs.
  const std::string report = Text(kReport);
  EXPECT_NE(report.find("購入 1R 単勝 2番 300円（1段目）"), std::string::npos) << report;
  EXPECT_NE(report.find("id=\"invested\">300円"), std::string::npos);
  EXPECT_NE(report.find("記録がここで途切れています"), std::string::npos);
  // Sold and not judged by the program that was killed: PAT must tell its result.
  EXPECT_NE(report.find("<li>1R 単勝 2番 300円（1段目）：購入済み、Velmora を起動し直したため"),
            std::string::npos);
  EXPECT_NE(report.find(kLimitStop), std::string::npos);
  EXPECT_EQ(state().journal.Runs().size(), 2u);
  // And again, without a kill: a new run adds to the report, never clears it.
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kBound));
  EXPECT_NE(Text(kReport).find("購入 1R 単勝 2番 300円（1段目）"), std::string::npos);
  EXPECT_EQ(state().journal.Runs().size(), 3u);
}

// Cut short at every byte of its last entry (a crash while it was written): every whole
// entry is read back, nothing is said to be damaged, and the limit still counts race 1.
TEST_F(DayJournalFlowTest, AJournalCutShortByACrashKeepsEveryWholeEntry) {
  BuyRaceOneAndKill();
  const std::string whole = Text(kJournal);
  const std::size_t last_line = whole.rfind('\n', whole.size() - 2) + 1;
  const std::size_t before = state::ReadJournalFile(whole, 20260301).entries.size();
  for (std::size_t cut = last_line + 1; cut < whole.size(); cut += 7) {
    SCOPED_TRACE(cut);
    Rewrite(kJournal, whole.substr(0, cut));
    world().ClearMessageBoxes();
    StartProgram();
    EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front();
    // The entries before the cut, and this life's first.
    EXPECT_EQ(state().journal.earlier_count(), before - 1);
    CloseProgram();
  }
  StartAgainAndRun();
  EXPECT_EQ(MessageTexts().back(), kLimitStop);
  // Read once more, the file holds the cut closed and no damage.
  const state::JournalFileReading reading = state::ReadJournalFile(Text(kJournal), 20260301);
  EXPECT_TRUE(reading.problems.empty()) << reading.problems.front();
}

// A byte changed in the middle: said at start-up with its line; the rest is read, so the
// day is not taken as empty and the limit still counts race 1.
TEST_F(DayJournalFlowTest, ADamagedJournalIsSaidAtStartUpAndTheRestCounted) {
  BuyRaceOneAndKill();
  std::string bytes = Text(kJournal);
  const std::size_t header = bytes.find('\n') + 1;
  bytes[bytes.find('\t', header) + 3] ^= 0x01;  // in the first entry's kind
  Rewrite(kJournal, bytes);
  world().ClearMessageBoxes();
  StartProgram();
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_NE(MessageTexts()[0].find("2行目"), std::string::npos) << MessageTexts()[0];
  EXPECT_NE(MessageTexts()[0].find("Velmora-journal-20260301.txt"), std::string::npos);
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kBound));
  EXPECT_EQ(MessageTexts().back(), kLimitStop);
  EXPECT_NE(Text(kReport).find("読めなかったところ：2行目"), std::string::npos);
}

}  // namespace
}  // namespace velmora::app
