#include "standin/ticket_check.h"

#include "standin/race_day.h"

namespace velmora::standin {
namespace {

TicketVerdict Refuse(TicketVerdict verdict, const char* status, const char* message) {
  verdict.accepted = false;
  verdict.status = status;
  verdict.message = message;
  return verdict;
}

}  // namespace

TicketVerdict CheckTicket(const Scenario& scenario, const KeyedTicket& keyed, int balance_yen,
                          int now_seconds) {
  TicketVerdict verdict;
  verdict.amount_yen = keyed.units * 100;
  if (keyed.meeting_index < 0 ||
      keyed.meeting_index >= static_cast<int>(scenario.meetings.size())) {
    return Refuse(verdict, kStatusNoSuchRace, "開催場が選択されていません。");
  }
  const Meeting& meeting = scenario.meetings[static_cast<std::size_t>(keyed.meeting_index)];
  verdict.meeting = &meeting;
  int first = FirstOpenRace(meeting);
  const Race* race =
      (first > 0 && keyed.race_index >= 0) ? FindRace(meeting, first + keyed.race_index) : nullptr;
  if (!race) return Refuse(verdict, kStatusNoSuchRace, "該当するレースがありません。");
  verdict.race = race->number;
  if (!OnSale(meeting, *race, now_seconds)) {
    return Refuse(verdict, kStatusNotOnSale, "このレースの発売は締め切られました。");
  }
  if (!keyed.bet_type) {
    return Refuse(verdict, kStatusNoBetType, "式別が選択されていません。");
  }
  if (keyed.horse < 1 || !Runs(*race, keyed.horse)) {
    return Refuse(verdict, kStatusHorseNotRunning, "出走していない馬番です。");
  }
  if (keyed.units <= 0) return Refuse(verdict, kStatusNoUnits, "投票枚数が入力されていません。");
  if (keyed.amount_yen != keyed.units * 100) {
    return Refuse(verdict, kStatusAmountMismatch, "投票金額が投票枚数と一致しません。");
  }
  if (balance_yen < verdict.amount_yen) {
    return Refuse(verdict, kStatusBalanceShort, "購入限度額を超えています。");
  }
  verdict.accepted = true;
  verdict.status = kStatusAccepted;
  return verdict;
}

}  // namespace velmora::standin
