#pragma once
// What PAT's ticket log proves about a ticket's votes. New entries are found by the log's
// order and content, never by a count or by a name alone: PAT adds entries at the log's
// end, a full log drops its oldest (a shift) or numbers from 1 again (a restart that
// overwrites the old slots), and a PAT may give its ticket files the same names again.
// Pure.

#include <string>
#include <vector>

#include "state/money.h"

namespace velmora::sequencer {

// The entries of `now` that the log `before` did not hold. The two logs are aligned as
// sequences: `now` is `before` with some of its oldest entries dropped (none, some, or all
// of them after a restart) and new entries after; the kept entries must name the same
// ticket files in the same order. Of the alignments that fit, the one that keeps the most
// old entries is taken, so that what cannot be told apart is never taken for new (a
// sale or a refusal not seen leaves the ticket unknown, never settled). A kept entry
// whose status has changed since is new: it says something `before` did not.
state::LogSnapshot NewEntries(const state::LogSnapshot& before, const state::LogSnapshot& now);

// What the log says of a ticket's votes, before the ticket files are read.
struct VoteEvidence {
  // Accepted entries new since the ticket's first vote: each may be its sale, which its
  // ticket file must show.
  std::vector<std::string> accepted;
  // Entries with a refusal status new since its latest vote: each may be the refusal of
  // that vote, which its ticket file must show. An entry naming another ticket (the
  // user's own, refused) is no answer to this vote.
  std::vector<std::string> refused;
};
VoteEvidence ReadVoteEvidence(const state::MoneyTicket& ticket, const state::LogSnapshot& now);

}  // namespace velmora::sequencer
