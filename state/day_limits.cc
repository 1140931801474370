#include "state/day_limits.h"

#include <initializer_list>

namespace velmora::state {
namespace {

// `pattern` with each "{}" replaced by the next of `parts`.
std::string Fill(std::string_view pattern, std::initializer_list<std::int64_t> parts) {
  std::string text;
  auto part = parts.begin();
  for (std::size_t hole; (hole = pattern.find("{}")) != std::string_view::npos;) {
    text += pattern.substr(0, hole);
    text += part != parts.end() ? std::to_string(*part++) : "";
    pattern.remove_prefix(hole + 2);
  }
  return text + std::string(pattern);
}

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

std::string InvestLimitMessage(const DayLimits& limits, const DaySpending& spent, std::int32_t race,
                               std::int32_t stake_yen) {
  return Fill(kInvestLimitMessage, {limits.invest_yen, race, stake_yen, spent.invested_yen});
}

std::string LossLimitMessage(const DayLimits& limits, const DaySpending& spent) {
  return Fill(kLossLimitMessage, {limits.loss_yen, spent.loss_yen});
}

}  // namespace velmora::state
