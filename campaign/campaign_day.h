#pragma once
// One campaign day: a racing day generated from its seed, faults drawn from the same
// seed, played by the whole program (MainForm and its sequencer) against the PAT
// stand-in on a fresh simulated machine, watched as it runs and checked at its end.

#include <cstdint>
#include <string>
#include <vector>

#include "campaign/day_record.h"
#include "campaign/fault_draw.h"
#include "standin/scenario.h"

namespace velmora::campaign {

struct DayOutcome {
  std::uint64_t seed = 0;
  standin::Scenario scenario;  // as the stand-in played it, with the drawn faults
  DrawnFaults faults;
  DayRecord record;
  std::vector<std::string> violations;  // empty: every invariant held
};

// The day of `seed`, run to its end (or its bound) and checked.
DayOutcome RunCampaignDay(std::uint64_t seed);

// What replays a day: its seed, the desktop's faults and the scenario file's text.
std::string ReplayText(const DayOutcome& day);

}  // namespace velmora::campaign
