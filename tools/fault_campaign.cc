// The fault campaign: N generated racing days, from a first seed on, each played by the
// whole program against the PAT stand-in on the simulated machine with faults drawn from
// its seed, and checked against the invariants. A failing day prints its seed and what
// replays it (the desktop's faults and the scenario file); the exit status is 1 when a
// day failed.
//
//   build/bin/fault_campaign DAYS FIRST_SEED [--scenarios N]
//     --scenarios N   print the replay text of the first N failing days (default 3)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "campaign/campaign_day.h"
#include "campaign/campaign_tally.h"

namespace {

bool ReadCount(const char* text, unsigned long long& value) {
  char* end = nullptr;
  value = std::strtoull(text, &end, 10);
  return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long long days = 0, first_seed = 0, scenarios = 3;
  bool usage = argc != 3 && argc != 5;
  usage = usage || !ReadCount(argv[1], days) || !ReadCount(argv[2], first_seed);
  if (!usage && argc == 5) {
    usage = std::string(argv[3]) != "--scenarios" || !ReadCount(argv[4], scenarios);
  }
  if (usage) {
    std::fprintf(stderr, "usage: fault_campaign DAYS FIRST_SEED [--scenarios N]\n");
    return 2;
  }
  velmora::campaign::CampaignTally tally;
  const auto start = std::chrono::steady_clock::now();
  for (unsigned long long i = 0; i < days; ++i) {
    const velmora::campaign::DayOutcome day = velmora::campaign::RunCampaignDay(first_seed + i);
    tally.Add(day);
    if (day.violations.empty()) continue;
    std::printf("FAILED seed %llu:\n", first_seed + i);
    for (const std::string& violation : day.violations) std::printf("  %s\n", violation.c_str());
    for (const std::string& message : day.record.messages) {
      std::printf("  message: %s\n", message.c_str());
    }
    for (const velmora::standin::LedgerEntry& entry : day.record.ledger) {
      std::printf("  ledger: %s\n", velmora::standin::FormatLedgerLine(entry).c_str());
    }
    for (const velmora::campaign::KeyedTicket& keyed : day.record.keyed) {
      std::printf("  keyed: race %d horse %d type %d %d yen\n", keyed.race, keyed.horse,
                  keyed.bet_type, keyed.stake_yen);
    }
    if (tally.failing_seeds.size() <= scenarios) {
      std::printf("%s\n", velmora::campaign::ReplayText(day).c_str());
    }
    std::fflush(stdout);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s", tally.Report().c_str());
  std::printf("days per second: %.1f (%.1f s)\n", seconds > 0 ? tally.days / seconds : 0.0,
              seconds);
  return tally.failing_seeds.empty() ? 0 : 1;
}
