#pragma once
// How a phase declares its steps to the step machine, and what a step's handler
// reports. Every transition of a racing day is declared here, in the phase that owns
// the step: where Done leads and with how many ticks, and which other steps the handler
// may name itself. A handler never writes the machine's step or ticks.

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/stop.h"

namespace velmora::sequencer {

// What a step's handler reports at the end of its tick.
class StepResult {
 public:
  enum class Kind {
    kNotYet,  // PAT is not in the expected state yet: the step runs again next tick
    kDone,    // acted: the step's declared next step follows
    kGoTo,    // the handler names the next step, one of the step's declared exits
    kEndRun,  // the phase gives up (or the day is over): its stop is shown, the run ends
  };

  static StepResult NotYet() { return StepResult(Kind::kNotYet, 0); }
  static StepResult Done() { return StepResult(Kind::kDone, 0); }
  static StepResult GoTo(std::int32_t step) { return StepResult(Kind::kGoTo, step); }
  // The run ends with `stop`, which the sequencer shows as the handler returns.
  static StepResult EndRun(state::Stop stop) {
    StepResult result(Kind::kEndRun, 0);
    result.stop_.emplace(std::move(stop));
    return result;
  }

  Kind kind() const { return kind_; }
  // The step named by GoTo.
  std::int32_t target() const { return target_; }
  // The stop of EndRun; nullptr for the others.
  const state::Stop* stop() const { return stop_ ? &*stop_ : nullptr; }
  friend bool operator==(const StepResult&, const StepResult&) = default;

 private:
  StepResult(Kind kind, std::int32_t target) : kind_(kind), target_(target) {}
  Kind kind_;
  std::int32_t target_;
  std::optional<state::Stop> stop_;
};

// For test failures and diagnostics: "NotYet", "Done", "GoTo(13)", "EndRun(day-over)".
inline std::ostream& operator<<(std::ostream& out, const StepResult& result) {
  switch (result.kind()) {
    case StepResult::Kind::kNotYet:
      return out << "NotYet";
    case StepResult::Kind::kDone:
      return out << "Done";
    case StepResult::Kind::kGoTo:
      return out << "GoTo(" << result.target() << ")";
    case StepResult::Kind::kEndRun:
      out << "EndRun(" << state::StopName(result.stop()->id);
      for (const std::string& part : result.stop()->parts) out << " \"" << part << "\"";
      return out << ")";
  }
  return out;
}

// A way out of a step: the next step and the ticks it is entered with.
struct Exit {
  std::int32_t step = 0;
  std::int32_t ticks = 0;
  friend bool operator==(const Exit&, const Exit&) = default;
};

// One step as its phase declares it.
struct Step {
  std::int32_t number = 0;
  std::string_view handler_name;        // "Mtrix_OddsGet"
  std::function<StepResult()> handler;  // empty: not built yet, the step times out
  std::optional<Exit> on_done;          // where Done leads; none: the handler names it
  std::vector<Exit> exits;              // the steps the handler may name with GoTo
  // Set for a step that may only be waiting for the clock. Asked after its handler
  // returned NotYet without time passing: true when every next tick would return NotYet
  // and change nothing for as long as the clock text shows the same minute and nothing
  // else happens. The simulated machine then passes over those ticks.
  std::function<bool()> waits_only_for_clock = {};
};

// A phase of a racing day: a group of steps with their handlers.
class Phase {
 public:
  virtual ~Phase() = default;
  // The phase's steps, each with its handler and its exits.
  virtual std::vector<Step> Steps() = 0;
  // Called once when a run ends, whatever ended it, before the run's report is made.
  virtual void RunEnded() {}
};

}  // namespace velmora::sequencer
