#pragma once
// Steps 20-26 of a run: buy the chosen horse's ticket through PAT's vote window at the
// ladder's stake, prove from PAT's ticket log that this ticket was accepted, show it,
// and put PAT's message and vote result away. Real money moves here: a ticket is proved
// only by a new accepted log entry whose ticket file holds what was keyed, and a vote is
// sent again only when the log shows that nothing was accepted.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "patdata/ticket_difference.h"
#include "sequencer/communication_window.h"
#include "sequencer/pat_window.h"
#include "sequencer/sequencer.h"
#include "sequencer/step.h"
#include "sequencer/ticket_proof.h"

namespace velmora::sequencer {

inline constexpr std::string_view kVoteNotProved = "投票データが獲得できませんでした。";
inline constexpr std::string_view kBuying = "馬券購入 投票";  // one half-width blank

class PurchasePhase : public Phase {
 public:
  explicit PurchasePhase(Sequencer& sequencer);
  PurchasePhase(const PurchasePhase&) = delete;
  PurchasePhase& operator=(const PurchasePhase&) = delete;

  // Steps 20-26.
  std::vector<Step> Steps() override;

  StepResult Mtrix_MainMenuTouhyou();  // 20: open the vote window

  // The stake InvestedTotal holds for a ticket whose vote is neither proved nor given up
  // (its run stopped meanwhile): the next purchase settles it by the log. 0 when none.
  std::int32_t UnsettledStake() const;
  StepResult Mtrix_TouhyouGet();           // 21: key the ticket, press "投  票"
  StepResult Mtrix_TouhyouDataReGet();     // 22: re-enter the amount, "通常投票"
  StepResult Mtrix_TouhyouDataGet();       // 23: answer the communication
  StepResult Mtrix_TouhyouDataCheck();     // 24: prove the ticket, or vote again
  StepResult Mtrix_TouhyouDataResCheck();  // 25: dismiss PAT's message
  StepResult Mtrix_TouhyouDataResult();    // 26: close the vote result

 private:
  // The race of the ticket at hand: racecourse, meeting, day and race number.
  using RaceKey = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;

  // The ticket being bought, from step 20 to its proof.
  struct Purchase {
    patdata::KeyedTicket keyed;
    LogMark before;              // the ticket log as it stood when "投  票" was pressed
    LogMark first_before;        // ... when it was pressed first for this ticket
    bool stake_counted = false;  // InvestedTotal holds this ticket's stake
    bool voted = false;          // "投  票" was pressed for it
    bool proved = false;         // an accepted entry of the log holds it
    bool maybe_sold = false;     // a vote of it left no entry in the log within the grace
    int run = 0;                 // the run that keyed it
    std::optional<std::int64_t> ended_at_ms;  // when its communication was first seen gone
  };

  // Whether the chosen race and stake can be keyed; when not, what the run does instead
  // (the race passed over, or the run ended with its reason shown).
  std::optional<StepResult> RefuseBeforeKeying();
  // The ticket log now; nullopt while it cannot be read (missing counts as empty).
  std::optional<LogMark> ReadLogMark();
  // The name of an accepted entry the log gained since this ticket's first vote, before
  // its latest entry: a vote that went through while its entry was not yet written,
  // followed by refusals of the votes sent again.
  std::optional<std::string> AcceptedEarlier(const Purchase& purchase, const LogMark& now);
  // The ticket file an accepted entry `name` names holds the ticket keyed (nullopt: the
  // file cannot be read yet).
  std::optional<bool> HoldsKeyedTicket(const Purchase& purchase, const std::string& name);
  // A ticket of a run that ended before its vote was proved or refused (stopped, timed
  // out), with its stake and race.
  struct Unsettled {
    Purchase purchase;
    std::int32_t stake = 0;
    RaceKey race{};
  };
  // The log decides whether PAT sold it. Sold: its stake stays counted and its race is
  // never bought again. Not sold: its stake comes off. A log that cannot tell yet keeps
  // it counted and its race bought, and is asked again at the next purchase: a ticket is
  // never bought twice. True once decided.
  bool SettleUnprovedTicket(const Unsettled& ticket);
  // Presses "投  票" of the vote window: posted focus, 100 ms, sent click.
  bool PressVote(WindowHandle vote_window);
  // A refused or unproved vote: again from step 22, or the end of the run at the fourth.
  StepResult VoteAgain(const LogMark& log_now);
  // The accepted entry `name` holds this ticket: shown, Done; or the run ends naming what
  // differs; or NotYet while its ticket file cannot be read.
  StepResult CheckAcceptedTicket(const std::string& name);
  // Notes the accepted ticket, as PAT recorded it, in the day's journal.
  void NoteTicket(const patdata::TicketRecord& ticket);

  RaceKey RaceAtHand() const;

  Sequencer& sequencer_;
  Context& context_;
  PatWindow pat_;
  CommunicationWindow communication_;
  Purchase purchase_;
  // Races PAT has accepted a ticket on, for as long as the program runs: a race is never
  // bought twice, whatever brings the run back to it (a run started again, say).
  std::set<RaceKey> bought_;
  RaceKey purchase_race_{};  // the race of purchase_, fixed when it was keyed
  std::optional<Unsettled> unsettled_;
};

}  // namespace velmora::sequencer
