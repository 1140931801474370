#include "sequencer/ticket_proof.h"

#include <map>

#include "patdata/ticket_log_file.h"

namespace velmora::sequencer {

state::LogSnapshot NewEntries(const state::LogSnapshot& before, const state::LogSnapshot& now) {
  std::map<state::LogEntryId, int> held;
  for (const state::LogEntryId& entry : before) ++held[entry];
  state::LogSnapshot added;
  for (const state::LogEntryId& entry : now) {
    int& left = held[entry];
    if (left > 0) {
      --left;
    } else {
      added.push_back(entry);
    }
  }
  return added;
}

VoteEvidence ReadVoteEvidence(const state::MoneyTicket& ticket, const state::LogSnapshot& now) {
  VoteEvidence evidence;
  for (const state::LogEntryId& entry : NewEntries(ticket.log_before_first_vote, now)) {
    if (entry.status == patdata::kTicketAccepted) evidence.accepted.push_back(entry.name);
  }
  for (const state::LogEntryId& entry : NewEntries(ticket.log_before_vote, now)) {
    if (entry.status != patdata::kTicketAccepted) evidence.refused = true;
  }
  return evidence;
}

}  // namespace velmora::sequencer
