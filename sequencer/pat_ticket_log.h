#pragma once
// PAT's ticket log and ticket files as the purchase's proof reads them: the log's entries
// now, what they prove of the open ticket, and whether the log already holds a ticket of
// the day on a race.

#include <optional>
#include <string>

#include "sequencer/sequencer.h"
#include "state/money.h"

namespace velmora::sequencer {

// What the log proves of a sent ticket.
struct TicketProof {
  enum class Kind {
    kNothing,     // nothing new for it: unknown
    kSold,        // `name`: an accepted entry whose ticket file holds what was keyed
    kRefused,     // an entry new since its latest vote refuses what was keyed
    kMismatch,    // `name`, `difference`: an accepted entry whose file holds another ticket
    kFileNotYet,  // an accepted entry whose ticket file cannot be read yet: unknown
  };
  Kind kind = Kind::kNothing;
  std::string name;
  std::string difference;
};

class PatTicketLog {
 public:
  explicit PatTicketLog(Context& context) : context_(context) {}

  // The log's entries 1..n now; empty when there is no log yet. nullopt while it cannot
  // be read (short, being written, a count that is no number).
  std::optional<state::LogSnapshot> Read();
  // What `log` proves of `ticket`. A proof is bound to its ticket: an entry counts only
  // by its ticket file, which must be this day's (written today) and hold what was keyed
  // (course, race, bet type, horse, units). A sale wins over a refusal, and an accepted
  // entry whose file cannot be read yet leaves the ticket unknown whatever else the log
  // holds.
  TicketProof Prove(const state::MoneyTicket& ticket, const state::LogSnapshot& log);
  // True when an accepted entry of `log` is a ticket of the meeting data's day on
  // `race`'s racecourse and race number (sold in an earlier life of the program, or by
  // hand in PAT); a refused one never is.
  bool HoldsTicketOn(const state::LogSnapshot& log, const state::RaceId& race);

 private:
  // "" when the ticket file of `name` holds `ticket`, else what differs; nullopt while
  // the file cannot be read or is not this day's.
  std::optional<std::string> Difference(const state::MoneyTicket& ticket, const std::string& name);
  // The ticket file of `name` when it is this day's and can be read whole.
  std::optional<std::vector<std::uint8_t>> TicketBytes(const std::string& path);

  Context& context_;
};

}  // namespace velmora::sequencer
