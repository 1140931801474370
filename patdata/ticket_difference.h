#pragma once
// The purchase's proof: the ticket PAT recorded compared, field by field, with the
// ticket that was keyed into its vote window.

#include <cstdint>
#include <string>

#include "patdata/ticket_file.h"
#include "state/ticket.h"

namespace velmora::patdata {

// What was keyed for one ticket.
struct KeyedTicket {
  std::int32_t course_code = 0;  // 0-9
  std::int32_t race = 0;         // 1-12
  state::BetType bet_type = state::BetType::kWin;
  std::int32_t horse = 0;  // 1-18
  std::int32_t units = 0;  // stake in units of 100 yen
};

// Empty when the ticket file holds what was keyed: course, race, bet type (the code
// itself: a code shown as a win ticket is no win ticket), horse and units. Otherwise
// a short text for a message box naming each field that differs with both values,
// e.g. "馬番（購入 3／記録 5）", fields joined by "、".
std::string TicketDifference(const TicketRecord& read, const KeyedTicket& keyed);

}  // namespace velmora::patdata
