#include "sequencer/result_phase.h"

namespace velmora::sequencer {

ResultPhase::ResultPhase(Sequencer&) {}

// No handlers yet: each step runs as "not yet" until its ticks run out.
std::vector<Step> ResultPhase::Steps() {
  return {
      // On to the result's download when it is due; the day may also end here.
      {step::kKakuteiTimeWait,
       "Mtrix_KakuteiTimeWait",
       {},
       std::nullopt,
       {{step::kKakuteiGet, 15}}},
      {step::kKakuteiGet, "Mtrix_KakuteiGet", {}, Exit{step::kKakuteiDataGet, 15}, {}},
      {step::kKakuteiDataGet, "Mtrix_KakuteiDataGet", {}, Exit{step::kKakuteiDataCheck, 240}, {}},
      // Back to the download when the result cannot be read.
      {step::kKakuteiDataCheck,
       "Mtrix_KakuteiDataCheck",
       {},
       Exit{step::kOddsTimeWait, 7200},
       {{step::kKakuteiDataGet, 15}}},
  };
}

}  // namespace velmora::sequencer
