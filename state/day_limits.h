#pragma once
// The day's limits: the most to invest in one day, and the loss at which the day stops.
// Both count the tickets of the day's journal keyed on the clock's date, whichever life of
// the program keyed them (the journal is read back at start-up), not InvestedTotal, which
// runs for the program's life:
//   invested  the stakes of the day's tickets that PAT may have sold: sent (unknown),
//             sold, judged or a mismatch. A ticket refused or never sent costs nothing.
//   loss      the stakes of the day's judged tickets less their returns; a hit whose
//             return is not known (a place ticket) counts as paying back its stake.
// 0 means no limit.

#include <cstdint>
#include <string>
#include <string_view>

#include "state/day_journal.h"
#include "state/money.h"
#include "state/stop.h"

namespace velmora::state {

struct DayLimits {
  std::int32_t invest_yen = 0;  // "[上限] 投資"
  std::int32_t loss_yen = 0;    // "[上限] 損失"
};

// A date as the tickets carry it: YYYYMMDD.
inline std::int32_t DateNumber(int year, int month, int day) {
  return year * 10000 + month * 100 + day;
}

struct DaySpending {
  std::int64_t invested_yen = 0;
  std::int64_t loss_yen = 0;  // 0 when the day is even or ahead
};
// What the journal's tickets keyed on `date` have spent and lost.
DaySpending SpendingOn(const DayJournal& journal, std::int32_t date);

enum class LimitRefusal {
  kNone,
  kInvestment,  // the stake would take the day's investment past its limit
  kLoss,        // the day's loss has reached its limit
};
// Whether a ticket at `stake_yen` may be keyed on a day that has spent `spent`.
LimitRefusal CheckDayLimits(const DayLimits& limits, const DaySpending& spent,
                            std::int32_t stake_yen);

// The stops they make: the limit, the race, its stake and the day's investment so far;
// the limit and the day's loss.
Stop InvestLimitStop(const DayLimits& limits, const DaySpending& spent, std::int32_t race,
                     std::int32_t stake_yen);
Stop LossLimitStop(const DayLimits& limits, const DaySpending& spent);

}  // namespace velmora::state
