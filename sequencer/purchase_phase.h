#pragma once
// Steps 20-26 of a run: buy the chosen horse's ticket through PAT's vote windows at the
// ladder's stake, prove from PAT's ticket log that PAT sold it, show it, and put PAT's
// message and vote result away. Real money moves here, and only on proof:
// - sold: PAT's log holds an accepted entry, new since the ticket's first vote, whose
//   ticket file holds what was keyed;
// - refused: an entry new since the ticket's latest vote carries a refusal status;
// - anything else is unknown. A silent log, a missing or short file, time passing or a
//   count never make a ticket sold or refused. The vote is sent again only after a
//   proven refusal, and only when the log read once more just before it still shows no
//   sale. A ticket left unknown when the vote's check gives up keeps its stake counted
//   and its race bought; the run goes on reading PAT's log and passes over every race
//   whose stake depends on it, until the log proves or refuses it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "patdata/ticket_difference.h"
#include "sequencer/communication_window.h"
#include "sequencer/pat_ticket_log.h"
#include "sequencer/pat_window.h"
#include "sequencer/sequencer.h"
#include "sequencer/step.h"
#include "sequencer/vote_window.h"
#include "state/day_limits.h"
#include "state/money.h"

namespace velmora::sequencer {

inline constexpr std::string_view kBuying = "馬券購入 投票";  // one half-width blank

class PurchasePhase : public Phase {
 public:
  explicit PurchasePhase(Sequencer& sequencer);
  PurchasePhase(const PurchasePhase&) = delete;
  PurchasePhase& operator=(const PurchasePhase&) = delete;

  // Steps 20-26.
  std::vector<Step> Steps() override;
  // A ticket keyed but with no vote in flight when its run ends was not bought.
  void RunEnded() override;

  StepResult Mtrix_MainMenuTouhyou();      // 20: open the vote window
  StepResult Mtrix_TouhyouGet();           // 21: key the ticket, press "投  票"
  StepResult Mtrix_TouhyouDataReGet();     // 22: re-enter the amount, "通常投票"
  StepResult Mtrix_TouhyouDataGet();       // 23: answer the communication: the vote is sent
  StepResult Mtrix_TouhyouDataCheck();     // 24: prove the ticket, or vote again
  StepResult Mtrix_TouhyouDataResCheck();  // 25: dismiss PAT's message
  StepResult Mtrix_TouhyouDataResult();    // 26: close the vote result

 private:
  // The keying's refusals: the race passed over (back to the odds wait) or the run ended
  // with the reason shown. nullopt: the ticket can be keyed.
  std::optional<StepResult> RefuseBeforeKeying(const state::RaceId& race);
  // `why` on the status line; `noted` (when not empty) for the journal, the report and
  // the notification, which have room to name what it is.
  StepResult PassOver(std::string_view why, std::string_view noted = {});
  // A proven refusal: "投  票" again and back to step 22, or the run's end at the fourth.
  StepResult VoteAgain();
  // Steps 25 and 26 after a vote left unknown: PAT's box and vote result may never come;
  // at the step's last tick the odds wait follows instead of a time-out.
  StepResult NothingToPutAway();
  // Shows the sold ticket `name` and notes it in the day's journal.
  StepResult ShowSold(const std::string& name);

  state::RaceId RaceAtHand() const;
  // The clock's date, YYYYMMDD: the day a ticket counts for.
  std::int32_t Today() const;
  state::Money& money() { return context_.state.money; }

  Sequencer& sequencer_;
  Context& context_;
  PatWindow pat_;
  PatTicketLog log_;
  VoteWindow vote_;
  CommunicationWindow communication_;
};

}  // namespace velmora::sequencer
