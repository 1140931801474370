#pragma once
// Steps 13-16 of a run, once per race: wait until the clock reaches the odds time of the
// race at hand, have PAT download its odds, wait for the download, then show the race
// card with the odds and choose the horse. A chosen horse goes on to the purchase; a
// race without a choice is passed over. The day ends after the last race's odds time.

#include <string_view>
#include <vector>

#include "patdata/file_day.h"
#include "sequencer/communication_window.h"
#include "sequencer/information_window.h"
#include "sequencer/pat_ticket_log.h"
#include "sequencer/pat_window.h"
#include "sequencer/sequencer.h"
#include "sequencer/step.h"

namespace velmora::sequencer {

// The shortest lead before a post time at which odds are taken (the settings allow 3-9).
inline constexpr std::int32_t kShortestOddsLead = 3;
inline constexpr std::string_view kFetchingOdds = "オッズデータ取得中";

class OddsPhase : public Phase {
 public:
  explicit OddsPhase(Sequencer& sequencer);
  OddsPhase(const OddsPhase&) = delete;
  OddsPhase& operator=(const OddsPhase&) = delete;

  // Steps 13-16.
  std::vector<Step> Steps() override;

  StepResult Mtrix_OddsTimeWait();   // 13: the race at hand and its odds time
  StepResult Mtrix_OddsGet();        // 14: order the race's odds
  StepResult Mtrix_OddsDataGet();    // 15: confirm the communication
  StepResult Mtrix_OddsDataCheck();  // 16: wait for its end, show the card, choose

 private:
  // The odds of BetRace are this day's when written today, since they were ordered.
  patdata::FileDay OddsDay() const;

  Sequencer& sequencer_;
  Context& context_;
  ui::Control& clock_;  // read on every tick of the wait
  PatWindow pat_;
  PatTicketLog ticket_log_;
  InformationWindow information_;
  CommunicationWindow communication_;
};

}  // namespace velmora::sequencer
