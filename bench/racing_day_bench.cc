// Benchmark: a whole twelve-race day of the program against the PAT stand-in on the
// simulated machine and its virtual clock (log-in, race cards, every race's odds in its
// minute, the day's end), as CPU time per day. Goal: under 5 ms.
//
//   build/bin/racing_day_bench [--benchmark_repetitions=5]
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/main_form.h"
#include "platform/sim/sim_test_support.h"
#include "platform/text_codec.h"
#include "standin/scenario_parser.h"
#include "standin/sim/sim_pat.h"

namespace velmora {
namespace {

// PAT in C:\Pat98; the designated rule with no horse registered, so every race is looked
// at and passed over (nothing is bought).
std::string Settings() {
  return platform::Utf8ToCp932(
      "[Option]\r\nPat98_ID=12345678\r\nPat98_Dir=C:\\Pat98\r\n[買い方]\r\n方法=1\r\n");
}

// The thread's CPU time so far, in milliseconds.
double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The thread's user and system CPU time so far, in milliseconds (sampled by the kernel).
std::pair<double, double> CpuMs() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return {ms(usage.ru_utime), ms(usage.ru_stime)};
}

void BM_TwelveRaceDay(benchmark::State& bench) {
  const standin::ScenarioParseResult parsed =
      standin::LoadScenarioFile(std::filesystem::path(VELMORA_SCENARIO_DIR) / "full-day.scn");
  if (!parsed.ok()) throw std::runtime_error(parsed.error);
  const std::string settings = Settings();
  int races = 0;
  double user_ms = 0, system_ms = 0, day_ms = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    auto sim =
        std::make_unique<platform::sim::ScratchWorld>(platform::LocalTime{2026, 3, 1, 9, 34, 0, 0});
    sim->world.WriteFile("C:\\Velmora\\Velmora.set", settings);
    auto pat = standin::sim::InstallSimPat(sim->world, *parsed.scenario);
    auto main = std::make_unique<app::MainForm>(sim->world.platform(), sim->world.form_host());
    main->form().SetVisible(true);
    bench.ResumeTiming();

    const sequencer::Sequencer& run = main->sequencer();
    const auto [user_before, system_before] = CpuMs();
    const double day_before = ThreadCpuMs();
    main->form().Click("AutoBut");
    const bool ended = sim->world.RunUntil([&] { return !run.Running(); }, 8LL * 3600 * 1000);

    const double day_after = ThreadCpuMs();
    const auto [user_after, system_after] = CpuMs();
    bench.PauseTiming();
    day_ms += day_after - day_before;
    user_ms += user_after - user_before;
    system_ms += system_after - system_before;
    races = main->state().run[state::run_index::kNextRace] - 1;
    const bool day_over = !sim->world.message_boxes().empty() &&
                          sim->world.message_boxes().back().text == "本日は終了しました。";
    if (!ended || !day_over || races != 12) bench.SkipWithError("the day did not run to its end");
    main.reset();
    pat.reset();
    sim.reset();
    bench.ResumeTiming();
  }
  bench.counters["races"] = races;
  // Of the CPU time, how much the program and the stand-in spent themselves and how much
  // the system spent for them (the simulated machine keeps PAT's files on disk).
  bench.counters["day_cpu_ms"] = benchmark::Counter(day_ms, benchmark::Counter::kAvgIterations);
  bench.counters["user_ms"] = benchmark::Counter(user_ms, benchmark::Counter::kAvgIterations);
  bench.counters["system_ms"] = benchmark::Counter(system_ms, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TwelveRaceDay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
