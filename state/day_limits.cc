#include "state/day_limits.h"

#include <string>

namespace velmora::state {
namespace {

bool MayHaveCost(TicketStage stage) {
  return stage == TicketStage::kSent || stage == TicketStage::kSold ||
         stage == TicketStage::kJudged || stage == TicketStage::kMismatch;
}

}  // namespace

DaySpending SpendingOn(const DayJournal& journal, std::int32_t date) {
  DaySpending spent;
  std::int64_t judged_stakes = 0;
  std::int64_t returned = 0;
  for (const JournalTicket& ticket : journal.Tickets()) {
    if (ticket.date != date || !MayHaveCost(ticket.stage)) continue;
    spent.invested_yen += ticket.stake_yen;
    if (ticket.stage != TicketStage::kJudged) continue;
    judged_stakes += ticket.stake_yen;
    if (ticket.hit) returned += ticket.return_yen.value_or(ticket.stake_yen);
  }
  spent.loss_yen = judged_stakes > returned ? judged_stakes - returned : 0;
  return spent;
}

LimitRefusal CheckDayLimits(const DayLimits& limits, const DaySpending& spent,
                            std::int32_t stake_yen) {
  if (limits.loss_yen > 0 && spent.loss_yen >= limits.loss_yen) return LimitRefusal::kLoss;
  if (limits.invest_yen > 0 && spent.invested_yen + stake_yen > limits.invest_yen) {
    return LimitRefusal::kInvestment;
  }
  return LimitRefusal::kNone;
}

Stop InvestLimitStop(const DayLimits& limits, const DaySpending& spent, std::int32_t race,
                     std::int32_t stake_yen) {
  return Stop(StopId::kInvestLimit,
              {std::to_string(limits.invest_yen), std::to_string(race), std::to_string(stake_yen),
               std::to_string(spent.invested_yen)});
}

Stop LossLimitStop(const DayLimits& limits, const DaySpending& spent) {
  return Stop(StopId::kLossLimit,
              {std::to_string(limits.loss_yen), std::to_string(spent.loss_yen)});
}

}  // namespace velmora::state
