#include "sequencer/racing_day.h"

#include "sequencer/login_phase.h"
#include "sequencer/odds_phase.h"
#include "sequencer/purchase_phase.h"
#include "sequencer/race_card_phase.h"
#include "sequencer/result_phase.h"

namespace velmora::sequencer {

void AddRacingDayPhases(Sequencer& sequencer) {
  sequencer.AddPhase<LoginPhase>();
  sequencer.AddPhase<RaceCardPhase>();
  sequencer.AddPhase<OddsPhase>();
  sequencer.AddPhase<PurchasePhase>();
  sequencer.AddPhase<ResultPhase>();
}

}  // namespace velmora::sequencer
