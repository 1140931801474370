#pragma once
// The faults of one campaign day, drawn from its seed: the stand-in's own kinds (which go
// into the day's scenario) and the desktop's (the user's stop button, the clock, PAT or
// Velmora closed), which the campaign plays itself. The same seed always draws the same
// faults.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/scenario.h"

namespace velmora::campaign {

enum class DesktopFaultKind {
  kStopDuringWait,  // the stop button pressed while a step runs (the run is started again)
  kClockJump,       // the clock jumps forward (or back) by jump_seconds
  kPatCloses,       // PAT's user closes it: every window gone at once
  kLogLate,         // PAT's next ticket-log entry comes delay_ms late, beyond any wait
  kProgramRestart,  // Velmora closed and started again (a new program on the same machine)
};

struct DesktopFault {
  DesktopFaultKind kind = DesktopFaultKind::kClockJump;
  // When it happens: at this time of day (or, for the stop, from then on at the first
  // step that runs), unless `step` is set.
  int at_seconds = 0;
  // Set: when the sequencer is in this step, the `nth` time the day enters it.
  int step = 0;
  int nth = 1;
  int jump_seconds = 60;   // kClockJump; negative: back
  int delay_ms = 0;        // kLogLate
  bool close_pat = false;  // kProgramRestart: PAT is closed as well
  // kLogLate: at the first vote sent again after a refusal (step 22 entered from 24)
  // rather than at a time or a step's nth entry.
  bool after_refusal = false;
};

struct DrawnFaults {
  std::vector<standin::Fault> pat;
  std::vector<DesktopFault> desktop;
};

// Up to three faults for `day`, drawn from `seed`; a day in five has none.
DrawnFaults DrawFaults(std::uint64_t seed, const standin::Scenario& day);

// What a harder day adds to the faults above, drawn from a stream of its own (so that a
// seed keeps the faults it always drew): how PAT behaves where its interface leaves it
// open, the log PAT's directory holds at the start, a log entry late beyond any wait, the
// desktop's faults of every kind, most of them at a step of the purchase or the result,
// and a ticket the user buys by hand on a race the program votes on (with, half the time,
// the program's own vote there refused). From streams of their own again: the ticket
// names PAT gives again (cyclic), last year's files in PAT's folder, the automatic resume
// (half the days), the day's limits, PAT refusing the log-in, a box of PAT's no step
// knows, and the user's hand ticket refused.
struct HarderDraw {
  standin::Behaviour behaviour;
  std::optional<int> ticket_log_at_start;
  bool stale_files = false;
  bool resume = false;
  int invest_limit_yen = 0;  // 0: none
  int loss_limit_yen = 0;    // 0: none
  DrawnFaults faults;
};
HarderDraw DrawHarder(std::uint64_t seed, const standin::Scenario& day);

// The steps a step-triggered fault aims at: the purchase's and the result's.
inline constexpr int kPurchaseAndResultSteps[] = {20, 21, 22, 23, 24, 25, 26, 30, 31, 32, 33};

// A log entry late beyond any wait of the program: 15 to 60 seconds.
inline constexpr int kLateLogMinMs = 15'000;
inline constexpr int kLateLogMaxMs = 60'000;
// The ticket-log fault that makes the next vote's entry come `delay_ms` late.
standin::Fault LateLogFault(int delay_ms, int race = 0);

// "stop", "clock-forward", "clock-back", "pat-closed", "log-late", "program-restart".
std::string_view DesktopFaultName(const DesktopFault& fault);
// A fault's name as the campaign counts it: the scenario's kind, with the file or the
// phase it hits ("missing-file:ticket-log", "extra-message-boxes:vote").
std::string FaultLabel(const standin::Fault& fault);
// "stop@10:31:05", "program-restart@step24#3".
std::string DesktopFaultText(const DesktopFault& fault);

}  // namespace velmora::campaign
