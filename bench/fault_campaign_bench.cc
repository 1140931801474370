// Benchmark: the fault campaign at scale, 10,000 generated harder days (seeds 1-10,000)
// played by the whole program against the stand-in with faults and PAT's behaviours drawn
// from each seed, and the sweep (every desktop fault at every step of the purchase and
// the result), every day checked against the invariants. Reports the counts (days, faults
// drawn and faults that acted, failing days, violations) and days per second of CPU time;
// the full tallies go to standard error.
//   build/bin/fault_campaign_bench
//   VELMORA_CAMPAIGN_DAYS=1000 build/bin/fault_campaign_bench   (a shorter campaign)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

#include "campaign/campaign_day.h"
#include "campaign/campaign_tally.h"

namespace velmora {
namespace {

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

int CampaignDays() {
  const char* days = std::getenv("VELMORA_CAMPAIGN_DAYS");
  const int value = days ? std::atoi(days) : 0;
  return value > 0 ? value : 10'000;
}

// Runs `count` days through `play`, timing them in CPU seconds, and reports the tally.
void Campaign(benchmark::State& bench, const char* name, int count,
              const std::function<campaign::DayOutcome(int)>& play) {
  campaign::CampaignTally tally;
  for (auto _ : bench) {
    tally = campaign::CampaignTally{};
    const double before = ProcessCpuSeconds();
    for (int i = 0; i < count; ++i) tally.Add(play(i), static_cast<std::uint64_t>(i));
    const double cpu_s = ProcessCpuSeconds() - before;
    bench.SetIterationTime(cpu_s);
    bench.counters["days_per_s"] = count / cpu_s;
  }
  bench.counters["days"] = tally.days;
  bench.counters["days_with_faults"] = tally.days_with_faults;
  bench.counters["faults_drawn"] = tally.faults_drawn();
  bench.counters["faults_acted"] = tally.faults_acted();
  bench.counters["tickets_accepted"] = tally.tickets_accepted;
  bench.counters["failing_days"] = static_cast<double>(tally.failing_seeds.size());
  bench.counters["violations"] = tally.total_violations();
  std::fprintf(stderr, "--- %s\n%s", name, tally.Report().c_str());
  std::string failing;
  for (std::size_t i = 0; i < tally.failing_seeds.size() && i < 50; ++i) {
    failing += " " + std::to_string(tally.failing_seeds[i]);
  }
  std::fprintf(stderr, "first failing:%s\n", failing.c_str());
}

void BM_FaultCampaign(benchmark::State& bench) {
  Campaign(bench, "campaign (seeds from 1)", CampaignDays(),
           [](int i) { return campaign::RunCampaignDay(static_cast<std::uint64_t>(i + 1)); });
}
BENCHMARK(BM_FaultCampaign)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

void BM_FaultSweep(benchmark::State& bench) {
  const std::vector<campaign::SweepCase> cases = campaign::SweepCases();
  Campaign(bench, "sweep (case numbers)", static_cast<int>(cases.size()),
           [&cases](int i) { return campaign::RunSweepDay(cases[static_cast<std::size_t>(i)]); });
}
BENCHMARK(BM_FaultSweep)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
