// Benchmarks: whole racing days of the program against the PAT stand-in on the simulated
// machine and its virtual clock, as CPU time.
//   BM_TwelveRaceDay              log-in, race cards, every race's odds, nothing bought.
//                                 Goal: at most 2 ms.
//   BM_TwelveRaceDayWithPurchases the same day buying every race's favourite, with the
//                                 results read and the ladder moved.
//   BM_ThousandGeneratedDays      1,000 generated days (seeds 1-1,000), each from a fresh
//                                 machine to the day's end, buying every favourite.
//                                 Goal: the 1,000 days in at most 5 s on one core.
// day_sys_ms and runs_sys_s are the system's share, next to nothing: the simulated
// machine's files are held in memory.
//
//   build/bin/racing_day_bench [--benchmark_repetitions=5] [--benchmark_filter=Twelve]
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "harness/pat_folder.h"
#include "harness/simulated_day.h"
#include "platform/text_codec.h"
#include "standin/scenario_generator.h"
#include "standin/scenario_parser.h"
#include "state/stop.h"

namespace velmora {
namespace {

// The designated rule with no horse registered: every race is looked at and passed over.
constexpr char kNothingBought[] = "[買い方]\r\n方法=1\r\n";
// The popularity rule's favourite at any odds, win tickets: every race is bought.
constexpr char kEveryFavourite[] = "[買い方]\r\n方法=2\r\n購入勝式=1\r\n馬人気=0\r\n条件倍率=0\r\n";

// The thread's CPU time so far, in milliseconds.
double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Of it, the time spent in the system (none is asked of it: the machine's files are in
// memory).
double ThreadSystemMs() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
}

standin::Scenario FullDay() {
  const standin::ScenarioParseResult parsed =
      standin::LoadScenarioFile(std::filesystem::path(VELMORA_SCENARIO_DIR) / "full-day.scn");
  if (!parsed.ok()) throw std::runtime_error(parsed.error);
  return *parsed.scenario;
}

// One day: a fresh machine at 9:34 with the stand-in playing `scenario` and `settings`,
// the program started on it and AUTO実行 pressed, run to the run's end. `day_ms` gets the
// CPU time of the run alone; false when the day did not end with its end.
struct DayRun {
  bool ended = false;
  std::int32_t races_looked_at = 0;
  std::int32_t invested_yen = 0;
};
DayRun RunDay(const standin::Scenario& scenario, const std::string& settings, double* day_ms,
              double* system_ms = nullptr) {
  app::SimulatedDay sim(scenario, settings);
  sim.StartProgram();
  const double before = ThreadCpuMs();
  const double system_before = ThreadSystemMs();
  sim.PressAuto();
  const bool stopped = sim.RunUntilStopped();
  if (day_ms) *day_ms += ThreadCpuMs() - before;
  if (system_ms) *system_ms += ThreadSystemMs() - system_before;
  const std::optional<state::Stop>& stop = sim.program().state().journal.stop;
  DayRun result;
  result.ended = stopped && stop && stop->id == state::StopId::kDayOver;
  result.races_looked_at = sim.program().state().run[state::run_index::kNextRace];
  result.invested_yen = sim.program().state().run[state::run_index::kInvestedTotal];
  return result;
}

void TwelveRaceDay(benchmark::State& bench, const char* rule, bool buys) {
  const standin::Scenario day = FullDay();
  const std::string settings = platform::Utf8ToCp932(harness::PatFolderSettings() + rule);
  double day_ms = 0;
  double system_ms = 0;
  DayRun last;
  for (auto _ : bench) {
    double this_day = 0;
    last = RunDay(day, settings, &this_day, &system_ms);
    day_ms += this_day;
    bench.SetIterationTime(this_day / 1e3);
    if (!last.ended || (buys != (last.invested_yen > 0))) {
      bench.SkipWithError("the day did not run to its end");
    }
  }
  // The reported time is the run's CPU time alone, without building and taking down the
  // machine; this counter says the same.
  bench.counters["day_cpu_ms"] = benchmark::Counter(day_ms, benchmark::Counter::kAvgIterations);
  // Of it, in the system.
  bench.counters["day_sys_ms"] = benchmark::Counter(system_ms, benchmark::Counter::kAvgIterations);
  bench.counters["invested_yen"] = last.invested_yen;
}

void BM_TwelveRaceDay(benchmark::State& bench) { TwelveRaceDay(bench, kNothingBought, false); }
BENCHMARK(BM_TwelveRaceDay)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_TwelveRaceDayWithPurchases(benchmark::State& bench) {
  TwelveRaceDay(bench, kEveryFavourite, true);
}
BENCHMARK(BM_TwelveRaceDayWithPurchases)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ThousandGeneratedDays(benchmark::State& bench) {
  constexpr int kDays = 1000;
  const std::string settings =
      platform::Utf8ToCp932(harness::PatFolderSettings() + kEveryFavourite);
  int ended = 0;
  for (auto _ : bench) {
    const double before = ThreadCpuMs();
    double runs_ms = 0;
    double system_ms = 0;
    ended = 0;
    for (int seed = 1; seed <= kDays; ++seed) {
      standin::GeneratorOptions options;
      options.seed = static_cast<std::uint64_t>(seed);
      options.first_post = standin::TimeSpec{false, 10 * 3600};
      options.year = 2026;
      options.month = 3;
      options.day = 1;
      if (RunDay(standin::GenerateScenario(options), settings, &runs_ms, &system_ms).ended) {
        ++ended;
      }
    }
    const double cpu_s = (ThreadCpuMs() - before) / 1e3;
    bench.SetIterationTime(cpu_s);
    bench.counters["cpu_s"] = cpu_s;
    // Of it, the runs themselves (the rest builds and takes down each day's machine).
    bench.counters["runs_cpu_s"] = runs_ms / 1e3;
    bench.counters["runs_sys_s"] = system_ms / 1e3;
    bench.counters["days_per_s"] = kDays / cpu_s;
  }
  bench.counters["days_ended"] = ended;
}
BENCHMARK(BM_ThousandGeneratedDays)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
