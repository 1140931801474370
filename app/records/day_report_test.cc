// The day's report: written when a run ends, agreeing with what the stand-in sold and
// paid to the yen, and holding nothing of the account.

#include "app/records/day_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "harness/program_on_sim_test_support.h"
#include "platform/text_codec.h"
#include "standin/ledger.h"
#include "standin/race_day.h"
#include "standin/scenario_generator.h"
#include "standin/scenario_writer.h"

namespace velmora::app {
namespace {

using Kind = state::JournalEntry::Kind;

constexpr std::int64_t kDayBound = 14LL * 60 * 60 * 1000;
constexpr char kReport[] = "C:\\Velmora\\Velmora-report.html";
constexpr char kTickets[] = "C:\\Velmora\\Velmora-tickets.csv";

std::vector<std::string> CsvRows(const std::string& csv) {
  std::vector<std::string> rows;
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    rows.push_back(line);
  }
  return rows;
}

std::string Cell(const std::string& row, int column) {
  std::istringstream cells(row);
  std::string cell;
  for (int i = 0; i <= column; ++i) std::getline(cells, cell, ',');
  return cell;
}

class DayReportTest : public testing_support::ProgramOnSim {
 public:
  std::string FileText(const char* path) {
    const platform::ReadResult read = world().platform().files.ReadPrefix(path, 1 << 20);
    EXPECT_EQ(read.status, platform::ReadStatus::kOk) << path;
    return std::string(read.bytes.begin(), read.bytes.end());
  }
  std::vector<standin::LedgerEntry> Ledger(standin::LedgerKind kind) {
    std::vector<standin::LedgerEntry> lines;
    for (const auto& entry : pat_->Ledger().entries) {
      if (entry.kind == kind) lines.push_back(entry);
    }
    return lines;
  }
};

// Generated days bought by the popularity rule (the favourite, win tickets, the default
// ladder): each ticket of the report is one the stand-in sold, at the same stake, and
// the totals are the stand-in's to the yen.
TEST_F(DayReportTest, TheReportOfADayAgreesWithTheStandInsLedger) {
  int hits = 0, misses = 0;
  for (std::uint64_t seed : {3u, 42u}) {
    SCOPED_TRACE(seed);
    standin::GeneratorOptions options;
    options.seed = seed;
    options.first_post = standin::TimeSpec{false, 10 * 3600 + 30 * 60};
    options.year = 2026, options.month = 3, options.day = 1;
    const standin::Scenario scenario = standin::GenerateScenario(options);
    Install(standin::FormatScenario(scenario),
            std::string(testing_support::kPatSettings) +
                platform::Utf8ToCp932(
                    "[買い方]\r\n方法=2\r\n購入勝式=1\r\n馬人気=0\r\n条件倍率=0\r\n"));
    form()["CheckKaisaiBox1"].SetChecked(standin::HasWesternMeeting(scenario));
    EXPECT_FALSE(world().platform().files.Exists(kReport));
    form().Click("AutoBut");
    ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();

    const std::string html = FileText(kReport);
    const std::vector<std::string> rows = CsvRows(FileText(kTickets));
    const auto sold = Ledger(standin::LedgerKind::kTicket);
    ASSERT_EQ(rows.size(), sold.size());
    std::int64_t invested = 0, paid = 0, returned = 0;
    for (std::size_t i = 0; i < sold.size(); ++i) {
      ASSERT_EQ(sold[i].status, "0000");
      EXPECT_EQ(Cell(rows[i], 1), std::to_string(sold[i].race)) << rows[i];
      EXPECT_EQ(Cell(rows[i], 3), std::to_string(sold[i].horse)) << rows[i];
      EXPECT_EQ(Cell(rows[i], 5), std::to_string(sold[i].amount_yen)) << rows[i];
      invested += sold[i].amount_yen;
      returned += std::stoll(Cell(rows[i], 7));
      (Cell(rows[i], 6) == "的中" ? hits : misses) += 1;
    }
    for (const auto& payout : Ledger(standin::LedgerKind::kPayout)) paid += payout.amount_yen;
    EXPECT_EQ(returned, paid);

    const JournalTotals totals = TotalsOf(state().journal);
    EXPECT_EQ(totals.invested_yen, invested);
    EXPECT_EQ(totals.returned_yen, paid);
    auto shown = [&](const char* id, std::int64_t yen) {
      const std::string cell = "id=\"" + std::string(id) + "\">";
      const std::size_t at = html.find(cell);
      EXPECT_NE(at, std::string::npos) << id;
      std::string value = html.substr(at + cell.size(), html.find('<', at) - at - cell.size());
      std::erase(value, ',');
      EXPECT_EQ(value, std::to_string(yen) + "円") << id;
    };
    shown("invested", invested);
    shown("returned", paid);
    shown("profit", paid - invested);
    // The run's end and the message it ended with.
    EXPECT_NE(html.find("<p id=\"end\">" + MessageTexts().back() + "</p>"), std::string::npos);
    // Nothing of the account, in either file.
    for (const std::string& secret :
         {scenario.account.subscriber, scenario.account.pin, state().settings.pat_id}) {
      EXPECT_EQ(html.find(secret), std::string::npos) << secret;
      EXPECT_EQ(FileText(kTickets).find(secret), std::string::npos) << secret;
    }
  }
  EXPECT_GT(hits, 0);
  EXPECT_GT(misses, 0);
}

TEST_F(DayReportTest, TheMenuOpensTheLatestReportOrSaysThereIsNone) {
  Install(
      "date 2026-03-01\nmeeting 阪神 kai=2 nichi=6\n  fill races=12 seed=11 first-post=10:05 "
      "every=30m\n");
  form().MenuClick("ReportView");
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_TRUE(world().shell_requests().empty());
  world().WriteFile(kReport, "<html></html>");
  form().MenuClick("ReportView");
  ASSERT_EQ(world().shell_requests().size(), 1u);
  EXPECT_EQ(world().shell_requests().back().file, kReport);
}

TEST(DayReportTotalsTest, LosingRunsDeepestStepAndLadderPath) {
  state::DayJournal journal;
  auto ticket = [&](int race, int step, int stake) {
    state::JournalEntry e;
    e.kind = Kind::kTicket, e.race = race, e.ladder_step = state::LadderStep(step);
    e.stake_yen = stake;
    journal.Add(e);
  };
  auto result = [&](int race, bool hit, int returned) {
    state::JournalEntry e;
    e.kind = Kind::kResult, e.race = race, e.hit = hit, e.return_yen = returned;
    journal.Add(e);
  };
  ticket(1, 1, 100), result(1, false, 0);
  ticket(2, 2, 100), result(2, false, 0);
  ticket(3, 3, 200), result(3, true, 900);
  ticket(4, 1, 100), result(4, false, 0);
  const JournalTotals totals = TotalsOf(journal);
  EXPECT_EQ(totals.invested_yen, 500);
  EXPECT_EQ(totals.returned_yen, 900);
  EXPECT_EQ(totals.profit_yen(), 400);
  EXPECT_EQ(totals.longest_losing_run, 2);
  EXPECT_EQ(totals.deepest_step, 3);
  EXPECT_EQ(totals.hits, 1);
  EXPECT_EQ(LadderPath(journal), "1→2→3→1");
  EXPECT_EQ(DayReportPath("C:\\Velmora.d\\Velmora.set"), "C:\\Velmora.d\\Velmora-report.html");
}

TEST(DayReportHtmlTest, TextFromTheFilesIsEscaped) {
  state::DayJournal journal;
  state::JournalEntry started;
  started.kind = Kind::kRunStarted;
  journal.Add(started);
  state::JournalEntry look;
  look.reason = "a&b";
  journal.Add(look);
  state::JournalEntry ended;
  ended.kind = Kind::kRunEnded;
  ended.message = "<script>x</script>";
  journal.Add(ended);
  const std::string html = DayReportHtml(journal, {});
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;"), std::string::npos);
  EXPECT_NE(html.find("a&amp;b"), std::string::npos);
}

TEST(DayReportHtmlTest, AnUnknownReturnAndAnOpenTicketAreSaidSo) {
  // A place ticket's hit has no known return; a ticket left unknown when the run ended is
  // named with what the user must do.
  state::DayJournal journal;
  state::JournalEntry ticket;
  ticket.kind = Kind::kTicket, ticket.race = 2, ticket.horse = 4;
  ticket.bet_type = state::BetType::kPlace, ticket.stake_yen = 300;
  ticket.ladder_step = state::LadderStep(1);
  state::JournalEntry result;
  result.kind = Kind::kResult, result.race = 2, result.hit = true, result.return_yen = std::nullopt;
  journal.Add(ticket);
  journal.Add(result);
  state::MoneyTicket open;
  open.number = 2;
  open.race = {9, 2, 6, 5};
  open.horse = 7, open.stake_yen = 200, open.ladder_step = state::LadderStep(1);
  open.stage = state::TicketStage::kSent;
  journal.Add(state::TicketMovedEntry(open, "10:40:00", 20260301));
  const DayReportContext context;

  const JournalTotals totals = TotalsOf(journal);
  EXPECT_EQ(totals.returned_yen, 0);
  EXPECT_EQ(totals.returns_not_known, 1);
  const std::string html = DayReportHtml(journal, context);
  EXPECT_NE(html.find("払戻 不明（複勝の払戻金はPATで確認してください）"), std::string::npos);
  EXPECT_NE(html.find("ほかに払戻金不明の的中 1件"), std::string::npos);
  EXPECT_NE(html.find("<li>5R 単勝 7番 200円（1段目）：購入されたか確かめられていません"),
            std::string::npos)
      << html;
  EXPECT_EQ(Cell(CsvRows(DayTicketsCsv(journal)).at(0), 7), "不明");
}

TEST(DayReportHtmlTest, ATicketLeftUnknownAndTheRacesPassedOverForItAreEachARow) {
  state::DayJournal journal;
  state::JournalEntry unknown;
  unknown.kind = Kind::kTicketUnknown, unknown.time = "10:01:30", unknown.race = 1;
  unknown.horse = 3, unknown.bet_type = state::BetType::kWin, unknown.stake_yen = 100;
  unknown.ladder_step = state::LadderStep(1);
  state::JournalEntry passed;
  passed.kind = Kind::kPassedOver, passed.time = "10:29:00", passed.race = 2;
  passed.reason = "前の馬券（阪神 1R 単勝 3番 100円）が確かめられないため";
  journal.Add(unknown);
  journal.Add(passed);
  const std::string html = DayReportHtml(journal, DayReportContext{});
  EXPECT_NE(
      html.find("<td>10:01:30</td><td class=\"n\">1R</td><td>未確認 1R 単勝 3番 100円（1段目）："
                "PATの投票履歴で購入を確かめられません</td>"),
      std::string::npos)
      << html;
  EXPECT_NE(html.find("<td>10:29:00</td><td class=\"n\">2R</td><td>見送り：前の馬券（阪神 1R "
                      "単勝 3番 100円）が確かめられないため</td>"),
            std::string::npos)
      << html;
  // Neither is a ticket bought: the totals and the tickets' file leave them out.
  EXPECT_EQ(TotalsOf(journal).tickets, 0);
  EXPECT_EQ(CsvRows(DayTicketsCsv(journal)).size(), 0u);
}

}  // namespace
}  // namespace velmora::app
