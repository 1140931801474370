// quiet_ticks_check: racing days played twice on the simulated machine, passing over
// quiet ticks and running every tick, and their traces compared byte for byte: the
// messages to every window with their times, the message boxes, every file of the
// machine (PAT's files, the stand-in's ledger, the day's report).
//
//   quiet_ticks_check [--seeds 1-1000] [--jobs N] [--no-pinned]
//
// The pinned days (every scenario under every bet rule, the flow tests' faults) come
// first unless --no-pinned; --seeds adds generated days. Exit status 1 when any differ.

#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "tools/day_trace.h"
#include "tools/parallel_days.h"

int main(int argc, char** argv) {
  using velmora::tools::SimDay;
  unsigned long long first = 1, last = 1000;
  unsigned jobs = velmora::tools::DefaultJobs();
  bool pinned = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seeds" && i + 1 < argc &&
        std::sscanf(argv[++i], "%llu-%llu", &first, &last) == 2 && first <= last) {
      continue;
    } else if (arg == "--jobs" && i + 1 < argc && std::sscanf(argv[++i], "%u", &jobs) == 1 &&
               jobs > 0) {
      continue;
    } else if (arg == "--no-pinned") {
      pinned = false;
    } else {
      std::cerr << "usage: quiet_ticks_check [--seeds FIRST-LAST] [--jobs N] [--no-pinned]\n";
      return 2;
    }
  }
  std::vector<SimDay> days;
  if (pinned) days = velmora::tools::PinnedDays();
  for (unsigned long long seed = first; seed <= last; ++seed) {
    days.push_back(velmora::tools::GeneratedDay(seed));
  }
  std::vector<std::string> differences(days.size());
  std::mutex out;
  velmora::tools::PlayDays(
      days.size(), jobs,
      [&](std::size_t d) {
        differences[d] =
            velmora::tools::FirstDifference(velmora::tools::PlayAndTraceDay(days[d], true),
                                            velmora::tools::PlayAndTraceDay(days[d], false));
      },
      [&](std::size_t done) {
        if (done % 100 == 0) std::cerr << done << "/" << days.size() << " days\n";
      });
  int differing = 0;
  for (std::size_t d = 0; d < days.size(); ++d) {
    if (differences[d].empty()) continue;
    ++differing;
    std::cout << days[d].label << " differs at " << differences[d] << "\n";
  }
  std::cout << days.size() - static_cast<std::size_t>(differing) << " of " << days.size()
            << " days the same with and without passing over quiet ticks\n";
  return differing == 0 ? 0 : 1;
}
