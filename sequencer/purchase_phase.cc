#include "sequencer/purchase_phase.h"

namespace velmora::sequencer {

PurchasePhase::PurchasePhase(Sequencer&) {}

// No handlers yet: each step runs as "not yet" until its ticks run out.
std::vector<Step> PurchasePhase::Steps() {
  return {
      {step::kMainMenuTouhyou,
       "Mtrix_MainMenuTouhyou",
       {},
       std::nullopt,
       {{step::kTouhyouGet, 15}}},
      {step::kTouhyouGet, "Mtrix_TouhyouGet", {}, Exit{step::kTouhyouDataReGet, 15}, {}},
      {step::kTouhyouDataReGet, "Mtrix_TouhyouDataReGet", {}, Exit{step::kTouhyouDataGet, 15}, {}},
      {step::kTouhyouDataGet, "Mtrix_TouhyouDataGet", {}, Exit{step::kTouhyouDataCheck, 240}, {}},
      // Back to re-keying when the vote data cannot be read.
      {step::kTouhyouDataCheck,
       "Mtrix_TouhyouDataCheck",
       {},
       Exit{step::kTouhyouDataResCheck, 15},
       {{step::kTouhyouDataReGet, 15}}},
      {step::kTouhyouDataResCheck,
       "Mtrix_TouhyouDataResCheck",
       {},
       Exit{step::kTouhyouDataResult, 15},
       {}},
      {step::kTouhyouDataResult,
       "Mtrix_TouhyouDataResult",
       {},
       Exit{step::kKakuteiTimeWait, 7200},
       {}},
  };
}

}  // namespace velmora::sequencer
