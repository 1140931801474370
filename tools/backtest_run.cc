#include "tools/backtest_run.h"

#include <algorithm>
#include <cstdio>

#include "app/settings/sandbox_settings.h"
#include "harness/pat_folder.h"
#include "harness/simulated_day.h"
#include "tools/parallel_days.h"

namespace velmora::tools {
namespace {

using Kind = state::JournalEntry::Kind;

std::string OddsText(std::int32_t tenths) {
  if (tenths < 0) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d", tenths / 10, tenths % 10);
  return text;
}

// A line for a race looked at, a ticket or a result; the journal's other entries (the runs,
// the money's moves, PAT's boxes) make none.
std::string EntryLine(const state::JournalEntry& entry) {
  std::string line = "  " + entry.time + "  race " + std::to_string(entry.race) + "  ";
  switch (entry.kind) {
    case Kind::kProgramStarted:
    case Kind::kRunStarted:
    case Kind::kRunEnded:
    case Kind::kTicketMoved:
    case Kind::kPatBox:
    case Kind::kStopRecord:
      return {};
    case Kind::kRaceLooked:
      if (entry.horse == 0) {
        line += "passed over" + (entry.reason.empty() ? "" : " (" + entry.reason + ")");
      } else {
        line += std::string("chose horse ") + std::to_string(entry.horse) + " by the " +
                (entry.buy_method == 1 ? "designated" : "popularity") + " rule";
        if (entry.popularity_rank > 0) line += ", rank " + std::to_string(entry.popularity_rank);
        line += ", odds " + OddsText(entry.odds_tenths);
      }
      break;
    case Kind::kTicket:
      line += "bought " + std::string(state::BetTypeName(entry.bet_type)) + " horse " +
              std::to_string(entry.horse) + " for " + std::to_string(entry.stake_yen) +
              " yen at ladder step " + std::to_string(entry.ladder_step.number());
      break;
    case Kind::kResult:
      line += std::string(entry.hit ? "HIT, returned " : "missed, returned ") +
              (entry.return_yen ? std::to_string(*entry.return_yen) + " yen"
                                : std::string("an amount PAT did not say (place)")) +
              "; next step " + std::to_string(entry.ladder_step_after.number());
      break;
    case Kind::kPassedOver:
      line += "passed over (" + entry.reason + ")";
      break;
    case Kind::kTicketUnknown:
      line += "voted " + std::string(state::BetTypeName(entry.bet_type)) + " horse " +
              std::to_string(entry.horse) + " for " + std::to_string(entry.stake_yen) +
              " yen, not proved by PAT's log yet";
      break;
  }
  return line + "\n";
}

std::string TotalsLines(const app::JournalTotals& totals, std::string_view indent) {
  const std::string i(indent);
  return i + "invested " + std::to_string(totals.invested_yen) + " yen, returned " +
         std::to_string(totals.returned_yen) + " yen, profit " +
         std::to_string(totals.profit_yen()) + " yen\n" + i + "tickets " +
         std::to_string(totals.tickets) + ", hits " + std::to_string(totals.hits) +
         ", longest losing run " + std::to_string(totals.longest_losing_run) +
         ", deepest ladder step " + std::to_string(totals.deepest_step) + "\n";
}

}  // namespace

DayOutcome RunBacktestDay(const BacktestDay& day, const std::string& settings) {
  const standin::Account& account = day.scenario.account;
  DayOutcome outcome;
  outcome.label = day.label;
  {
    app::SimulatedDay sim(day.scenario, app::SandboxSettings(settings, account.subscriber,
                                                             account.pin, harness::kPatFolder));
    sim.StartProgram();
    sim.PlayToEnd();
    outcome.journal = sim.program().state().journal;
  }
  outcome.totals = app::TotalsOf(outcome.journal);
  const std::optional<state::Stop>& stop = outcome.journal.stop;
  if (stop && stop->Kind() == state::StopKind::kByUser) {
    outcome.end_message = "(did not end within the day)";
  } else if (stop) {
    outcome.end_message = stop->Text();
  }
  return outcome;
}

BacktestResult RunBacktest(const std::vector<BacktestDay>& days, const std::string& settings,
                           const std::function<void(std::size_t, std::size_t)>& progress,
                           unsigned jobs) {
  BacktestResult result;
  result.days.resize(days.size());
  PlayDays(
      days.size(), jobs, [&](std::size_t d) { result.days[d] = RunBacktestDay(days[d], settings); },
      [&](std::size_t done) {
        if (progress) progress(done, days.size());
      });
  // Summed in the days' order, whichever finished first.
  for (const DayOutcome& day : result.days) {
    const app::JournalTotals& t = day.totals;
    app::JournalTotals& sum = result.totals;
    sum.invested_yen += t.invested_yen;
    sum.returned_yen += t.returned_yen;
    sum.tickets += t.tickets;
    sum.hits += t.hits;
    sum.longest_losing_run = std::max(sum.longest_losing_run, t.longest_losing_run);
    sum.deepest_step = std::max(sum.deepest_step, t.deepest_step);
  }
  return result;
}

std::string BacktestText(const BacktestResult& result) {
  std::string text;
  for (std::size_t d = 0; d < result.days.size(); ++d) {
    const DayOutcome& day = result.days[d];
    text += "day " + std::to_string(d + 1) + ": " + day.label + "\n";
    for (const state::JournalEntry& entry : day.journal.entries()) text += EntryLine(entry);
    text += "  ladder path: " + app::LadderPath(day.journal) + "\n";
    text += "  ended: " + day.end_message + "\n";
    text += TotalsLines(day.totals, "  ");
  }
  text += "total over " + std::to_string(result.days.size()) + " days:\n";
  text += TotalsLines(result.totals, "  ");
  return text;
}

std::string BalanceChartSvg(const BacktestResult& result, std::int64_t bankroll) {
  // The balance after every ticket and result, and where each day starts.
  std::vector<std::int64_t> balance{bankroll};
  std::vector<std::size_t> day_starts;
  std::int64_t now = bankroll;
  for (const DayOutcome& day : result.days) {
    day_starts.push_back(balance.size() - 1);
    for (const state::JournalEntry& entry : day.journal.entries()) {
      if (entry.kind == Kind::kTicket) now -= entry.stake_yen;
      if (entry.kind == Kind::kResult) now += entry.return_yen.value_or(0);
      if (entry.kind == Kind::kTicket || entry.kind == Kind::kResult) balance.push_back(now);
    }
  }
  const auto [low_it, high_it] = std::minmax_element(balance.begin(), balance.end());
  std::int64_t low = *low_it, high = *high_it;
  if (high == low) high = low + 100;
  constexpr double kWidth = 800, kHeight = 400, kMargin = 60;
  const double x_step =
      (kWidth - 2 * kMargin) / static_cast<double>(std::max<std::size_t>(balance.size() - 1, 1));
  auto x = [&](std::size_t i) { return kMargin + x_step * static_cast<double>(i); };
  auto y = [&](std::int64_t yen) {
    return kHeight - kMargin -
           (kHeight - 2 * kMargin) * static_cast<double>(yen - low) /
               static_cast<double>(high - low);
  };
  char buffer[256];
  std::string svg;
  std::snprintf(buffer, sizeof buffer,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
                "font-family=\"sans-serif\" font-size=\"12\">\n",
                kWidth, kHeight);
  svg += buffer;
  svg += "<title>Balance through the days</title>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  for (std::size_t d = 0; d < day_starts.size(); ++d) {
    const double at = x(day_starts[d]);
    std::snprintf(buffer, sizeof buffer,
                  "<line x1=\"%.1f\" y1=\"%.0f\" x2=\"%.1f\" y2=\"%.0f\" stroke=\"#bbb\" "
                  "stroke-dasharray=\"4 4\"/><text x=\"%.1f\" y=\"%.0f\">day %zu</text>\n",
                  at, kMargin, at, kHeight - kMargin, at + 3, kMargin - 6, d + 1);
    svg += buffer;
  }
  for (std::int64_t yen : {low, high, bankroll}) {
    std::snprintf(buffer, sizeof buffer,
                  "<text x=\"4\" y=\"%.1f\">%lld</text><line x1=\"%.0f\" y1=\"%.1f\" x2=\"%.0f\" "
                  "y2=\"%.1f\" stroke=\"#eee\"/>\n",
                  y(yen) + 4, static_cast<long long>(yen), kMargin, y(yen), kWidth - kMargin,
                  y(yen));
    svg += buffer;
  }
  svg += "<polyline fill=\"none\" stroke=\"#1565c0\" stroke-width=\"2\" points=\"";
  for (std::size_t i = 0; i < balance.size(); ++i) {
    std::snprintf(buffer, sizeof buffer, "%s%.1f,%.1f", i ? " " : "", x(i), y(balance[i]));
    svg += buffer;
  }
  svg += "\"/>\n</svg>\n";
  return svg;
}

std::string ProgressBar(std::size_t done, std::size_t total, std::size_t width) {
  const std::size_t filled = total == 0 ? width : width * done / total;
  return "[" + std::string(filled, '#') + std::string(width - filled, '.') + "] " +
         std::to_string(done) + "/" + std::to_string(total) + " days";
}

}  // namespace velmora::tools
