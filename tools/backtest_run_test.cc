// The backtest against the same days run one by one as the program runs them on the
// simulated machine: the totals must be the stand-in's ledger's, to the yen.

#include "tools/backtest_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "harness/program_on_sim_test_support.h"
#include "platform/text_codec.h"
#include "standin/ledger.h"
#include "standin/scenario_generator.h"
#include "standin/scenario_writer.h"

namespace velmora::tools {
namespace {

constexpr std::int64_t kDayBound = 16LL * 60 * 60 * 1000;
// The popularity rule's favourite at any odds, win tickets, the default ladder.
const std::string kBets =
    platform::Utf8ToCp932("[買い方]\r\n方法=2\r\n購入勝式=1\r\n馬人気=0\r\n条件倍率=0\r\n");

standin::Scenario SeededDay(std::uint64_t seed) {
  standin::GeneratorOptions options;
  options.seed = seed;
  options.first_post = standin::TimeSpec{false, 10 * 3600};
  options.year = 2026, options.month = 3, options.day = 1;
  return standin::GenerateScenario(options);
}

class BacktestTest : public app::testing_support::ProgramOnSim {};

TEST_F(BacktestTest, AFewSeededDaysGiveTheTotalsOfTheDaysRunOneByOne) {
  const std::uint64_t seeds[] = {3, 17, 42, 7};
  app::JournalTotals one_by_one;
  std::vector<std::string> endings;
  for (std::uint64_t seed : seeds) {
    SCOPED_TRACE(seed);
    const standin::Scenario scenario = SeededDay(seed);
    Install(standin::FormatScenario(scenario),
            std::string(app::testing_support::kPatSettings) + kBets,
            platform::LocalTime{2026, 3, 1, 9, 34, 0, 0});
    form()["CheckKaisaiBox1"].SetChecked(standin::HasWesternMeeting(scenario));
    form().Click("AutoBut");
    ASSERT_TRUE(RunToStop(kDayBound));
    endings.push_back(MessageTexts().back());
    // Money as the stand-in counted it; misses in a row as its payouts show them.
    int losing = 0;
    const auto ledger = pat_->Ledger().entries;
    for (std::size_t i = 0; i < ledger.size(); ++i) {
      const standin::LedgerEntry& line = ledger[i];
      if (line.kind == standin::LedgerKind::kPayout) {
        one_by_one.returned_yen += line.amount_yen;
        ++one_by_one.hits;
        continue;
      }
      one_by_one.invested_yen += line.amount_yen;
      ++one_by_one.tickets;
      const bool paid = i + 1 < ledger.size() &&
                        ledger[i + 1].kind == standin::LedgerKind::kPayout &&
                        ledger[i + 1].race == line.race;
      losing = paid ? 0 : losing + 1;
      one_by_one.longest_losing_run = std::max(one_by_one.longest_losing_run, losing);
    }
    one_by_one.deepest_step =
        std::max(one_by_one.deepest_step, app::TotalsOf(state().journal).deepest_step);
  }
  ASSERT_GT(one_by_one.hits, 0);
  ASSERT_GT(one_by_one.tickets, one_by_one.hits);

  std::vector<BacktestDay> days;
  for (std::uint64_t seed : seeds)
    days.push_back({"seed " + std::to_string(seed), SeededDay(seed)});
  std::vector<std::size_t> progress;
  // The user's own account and PAT directory never reach the backtest.
  const std::string users =
      "[Option]\r\nPat98_ID=98765432\r\nPat98_PW=5555\r\nPat98_Dir=D:\\PAT\r\n";
  const BacktestResult result = RunBacktest(
      days, users + kBets, [&](std::size_t done, std::size_t) { progress.push_back(done); });

  EXPECT_EQ(result.totals.invested_yen, one_by_one.invested_yen);
  EXPECT_EQ(result.totals.returned_yen, one_by_one.returned_yen);
  EXPECT_EQ(result.totals.tickets, one_by_one.tickets);
  EXPECT_EQ(result.totals.hits, one_by_one.hits);
  EXPECT_EQ(result.totals.longest_losing_run, one_by_one.longest_losing_run);
  EXPECT_EQ(result.totals.deepest_step, one_by_one.deepest_step);
  EXPECT_EQ(progress, (std::vector<std::size_t>{1, 2, 3, 4}));
  for (std::size_t d = 0; d < result.days.size(); ++d) {
    EXPECT_EQ(result.days[d].end_message, endings[d]);
  }

  const std::string text = BacktestText(result);
  EXPECT_NE(text.find("profit " + std::to_string(one_by_one.profit_yen()) + " yen"),
            std::string::npos);
  EXPECT_EQ(text.find("98765432"), std::string::npos);
  // The chart ends at the bankroll plus the profit.
  const std::string svg = BalanceChartSvg(result, 50000);
  EXPECT_TRUE(svg.starts_with("<svg"));
  EXPECT_NE(svg.find(">" + std::to_string(50000) + "<"), std::string::npos);
  EXPECT_EQ(std::count(svg.begin(), svg.end(), '\n') > 4, true);
}

TEST(BacktestJobsTest, DaysPlayedSideBySideGiveTheSameReportAsOneByOne) {
  std::vector<BacktestDay> days;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    days.push_back({"seed " + std::to_string(seed), SeededDay(seed)});
  }
  const std::string settings = std::string(app::testing_support::kPatSettings) + kBets;
  const BacktestResult one = RunBacktest(days, settings, nullptr, 1);
  std::vector<std::size_t> progress;
  const BacktestResult two = RunBacktest(
      days, settings, [&](std::size_t done, std::size_t) { progress.push_back(done); }, 2);
  EXPECT_EQ(BacktestText(two), BacktestText(one));
  EXPECT_EQ(BalanceChartSvg(two, 10000), BalanceChartSvg(one, 10000));
  EXPECT_GT(one.totals.tickets, 20);
  // Told once per day, in the order they finished: 1, 2, ..., 20.
  std::vector<std::size_t> counted(20);
  for (std::size_t i = 0; i < counted.size(); ++i) counted[i] = i + 1;
  EXPECT_EQ(progress, counted);
}

TEST(BacktestProgressTest, TheBarFillsWithTheDays) {
  EXPECT_EQ(ProgressBar(0, 4, 8), "[........] 0/4 days");
  EXPECT_EQ(ProgressBar(1, 4, 8), "[##......] 1/4 days");
  EXPECT_EQ(ProgressBar(4, 4, 8), "[########] 4/4 days");
}

}  // namespace
}  // namespace velmora::tools
