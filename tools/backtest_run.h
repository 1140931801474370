#pragma once
// A backtest: the real program (main window, sequencer and phases) run through racing days
// on the simulated machine against the PAT stand-in, each day on a fresh machine as a
// user who starts the program each morning, with one settings file for all days. What
// each day did is its run's journal, the same that the day's report is written from.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/records/day_report.h"
#include "standin/scenario.h"
#include "state/day_journal.h"

namespace velmora::tools {

struct BacktestDay {
  std::string label;  // the scenario file or folder the day came from
  standin::Scenario scenario;
};

struct DayOutcome {
  std::string label;
  state::DayJournal journal;
  app::JournalTotals totals;
  std::string end_message;  // the message the run ended with
};

struct BacktestResult {
  std::vector<DayOutcome> days;
  // Sums over the days; the longest losing run and the deepest step are the longest and
  // deepest of any day (the ladder starts afresh each morning).
  app::JournalTotals totals;
};

// One day from a fresh machine at 9:34 to the run's end (or 16 hours of virtual time).
// `settings` is the settings file's text (code page 932).
DayOutcome RunBacktestDay(const BacktestDay& day, const std::string& settings);

// Every day, each on its own machine, on up to `jobs` threads (1: in turn); the result is
// the same whatever the jobs. `progress` (when given) is told after each day how many are
// done, one call at a time.
BacktestResult RunBacktest(
    const std::vector<BacktestDay>& days, const std::string& settings,
    const std::function<void(std::size_t done, std::size_t total)>& progress = nullptr,
    unsigned jobs = 1);

// Every decision, ticket, result and ladder step of every day, then the totals (UTF-8).
std::string BacktestText(const BacktestResult& result);

// The balance through the days as an SVG line chart: `bankroll` plus the profit so far,
// after each ticket and each result, with the days' boundaries marked.
std::string BalanceChartSvg(const BacktestResult& result, std::int64_t bankroll);

// "[#######.............]  7/20 days" for a terminal line.
std::string ProgressBar(std::size_t done, std::size_t total, std::size_t width = 30);

}  // namespace velmora::tools
