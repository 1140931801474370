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
         std::to_string(ticket.race.race) + "レース " +
         (ticket.bet_type == state::kWinTicket ? "単勝" : "複勝") + " " +
         std::to_string(ticket.horse) + "番 " + std::to_string(ticket.stake_yen) + "円";
}

namespace {

constexpr std::string_view kUnknownTail =
    "の馬券は、PATの投票履歴から購入されたか確かめられませんでした。購入された可能性が"
    "あります。PATの投票履歴を確認してください。この馬券が確かめられるまで次の馬券は"
    "購入しません（掛け金は投資額に含めたままです）。自動実行を終了しました。";
constexpr std::string_view kMismatchHead = "購入された馬券が指定した内容と異なります（";
constexpr std::string_view kMismatchTail =
    "）。PATの投票履歴を確認してください。自動実行を終了しました。";
constexpr std::string_view kOtherMeetingTail =
    "の馬券の結果をまだ確認していませんが、選ばれた開催が異なるため結果を取得できません。"
    "PATで結果を確認してください。自動実行を終了しました。";

}  // namespace

std::string UnknownTicketMessage(const state::MoneyTicket& ticket) {
  return TicketText(ticket) + std::string(kUnknownTail);
}

std::string MismatchMessage(std::string_view difference) {
  return std::string(kMismatchHead) + std::string(difference) + std::string(kMismatchTail);
}

std::string OtherMeetingMessage(const state::MoneyTicket& ticket) {
  return TicketText(ticket) + std::string(kOtherMeetingTail);
}

bool IsOpenTicketMessage(std::string_view text) {
  return text.ends_with(kUnknownTail) || text.ends_with(kOtherMeetingTail) ||
         (text.starts_with(kMismatchHead) && text.ends_with(kMismatchTail));
}

void NoteTicket(Context& context, const state::MoneyTicket& ticket) {
  state::JournalEntry entry;
  entry.kind = state::JournalEntry::Kind::kTicket;
  entry.time = context.main[controls::kTimePanel].caption();
  entry.race = ticket.race.race;
  entry.horse = ticket.horse;
  entry.bet_type = ticket.bet_type;
  entry.stake_yen = ticket.stake_yen;
  entry.ladder_step = ticket.ladder_step + 1;
  context.state.journal.Add(std::move(entry));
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
        sequencer.ShowMessage(MismatchMessage(proof.difference));
        return StepResult::EndRun();
      case TicketProof::Kind::kFileNotYet:
      case TicketProof::Kind::kNothing:
        sequencer.ShowMessage(UnknownTicketMessage(*ticket));
        return StepResult::EndRun();
    }
  }
  if (ticket->stage == TicketStage::kMismatch) {
    sequencer.ShowMessage(MismatchMessage(TicketText(*ticket)));
    return StepResult::EndRun();
  }
  // Sold and not yet judged: its result comes before any other race is bought.
  const state::ChosenMeeting& meeting = context.state.meeting;
  if (ticket->race.course_code != meeting.keibajou_code ||
      ticket->race.kaisai_kai != meeting.kaisai_kai ||
      ticket->race.kaisai_nichi != meeting.kaisai_nichi) {
    sequencer.ShowMessage(OtherMeetingMessage(*ticket));
    return StepResult::EndRun();
  }
  run[run_index::kBetRace] = ticket->race.race;
  run[run_index::kChosenHorse] = ticket->horse;
  run[run_index::kStakeNow] = ticket->stake_yen;
  return StepResult::GoTo(step::kKakuteiTimeWait);
}

}  // namespace velmora::sequencer
