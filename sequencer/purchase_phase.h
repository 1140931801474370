#pragma once
// Steps 20-26 of a run: buy the chosen horse's ticket through PAT's vote window and
// prove from PAT's ticket log that it was accepted. Not built yet: the steps are
// declared with their exits, and a run that reaches step 20 times out there.

#include <vector>

#include "sequencer/sequencer.h"
#include "sequencer/step.h"

namespace velmora::sequencer {

class PurchasePhase : public Phase {
 public:
  explicit PurchasePhase(Sequencer& sequencer);
  std::vector<Step> Steps() override;
};

}  // namespace velmora::sequencer
