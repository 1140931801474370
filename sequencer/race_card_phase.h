#pragma once
// Steps 10-12 of a run: have PAT download the race cards of every race of the chosen
// meeting, wait for the download while answering PAT's message boxes, and collect the
// post times. When race 1's card can already be read, the download is skipped.

#include <string_view>
#include <vector>

#include "sequencer/communication_window.h"
#include "sequencer/information_window.h"
#include "sequencer/pat_window.h"
#include "sequencer/sequencer.h"
#include "sequencer/step.h"

namespace velmora::sequencer {

class RaceCardPhase : public Phase {
 public:
  explicit RaceCardPhase(Sequencer& sequencer);
  RaceCardPhase(const RaceCardPhase&) = delete;
  RaceCardPhase& operator=(const RaceCardPhase&) = delete;

  // Steps 10-12.
  std::vector<Step> Steps() override;

  StepResult Mtrix_PadocGet();        // 10: order every race card (or find them on disk)
  StepResult Mtrix_PadocDataGet();    // 11: confirm the communication
  StepResult Mtrix_PadocDataCheck();  // 12: wait for its end, read the post times

 private:
  Sequencer& sequencer_;
  Context& context_;
  PatWindow pat_;
  InformationWindow information_;
  CommunicationWindow communication_;
};

}  // namespace velmora::sequencer
