// Benchmark: the fault campaign at scale, 10,000 generated days (seeds 1-10,000) played by
// the whole program against the stand-in with faults drawn from each seed, every day
// checked against the invariants. Reports the counts (days, faults by kind, failing days,
// violations) and days per second of CPU time; the full tally goes to standard error.
//   build/bin/fault_campaign_bench
//   VELMORA_CAMPAIGN_DAYS=1000 build/bin/fault_campaign_bench   (a shorter campaign)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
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

void BM_FaultCampaign(benchmark::State& bench) {
  const int days = CampaignDays();
  campaign::CampaignTally tally;
  for (auto _ : bench) {
    tally = campaign::CampaignTally{};
    const double before = ProcessCpuSeconds();
    for (int seed = 1; seed <= days; ++seed) {
      tally.Add(campaign::RunCampaignDay(static_cast<std::uint64_t>(seed)));
    }
    const double cpu_s = ProcessCpuSeconds() - before;
    bench.SetIterationTime(cpu_s);
    bench.counters["days_per_s"] = days / cpu_s;
  }
  bench.counters["days"] = tally.days;
  bench.counters["days_with_faults"] = tally.days_with_faults;
  bench.counters["faults"] = tally.total_faults();
  bench.counters["failing_days"] = static_cast<double>(tally.failing_seeds.size());
  bench.counters["violations"] = tally.total_violations();
  for (const auto& [kind, count] : tally.faults) bench.counters["fault:" + kind] = count;
  std::fprintf(stderr, "%s", tally.Report().c_str());
  for (std::uint64_t seed : tally.failing_seeds) {
    std::fprintf(stderr, "failing seed %llu\n", static_cast<unsigned long long>(seed));
  }
}
BENCHMARK(BM_FaultCampaign)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
