#pragma once
// The money of the program's life: the chase ladder, the stake, the invested total, the
// races bought, and every ticket from its keying to its judgement. RunTable keeps
// ChaseStep, StakeNow, InvestedTotal and ReturnNow as the storage the phases and views
// know; only this type moves them.
//
// A ticket moves only on proof read from PAT's files:
//   keyed  -> sent     "ＯＫ" of the vote's communication is pressed: PAT may sell it now
//   sent   -> sold     PAT's log holds an accepted entry, new since the ticket's first
//                      vote, whose ticket file holds what was keyed
//   sent   -> keyed    an entry new since this vote refuses what was keyed: it may be
//                      voted again
//   keyed  -> sold     read once more before the next vote, the log holds its sale
//   keyed  -> sent     ... or an accepted entry whose file cannot be read yet
//   keyed  -> refused  four votes proved refused, or the run ended before a vote was
//                      sent: nothing was bought, the stake comes off
//   sold   -> judged   its race's result is read: the ladder moves, exactly once
//   sent   -> mismatch PAT accepted a ticket that differs from what was keyed
// A sent ticket stays unknown whatever time passes: neither a silent log, a missing file
// nor a count settles it. While a ticket is sent, sold or a mismatch, the next stake
// depends on its outcome and nothing else is bought.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "state/run_table.h"
#include "state/ticket.h"

namespace velmora::state {

// The votes of one ticket that may be refused before the run gives it up.
inline constexpr int kMaxVotes = 4;

// A race of a meeting: the racecourse, the meeting and its day, and the race number.
struct RaceId {
  std::int32_t course_code = 0;
  std::int32_t kaisai_kai = 0;
  std::int32_t kaisai_nichi = 0;
  std::int32_t race = 0;
  auto operator<=>(const RaceId&) const = default;
};

// One entry of PAT's ticket log as the proof compares entries: the ticket file it names
// (as stored) and its status.
struct LogEntryId {
  std::string name;
  std::string status;
  auto operator<=>(const LogEntryId&) const = default;
};
// The entries 1..n of the log at one moment; empty for no log or an empty one.
using LogSnapshot = std::vector<LogEntryId>;

enum class TicketStage {
  kKeyed,     // keyed, no vote in flight: nothing can have been sold by the latest vote
  kSent,      // a vote's communication was confirmed; neither sale nor refusal proved
  kSold,      // PAT's log proves it sold; its result is still to be read
  kJudged,    // its race's result has been read and the ladder moved
  kRefused,   // nothing was bought: every vote refused, or none sent
  kMismatch,  // PAT accepted a ticket on the log that is not what was keyed
};
std::string_view TicketStageName(TicketStage stage);

struct MoneyTicket {
  std::int32_t number = 0;  // its number among the day's tickets, from 1
  RaceId race;
  std::int32_t horse = 0;
  BetType bet_type = BetType::kWin;
  std::int32_t stake_yen = 0;
  LadderStep ladder_step;     // the step it was bought at
  std::int32_t keyed_on = 0;  // YYYYMMDD by the clock when keyed: the day it counts for
  TicketStage stage = TicketStage::kKeyed;
  int votes_sent = 0;
  int votes_refused = 0;
  LogSnapshot log_before_first_vote;  // the log when the ticket was keyed
  LogSnapshot log_before_vote;        // the log when its latest vote was pressed
  std::string proof_name;             // the accepted entry that proves it sold
  // kJudged
  bool hit = false;
  std::optional<std::int32_t> return_yen;  // nullopt: a hit whose payout is not known
};

// The outcome of a ticket by its race's result: a hit only when the bought horse won and
// is the horse of the result's payout entry, for win and place tickets alike (a place
// ticket on a horse that came second is no hit). The result's payout is the win payout:
// it is the return only of a win ticket; a place ticket's return is not known.
struct TicketOutcome {
  bool hit = false;
  std::optional<std::int64_t> return_yen;  // a hit's return; nullopt when not known
};
TicketOutcome JudgeOutcome(std::int32_t horse, BetType bet_type, std::int32_t stake_yen,
                           std::int32_t winner, std::int32_t payout_horse,
                           std::int32_t payout_per_100);

// Why a ticket cannot be keyed now (kNone: it can).
enum class KeyRefusal {
  kNone,
  kTicketOpen,     // an earlier ticket is sent, sold or a mismatch: its outcome comes first
  kRaceBought,     // a ticket on the race was (or may have been) sold
  kBadHorse,       // not 1-18
  kBadLadderStep,  // ChaseStep outside the ladder
  kZeroStake,      // the bet registration's way to buy nothing
  kBadStake,       // against the stake rule (StakeKeyable)
  kTotalFull,      // InvestedTotal would pass 32 bits
};

// What reading a result did to the ladder.
enum class LadderMove { kBack, kUp, kRanOut };

class Money {
 public:
  // Told of every move of a ticket before it stands, with the ticket as the move leaves
  // it: the day's journal notes it there. A witness that throws refuses the move, which
  // then does not happen.
  using Witness = std::function<void(const MoneyTicket& moved)>;
  void SetWitness(Witness witness) { witness_ = std::move(witness); }
  // The next ticket keyed takes number `number` at least (the day's journal has counted
  // the tickets before it).
  void NumberTicketsFrom(std::int32_t number);

  // Whether a ticket on `race` for `horse` can be keyed now at the ladder's stake.
  KeyRefusal CanKey(const RunTable& run, const RaceId& race, std::int32_t horse) const;
  // A new ticket at the ladder's stake: StakeNow := the stake of the ladder's step,
  // ReturnNow := 0, InvestedTotal += the stake. `log_now` is PAT's log before its first
  // vote. Throws std::logic_error unless CanKey says kNone.
  MoneyTicket& Key(RunTable& run, const RaceId& race, std::int32_t horse, BetType bet_type,
                   LogSnapshot log_now);
  // "投  票" pressed for the ticket (again): `log_now` is the log a refusal of this vote
  // must add to.
  void VotePressed(LogSnapshot log_now);
  // The vote's communication confirmed: PAT may sell the ticket from now on.
  void Sent();
  // A new entry for the latest vote carries a refusal. True while it may be voted again;
  // at the fourth refusal the ticket is given up and its stake comes off.
  bool Refused(RunTable& run);
  // PAT's accepted entry `name` holds what was keyed: sold, its race bought. Also for a
  // ticket whose refusal was counted and that was not voted again since.
  void Sold(const std::string& name);
  // The refusal counted for the latest vote no longer stands (an accepted entry came that
  // may be its sale): the vote is in flight again, neither proved nor refused.
  void RefusalWithdrawn();
  // PAT accepted a ticket that differs from what was keyed: the race counts as bought,
  // the stake stays counted, and nothing more is bought until the user has looked.
  void Mismatch(const std::string& name);
  // The run ended while the open ticket was keyed and no vote of it was in flight: every
  // vote sent was refused, or none was sent. Its stake comes off.
  void Withdraw(RunTable& run);
  // Its race's result read: ReturnNow set on a hit (0 when its return is not known), the
  // ladder back to its first step after a hit, one step up after a miss; a miss on the
  // twelfth step puts it back to the first (kRanOut).
  LadderMove Judge(RunTable& run, const TicketOutcome& outcome);
  // A ticket PAT's log shows sold on `race` (bought by an earlier life of the program,
  // or by hand): the race is not bought again.
  void NoteBoughtElsewhere(const RaceId& race);

  // The ticket whose outcome the next stake waits for: keyed, sent, sold or mismatch.
  const MoneyTicket* Open() const;
  MoneyTicket* Open();
  bool Bought(const RaceId& race) const;
  const std::vector<MoneyTicket>& tickets() const { return tickets_; }
  // The stakes of tickets sent and not proved: what may have been spent unseen.
  std::int32_t UnknownYen() const;

 private:
  MoneyTicket& OpenOrThrow(std::string_view what);
  // Changes `ticket` by `change` once its witness has seen the change.
  template <typename Change>
  void Move(MoneyTicket& ticket, Change change);

  std::vector<MoneyTicket> tickets_;
  std::set<RaceId> bought_elsewhere_;
  Witness witness_;
  std::int32_t next_number_ = 1;
};

}  // namespace velmora::state
