#pragma once
// The ticket the next stake waits for, settled before any race is looked at: a ticket
// proved sold is judged first; one whose sale is unknown is asked of PAT's log again on
// every look, and while the log cannot tell the run goes on buying nothing whose stake
// depends on it; one that differs from what was keyed ends the run. The messages that
// name such a ticket for the user.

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
// Notes in the day's journal (and on the status line) that `ticket` was voted and PAT's
// log has neither proved nor refused it: it may have been sold.
void NoteTicketUnknown(Context& context, const state::MoneyTicket& ticket);
// Notes in the day's journal that race `race` was chosen and passed over for `reason`.
void NotePassedOver(Context& context, std::int32_t race, std::string_view reason);

// The status line of a ticket left unknown ("11レースの馬券は購入未確認です") and of a race
// passed over for it ("12レースは馬券が未確認のため見送りました").
inline constexpr std::string_view kUnknownStatusTail = "レースの馬券は購入未確認です";
inline constexpr std::string_view kUnknownPassedOver = "馬券が未確認のため";

// The unknown ticket a purchase waits for: sent, and neither proved nor refused yet.
const state::MoneyTicket* UnknownTicket(const state::Money& money);
// Why a race is passed over while `ticket` is unknown: "前の馬券（…）が確かめられないため".
std::string UnknownTicketReason(const state::MoneyTicket& ticket);

// nullopt: nothing is open that holds the run up (none, or an unknown ticket that the
// log still cannot tell: the run goes on and buys nothing until it can). GoTo(30): a
// sold ticket's result comes first (BetRace, ChosenHorse and StakeNow are its own).
// EndRun: the ticket's stop.
std::optional<StepResult> SettleOpenTicket(Sequencer& sequencer, PatTicketLog& log);

}  // namespace velmora::sequencer
