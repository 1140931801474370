// The fault campaign: N generated racing days, from a first seed on, each played by the
// whole program against the PAT stand-in on the simulated machine with faults drawn from
// its seed, and checked against the invariants; or the sweep, every desktop fault at every
// step of the purchase and the result. A failing day prints its seed (or sweep case) and
// what replays it (the desktop's faults and the scenario file); the exit status is 1 when
// a day failed.
//
//   build/bin/fault_campaign DAYS FIRST_SEED [--plain] [--show] [--scenarios N]
//   build/bin/fault_campaign --sweep [--show] [--scenarios N]
//     --plain         the days as the seeds drew them before PAT's behaviours and the
//                     desktop's new faults (and the usual ladder)
//     --show          print every day as a failing one is printed, and its replay text
//     --scenarios N   print the replay text of the first N failing days (default 3)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "campaign/campaign_day.h"
#include "campaign/campaign_tally.h"

namespace {

namespace campaign = velmora::campaign;

bool ReadCount(const char* text, unsigned long long& value) {
  char* end = nullptr;
  value = std::strtoull(text, &end, 10);
  return end != text && *end == '\0';
}

void ShowDay(const std::string& what, const campaign::DayOutcome& day, bool replay) {
  std::printf("%s %s:\n", day.violations.empty() ? "day" : "FAILED", what.c_str());
  for (const std::string& violation : day.violations) std::printf("  %s\n", violation.c_str());
  for (const std::string& message : day.record.messages) {
    std::printf("  message: %s\n", message.c_str());
  }
  for (const velmora::standin::LedgerEntry& entry : day.record.ledger) {
    std::printf("  ledger: %s\n", velmora::standin::FormatLedgerLine(entry).c_str());
  }
  for (const campaign::KeyedTicket& keyed : day.record.keyed) {
    std::printf("  keyed: program %d race %d horse %d type %d %d yen\n", keyed.life + 1, keyed.race,
                keyed.horse, keyed.bet_type, keyed.stake_yen);
  }
  for (const campaign::Judgement& judged : day.record.judgements) {
    std::printf("  judged: program %d race %d in step %d, ladder %d -> %d\n", judged.life + 1,
                judged.race, judged.step, judged.ladder_before, judged.ladder_after);
  }
  if (replay) std::printf("%s\n", campaign::ReplayText(day).c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  unsigned long long days = 0, first_seed = 0, scenarios = 3;
  bool sweep = false, plain = false, show = false, usage = false;
  std::vector<std::string> counts;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--sweep") {
      sweep = true;
    } else if (args[i] == "--plain") {
      plain = true;
    } else if (args[i] == "--show") {
      show = true;
    } else if (args[i] == "--scenarios" && i + 1 < args.size()) {
      usage = usage || !ReadCount(args[++i].c_str(), scenarios);
    } else {
      counts.push_back(args[i]);
    }
  }
  if (sweep) {
    usage = usage || !counts.empty() || plain;
  } else {
    usage = usage || counts.size() != 2 || !ReadCount(counts[0].c_str(), days) ||
            !ReadCount(counts[1].c_str(), first_seed);
  }
  if (usage) {
    std::fprintf(stderr,
                 "usage: fault_campaign DAYS FIRST_SEED [--plain] [--show] [--scenarios N]\n"
                 "       fault_campaign --sweep [--show] [--scenarios N]\n");
    return 2;
  }
  campaign::CampaignTally tally;
  const auto start = std::chrono::steady_clock::now();
  if (sweep) {
    const std::vector<campaign::SweepCase> cases = campaign::SweepCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const campaign::DayOutcome day = campaign::RunSweepDay(cases[i]);
      tally.Add(day, i);
      if (day.violations.empty() && !show) continue;
      ShowDay("sweep case " + std::to_string(i) + " " + campaign::SweepCaseText(cases[i]), day,
              show || tally.failing_seeds.size() <= scenarios);
    }
  } else {
    for (unsigned long long i = 0; i < days; ++i) {
      const campaign::DayOutcome day =
          campaign::RunCampaignDay(first_seed + i, campaign::DayOptions{.harder = !plain});
      tally.Add(day, first_seed + i);
      if (day.violations.empty() && !show) continue;
      ShowDay("seed " + std::to_string(first_seed + i), day,
              show || tally.failing_seeds.size() <= scenarios);
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s", tally.Report().c_str());
  std::printf("days per second: %.1f (%.1f s)\n", seconds > 0 ? tally.days / seconds : 0.0,
              seconds);
  return tally.failing_seeds.empty() ? 0 : 1;
}
