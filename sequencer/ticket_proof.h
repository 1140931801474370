#pragma once
// What PAT's ticket log proves about a ticket's votes. Entries are found by what they
// are (the ticket file they name and their status), never by count or position: a full
// log shifts its entries, and a PAT may number its log from 1 again after 99. Pure.

#include <string>
#include <vector>

#include "state/money.h"

namespace velmora::sequencer {

// The entries `now` holds more often than `before` did: those added since `before` was
// read. An entry that has dropped out of a full log is not counted as new, and neither
// is one the log held already.
state::LogSnapshot NewEntries(const state::LogSnapshot& before, const state::LogSnapshot& now);

// What the log says of a ticket's votes.
struct VoteEvidence {
  // Accepted entries new since the ticket's first vote: each may be its sale, which its
  // ticket file must show.
  std::vector<std::string> accepted;
  // An entry new since its latest vote carries a refusal status.
  bool refused = false;
};
VoteEvidence ReadVoteEvidence(const state::MoneyTicket& ticket, const state::LogSnapshot& now);

}  // namespace velmora::sequencer
