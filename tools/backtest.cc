// backtest: the real program run through racing days against the PAT stand-in on the
// simulated machine, with one settings file, reporting every decision, ticket, result
// and ladder step, the totals, and a chart of the balance.
//
//   backtest --settings Velmora.set [--seeds 1-20] [--bankroll YEN] [--svg chart.svg]
//            [--jobs N] DAY...
//
// DAY is a scenario file (docs/scenario-format.md) or a folder of PAT files recorded from
// a real installation, which the stand-in serves verbatim (docs/pat98-standin.md);
// --seeds adds generated days. Only the
// bet settings of the settings file are used: the account and PAT's directory are the
// stand-in's. The days are played on N threads (--jobs; every core by default) and the
// report is the same whatever N. The report goes to stdout; a progress bar to stderr when
// it is a terminal.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "standin/scenario_generator.h"
#include "standin/scenario_parser.h"
#include "tools/backtest_run.h"
#include "tools/parallel_days.h"
#include "tools/recorded_day.h"

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace {

using velmora::tools::BacktestDay;

int Usage() {
  std::cerr << "usage: backtest --settings FILE [--seeds FIRST-LAST] [--bankroll YEN] "
               "[--svg FILE] [--jobs N] [SCENARIO...]\n";
  return 2;
}

bool ReadWhole(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

BacktestDay GeneratedDay(std::uint64_t seed) {
  velmora::standin::GeneratorOptions options;
  options.seed = seed;
  options.first_post = velmora::standin::TimeSpec{false, 10 * 3600};
  options.year = 2026, options.month = 3, options.day = 1;
  return {"generated day, seed " + std::to_string(seed),
          velmora::standin::GenerateScenario(options)};
}

}  // namespace

int main(int argc, char** argv) {
  std::string settings_path, svg_path;
  long long bankroll = 0;
  unsigned jobs = velmora::tools::DefaultJobs();
  std::vector<BacktestDay> days;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--settings" && has_value) {
      settings_path = argv[++i];
    } else if (arg == "--svg" && has_value) {
      svg_path = argv[++i];
    } else if (arg == "--bankroll" && has_value) {
      bankroll = std::stoll(argv[++i]);
    } else if (arg == "--jobs" && has_value) {
      if (std::sscanf(argv[++i], "%u", &jobs) != 1 || jobs == 0) return Usage();
    } else if (arg == "--seeds" && has_value) {
      unsigned long long first = 0, last = 0;
      if (std::sscanf(argv[++i], "%llu-%llu", &first, &last) != 2 || first > last) return Usage();
      for (unsigned long long seed = first; seed <= last; ++seed)
        days.push_back(GeneratedDay(seed));
    } else if (arg.starts_with("--")) {
      return Usage();
    } else if (std::filesystem::is_directory(arg)) {
      const velmora::tools::RecordedDay recorded = velmora::tools::ReadRecordedDay(arg);
      if (!recorded.scenario) {
        std::cerr << recorded.error << "\n";
        return 2;
      }
      days.push_back({arg, *recorded.scenario});
    } else {
      const velmora::standin::ScenarioParseResult parsed = velmora::standin::LoadScenarioFile(arg);
      if (!parsed.ok()) {
        std::cerr << arg << ": " << parsed.error << "\n";
        return 2;
      }
      days.push_back({arg, *parsed.scenario});
    }
  }
  std::string settings;
  if (settings_path.empty() || days.empty()) return Usage();
  if (!ReadWhole(settings_path, settings)) {
    std::cerr << settings_path << ": cannot read\n";
    return 2;
  }

  const bool terminal = isatty(fileno(stderr)) != 0;
  std::function<void(std::size_t, std::size_t)> progress = [](std::size_t done, std::size_t total) {
    std::cerr << "\r" << velmora::tools::ProgressBar(done, total) << (done == total ? "\n" : "")
              << std::flush;
  };
  const velmora::tools::BacktestResult result =
      velmora::tools::RunBacktest(days, settings, terminal ? progress : nullptr, jobs);
  std::cout << velmora::tools::BacktestText(result);
  if (!svg_path.empty()) {
    std::ofstream svg(svg_path, std::ios::binary);
    svg << velmora::tools::BalanceChartSvg(result, bankroll);
    if (!svg) {
      std::cerr << svg_path << ": cannot write\n";
      return 2;
    }
  }
  return 0;
}
