#include "sequencer/ticket_proof.h"

#include "patdata/ticket_log_file.h"

namespace velmora::sequencer {

state::LogSnapshot NewEntries(const state::LogSnapshot& before, const state::LogSnapshot& now) {
  // `dropped` of the oldest entries gone: the rest of `before` must open `now`.
  for (std::size_t dropped = 0; dropped <= before.size(); ++dropped) {
    const std::size_t kept = before.size() - dropped;
    if (kept > now.size()) continue;
    bool fits = true;
    for (std::size_t i = 0; fits && i < kept; ++i) fits = now[i].name == before[dropped + i].name;
    if (!fits) continue;
    state::LogSnapshot added;
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (i >= kept || now[i].status != before[dropped + i].status) added.push_back(now[i]);
    }
    return added;
  }
  return now;  // not reached: dropping every old entry always fits
}

VoteEvidence ReadVoteEvidence(const state::MoneyTicket& ticket, const state::LogSnapshot& now) {
  VoteEvidence evidence;
  for (const state::LogEntryId& entry : NewEntries(ticket.log_before_first_vote, now)) {
    if (entry.status == patdata::kTicketAccepted) evidence.accepted.push_back(entry.name);
  }
  for (const state::LogEntryId& entry : NewEntries(ticket.log_before_vote, now)) {
    if (entry.status != patdata::kTicketAccepted) evidence.refused.push_back(entry.name);
  }
  return evidence;
}

}  // namespace velmora::sequencer
