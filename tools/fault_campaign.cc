// The fault campaign: N generated racing days, from a first seed on, each played by the
// whole program against the PAT stand-in on the simulated machine with faults drawn from
// its seed, and checked against the invariants; or the sweep, every desktop fault at every
// step of the purchase and the result. A failing day prints its seed (or sweep case) and
// what replays it (the desktop's faults and the scenario file); the exit status is 1 when
// a day failed.
//
//   build/bin/fault_campaign DAYS FIRST_SEED [--plain] [options]
//   build/bin/fault_campaign --seeds SEED,SEED,... [--plain] [options]
//   build/bin/fault_campaign --regression [options]
//   build/bin/fault_campaign --sweep [options]
//     --plain         the days as the seeds drew them before PAT's behaviours and the
//                     desktop's new faults (and the usual ladder)
//     --resume        the automatic resume on and no user who starts a stopped run again:
//                     the unattended share is reported with the stops that remain
//     --regression    the days that once failed or alone show a guard at work
//     --show          print every day as a failing one is printed, and its replay text
//     --scenarios N   print the replay text of the first N failing days (default 3)
//     --jobs N        play N days at once (default: one per core); what is printed is the
//                     same for any N: days are printed and counted in their order
// The time taken goes to standard error, so that standard output depends on the days alone.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "campaign/campaign_day.h"
#include "campaign/campaign_tally.h"
#include "campaign/ordered_days.h"
#include "campaign/regression_days.h"

namespace {

namespace campaign = velmora::campaign;

bool ReadCount(const std::string& text, unsigned long long& value) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  char* end = nullptr;
  value = std::strtoull(text.c_str(), &end, 10);
  return *end == '\0';
}

// "20267,21452": every one a seed.
bool ReadSeeds(const std::string& text, std::vector<unsigned long long>& seeds) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    unsigned long long seed = 0;
    if (!ReadCount(text.substr(start, comma - start), seed)) return false;
    seeds.push_back(seed);
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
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
                judged.race, judged.step, judged.ladder_before.number(),
                judged.ladder_after.number());
  }
  if (replay) std::printf("%s\n", campaign::ReplayText(day).c_str());
  std::fflush(stdout);
}

// One day of the campaign: how to play it, and how it is named when printed.
struct DayToPlay {
  std::uint64_t id = 0;  // the seed, or the sweep case's number
  std::string name;
  std::function<campaign::DayOutcome()> play;
};

std::vector<DayToPlay> SeedDays(const std::vector<unsigned long long>& seeds, bool harder,
                                bool resume = false) {
  std::vector<DayToPlay> days;
  for (unsigned long long seed : seeds) {
    days.push_back(
        {seed,
         "seed " + std::to_string(seed) + (harder ? "" : " (plain)") + (resume ? " (resume)" : ""),
         [seed, harder, resume] {
           return campaign::RunCampaignDay(
               seed, campaign::DayOptions{.harder = harder, .resume = resume});
         }});
  }
  return days;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  unsigned long long days = 0, first_seed = 0, scenarios = 3, jobs = 0;
  bool sweep = false, regression = false, plain = false, show = false, usage = false;
  bool resume = false;
  std::vector<unsigned long long> seeds;
  bool seeds_given = false;
  std::vector<std::string> counts;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--sweep") {
      sweep = true;
    } else if (args[i] == "--regression") {
      regression = true;
    } else if (args[i] == "--plain") {
      plain = true;
    } else if (args[i] == "--resume") {
      resume = true;
    } else if (args[i] == "--show") {
      show = true;
    } else if (args[i] == "--scenarios" && i + 1 < args.size()) {
      usage = usage || !ReadCount(args[++i], scenarios);
    } else if (args[i] == "--jobs" && i + 1 < args.size()) {
      usage = usage || !ReadCount(args[++i], jobs) || jobs == 0 || jobs > 1024;
    } else if (args[i] == "--seeds" && i + 1 < args.size()) {
      seeds_given = true;
      usage = usage || !ReadSeeds(args[++i], seeds);
    } else {
      counts.push_back(args[i]);
    }
  }
  const int kinds = (sweep ? 1 : 0) + (regression ? 1 : 0) + (seeds_given ? 1 : 0);
  if (kinds > 1 || ((sweep || regression) && (plain || !counts.empty())) ||
      (seeds_given && !counts.empty())) {
    usage = true;
  } else if (kinds == 0) {
    usage = usage || counts.size() != 2 || !ReadCount(counts[0], days) ||
            !ReadCount(counts[1], first_seed);
  }
  if (usage) {
    std::fprintf(stderr,
                 "usage: fault_campaign DAYS FIRST_SEED [--plain] [options]\n"
                 "       fault_campaign --seeds SEED,SEED,... [--plain] [options]\n"
                 "       fault_campaign --regression [options]\n"
                 "       fault_campaign --sweep [options]\n"
                 "options: --resume  --show  --scenarios N  --jobs N\n");
    return 2;
  }

  std::vector<DayToPlay> to_play;
  if (sweep) {
    const std::vector<campaign::SweepCase> cases = campaign::SweepCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const campaign::SweepCase sweep_case = cases[i];
      to_play.push_back(
          {i, "sweep case " + std::to_string(i) + " " + campaign::SweepCaseText(sweep_case),
           [sweep_case] { return campaign::RunSweepDay(sweep_case); }});
    }
  } else if (regression) {
    for (const campaign::RegressionDay& day : campaign::kRegressionDays) {
      std::vector<DayToPlay> one = SeedDays({day.seed}, day.harder);
      to_play.push_back(std::move(one.front()));
    }
  } else {
    if (!seeds_given) {
      for (unsigned long long i = 0; i < days; ++i) seeds.push_back(first_seed + i);
    }
    to_play = SeedDays(seeds, !plain, resume);
  }

  campaign::CampaignTally tally;
  const auto start = std::chrono::steady_clock::now();
  try {
    campaign::PlayInOrder(
        to_play.size(), jobs > 0 ? static_cast<int>(jobs) : campaign::DefaultJobs(),
        [&](std::size_t i) { return to_play[i].play(); },
        [&](std::size_t i, campaign::DayOutcome& day) {
          tally.Add(day, to_play[i].id);
          if (day.violations.empty() && !show) return;
          ShowDay(to_play[i].name, day, show || tally.failing_seeds.size() <= scenarios);
        });
  } catch (const std::exception& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "fault_campaign: %s\n", error.what());
    return 3;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s", tally.Report().c_str());
  std::fflush(stdout);
  std::fprintf(stderr, "days per second: %.1f (%.1f s)\n", seconds > 0 ? tally.days / seconds : 0.0,
               seconds);
  return tally.failing_seeds.empty() ? 0 : 1;
}
