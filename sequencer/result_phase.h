#pragma once
// Steps 30-33 of a run: wait until the bought race's result is due, have PAT download
// it, show it and move the chase ladder. Not built yet: the steps are declared with
// their exits, and a run that reaches step 30 times out there.

#include <vector>

#include "sequencer/sequencer.h"
#include "sequencer/step.h"

namespace velmora::sequencer {

class ResultPhase : public Phase {
 public:
  explicit ResultPhase(Sequencer& sequencer);
  std::vector<Step> Steps() override;
};

}  // namespace velmora::sequencer
