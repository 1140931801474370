#pragma once
// The ticket the next stake waits for, settled before any race is looked at: a ticket
// proved sold is judged first; one whose sale is unknown is asked of PAT's log again and
// ends the run while the log cannot tell; one that differs from what was keyed ends it.
// The messages that name such a ticket for the user.

#include <optional>
#include <string>
#include <string_view>

#include "sequencer/pat_ticket_log.h"
#include "sequencer/sequencer.h"
#include "sequencer/step.h"
#include "state/money.h"

namespace velmora::sequencer {

// The ticket in words with its racecourse, for the user to find it in PAT:
// "阪神 9R 単勝 3番 200円".
std::string TicketText(const state::MoneyTicket& ticket);
// A ticket whose sale can be neither proved nor disproved: the user must look in PAT.
state::Stop UnknownTicketStop(const state::MoneyTicket& ticket);
// A ticket PAT accepted that differs from what was keyed: `difference` says how.
state::Stop MismatchStop(std::string_view difference);
// A sold ticket whose result this run's meeting cannot fetch.
state::Stop OtherMeetingStop(const state::MoneyTicket& ticket);

// Notes a ticket proved sold in the day's journal.
void NoteTicket(Context& context, const state::MoneyTicket& ticket);

// nullopt: nothing is open, the run goes on. GoTo(30): a sold ticket's result comes
// first (BetRace, ChosenHorse and StakeNow are its own). EndRun: the ticket's stop.
std::optional<StepResult> SettleOpenTicket(Sequencer& sequencer, PatTicketLog& log);

}  // namespace velmora::sequencer
