#include "standin/race_day.h"

#include <algorithm>

#include "state/ticket.h"

namespace velmora::standin {

int FirstOpenRace(const Meeting& meeting) {
  for (std::size_t i = 0;
       i < meeting.open_flags.size() && i < static_cast<std::size_t>(state::kMaxRaces); ++i) {
    if (meeting.open_flags[i] == '1') return static_cast<int>(i) + 1;
  }
  return 0;
}

bool OnSale(const Meeting& meeting, const Race& race, int now_seconds) {
  std::size_t index = static_cast<std::size_t>(race.number - 1);
  if (race.number < 1 || index >= meeting.open_flags.size()) return false;
  if (meeting.open_flags[index] != '1') return false;
  return now_seconds < SecondsOf(race.post_time);
}

bool ResultConfirmed(const Race& race, int now_seconds) {
  return !race.finish_order.empty() &&
         now_seconds >= SecondsOf(race.post_time) + kResultConfirmedAfterSeconds;
}

bool Runs(const Race& race, int horse) {
  return std::any_of(race.horses.begin(), race.horses.end(), [horse](const Horse& entry) {
    return entry.number == horse && !entry.scratched;
  });
}

int Payout(const Race& race, int bet_type, int horse, int units) {
  if (units <= 0 || race.finish_order.empty()) return 0;
  if (bet_type == 1) {
    return race.finish_order.front() == horse ? race.win_payout_yen * units : 0;
  }
  if (bet_type == 2) {
    std::size_t places = std::min(race.place_payouts_yen.size(), race.finish_order.size());
    for (std::size_t i = 0; i < places; ++i) {
      if (race.finish_order[i] == horse) return race.place_payouts_yen[i] * units;
    }
  }
  return 0;
}

}  // namespace velmora::standin
