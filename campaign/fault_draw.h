#pragma once
// The faults of one campaign day, drawn from its seed: the stand-in's own kinds (which go
// into the day's scenario) and the desktop's (the user's stop button, the clock), which
// the campaign plays itself. The same seed always draws the same faults.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "standin/scenario.h"

namespace velmora::campaign {

enum class DesktopFaultKind {
  kStopDuringWait,  // the stop button pressed while a step waits (the run is started again)
  kClockJump,       // the clock jumps a minute forward
};

struct DesktopFault {
  DesktopFaultKind kind = DesktopFaultKind::kClockJump;
  int at_seconds = 0;  // time of day it happens (or, for the stop, from when it is pressed)
};

struct DrawnFaults {
  std::vector<standin::Fault> pat;
  std::vector<DesktopFault> desktop;
};

// Up to three faults for `day`, drawn from `seed`; a day in five has none.
DrawnFaults DrawFaults(std::uint64_t seed, const standin::Scenario& day);

std::string_view DesktopFaultName(DesktopFaultKind kind);
// A fault's name as the campaign counts it: the scenario's kind, with the file or the
// phase it hits ("missing-file:ticket-log", "extra-message-boxes:vote").
std::string FaultLabel(const standin::Fault& fault);
// "stop-during-wait@10:31:05".
std::string DesktopFaultText(const DesktopFault& fault);

}  // namespace velmora::campaign
