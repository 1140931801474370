#include "sequencer/open_ticket.h"

#include "patdata/course_codes.h"
#include "resources/main_form_controls.h"
#include "sequencer/step_numbers.h"
#include "state/run_table.h"

namespace velmora::sequencer {

namespace run_index = state::run_index;
using state::TicketStage;

std::string TicketText(const state::MoneyTicket& ticket) {
  return std::string(patdata::CourseName(ticket.race.course_code)) + " " +
         state::TicketWords(ticket.race.race, ticket.bet_type, ticket.horse, ticket.stake_yen);
}

state::Stop UnknownTicketStop(const state::MoneyTicket& ticket) {
  return state::Stop(state::StopId::kTicketUnknown, {TicketText(ticket)});
}

state::Stop MismatchStop(std::string_view difference) {
  return state::Stop(state::StopId::kTicketMismatch, {std::string(difference)});
}

state::Stop OtherMeetingStop(const state::MoneyTicket& ticket) {
  return state::Stop(state::StopId::kOtherMeeting, {TicketText(ticket)});
}

namespace {

// A journal entry of `kind` for `ticket`, as it was keyed.
void NoteTicketAs(Context& context, const state::MoneyTicket& ticket,
                  state::JournalEntry::Kind kind) {
  state::JournalEntry entry;
  entry.kind = kind;
  entry.time = context.main[controls::kTimePanel].caption();
  entry.race = ticket.race.race;
  entry.horse = ticket.horse;
  entry.bet_type = ticket.bet_type;
  entry.stake_yen = ticket.stake_yen;
  entry.ladder_step = ticket.ladder_step;
  context.state.journal.Add(std::move(entry));
}

}  // namespace

void NoteTicket(Context& context, const state::MoneyTicket& ticket) {
  NoteTicketAs(context, ticket, state::JournalEntry::Kind::kTicket);
}

void NoteTicketUnknown(Context& context, const state::MoneyTicket& ticket) {
  NoteTicketAs(context, ticket, state::JournalEntry::Kind::kTicketUnknown);
  // The status line is short; the journal, the report and the notification name it whole.
  context.main[controls::kLabelGTime].SetCaption(std::to_string(ticket.race.race) +
                                                 std::string(kUnknownStatusTail));
}

void NotePassedOver(Context& context, std::int32_t race, std::string_view reason) {
  state::JournalEntry entry;
  entry.kind = state::JournalEntry::Kind::kPassedOver;
  entry.time = context.main[controls::kTimePanel].caption();
  entry.race = race;
  entry.reason = std::string(reason);
  context.state.journal.Add(std::move(entry));
}

const state::MoneyTicket* UnknownTicket(const state::Money& money) {
  const state::MoneyTicket* open = money.Open();
  return open && open->stage == TicketStage::kSent ? open : nullptr;
}

std::string UnknownTicketReason(const state::MoneyTicket& ticket) {
  return "前の馬券（" + TicketText(ticket) + "）が確かめられないため";
}

std::optional<StepResult> SettleOpenTicket(Sequencer& sequencer, PatTicketLog& log) {
  Context& context = sequencer.context();
  state::Money& money = context.state.money;
  state::RunTable& run = context.state.run;
  state::MoneyTicket* ticket = money.Open();
  if (!ticket) return std::nullopt;
  if (ticket->stage == TicketStage::kKeyed) {
    // No vote in flight: whatever was sent of it was refused.
    money.Withdraw(run);
    return std::nullopt;
  }
  if (ticket->stage == TicketStage::kSent) {
    const std::optional<state::LogSnapshot> now = log.Read();
    const TicketProof proof = now ? log.Prove(*ticket, *now) : TicketProof{};
    switch (proof.kind) {
      case TicketProof::Kind::kSold:
        money.Sold(proof.name);
        NoteTicket(context, *ticket);
        break;
      case TicketProof::Kind::kRefused:
        if (money.Refused(run)) money.Withdraw(run);
        return std::nullopt;
      case TicketProof::Kind::kMismatch:
        money.Mismatch(proof.name);
        return StepResult::EndRun(MismatchStop(proof.difference));
      case TicketProof::Kind::kFileNotYet:
      case TicketProof::Kind::kNothing:
        // Still unknown: the run goes on, and buys nothing until the log can tell.
        return std::nullopt;
    }
  }
  if (ticket->stage == TicketStage::kMismatch) {
    return StepResult::EndRun(MismatchStop(TicketText(*ticket)));
  }
  // Sold and not yet judged: its result comes before any other race is bought.
  const state::ChosenMeeting& meeting = context.state.meeting;
  if (ticket->race.course_code != meeting.keibajou_code ||
      ticket->race.kaisai_kai != meeting.kaisai_kai ||
      ticket->race.kaisai_nichi != meeting.kaisai_nichi) {
    return StepResult::EndRun(OtherMeetingStop(*ticket));
  }
  run[run_index::kBetRace] = ticket->race.race;
  run[run_index::kChosenHorse] = ticket->horse;
  run[run_index::kStakeNow] = ticket->stake_yen;
  return StepResult::GoTo(step::kKakuteiTimeWait);
}

}  // namespace velmora::sequencer
