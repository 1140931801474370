#pragma once
// The steps of a racing day and what the machine does when a step's handler reports
// success: go to a fixed next step with a fresh time-out, or only give the step the
// handler chose its time-out.

#include <cstdint>
#include <string_view>

namespace velmora::sequencer {

enum class OnSuccess {
  kGoTo,          // MtrixState := next, MtrixTicks := ticks
  kTicksOnly,     // the handler chose the next step; MtrixTicks := ticks
  kNothing,       // the handler sets step and ticks itself; its result is not used
  kOddsDecision,  // a horse chosen: go to the purchase; none: NextRace + 1 and wait again
};

struct StepRule {
  std::int32_t step;
  std::string_view handler;  // name of the step's handler
  OnSuccess on_success;
  std::int32_t next;
  std::int32_t ticks;
  bool reset_next_race;  // NextRace := 0 on success
};

// The rule of `step`; nullptr for a number that is no step (99 and any other).
const StepRule* FindStepRule(std::int32_t step);

// The odds decision's two ways.
inline constexpr std::int32_t kPurchaseStep = 20;
inline constexpr std::int32_t kPurchaseTicks = 1800;
inline constexpr std::int32_t kOddsWaitStep = 13;
inline constexpr std::int32_t kOddsWaitTicks = 7200;

}  // namespace velmora::sequencer
