#include "standin/stale_files.h"

#include <algorithm>

namespace velmora::standin {
namespace {

constexpr int kEarlierPostSeconds = 5 * 60;

// The favourite by the race's last odds that is not `winner`; 0 when there is none.
int StaleWinner(const Race& race, int winner) {
  if (race.odds.empty()) return 0;
  const std::vector<int>& odds = race.odds.back().win_odds_tenths;
  int best = 0;
  for (std::size_t i = 0; i < odds.size(); ++i) {
    const int horse = static_cast<int>(i) + 1;
    if (odds[i] <= 0 || horse == winner) continue;
    if (best == 0 || odds[i] < odds[static_cast<std::size_t>(best - 1)]) best = horse;
  }
  return best;
}

Race LastYearsRace(const Race& today) {
  Race race = today;
  race.post_time.seconds =
      (today.post_time.seconds - kEarlierPostSeconds + kSecondsPerDay) % kSecondsPerDay;
  for (std::size_t i = 0; i < race.horses.size(); ++i) {
    race.horses[i].name = today.horses[today.horses.size() - 1 - i].name;
  }
  if (race.horses.size() > 5) race.horses.pop_back();
  if (!race.odds.empty()) {
    std::vector<int>& odds = race.odds.back().win_odds_tenths;
    std::reverse(odds.begin(), odds.end());
    race.odds = {race.odds.back()};
  }
  const int today_winner = today.finish_order.empty() ? 0 : today.finish_order.front();
  if (const int winner = StaleWinner(today, today_winner); winner > 0) {
    race.finish_order.erase(std::remove(race.finish_order.begin(), race.finish_order.end(), winner),
                            race.finish_order.end());
    race.finish_order.insert(race.finish_order.begin(), winner);
    race.win_payout_yen =
        WinPayoutForOdds(today.odds.back().win_odds_tenths[static_cast<std::size_t>(winner - 1)]);
  }
  return race;
}

}  // namespace

platform::LocalTime AYearBefore(platform::LocalTime today) {
  today.year -= 1;
  if (today.month == 2 && today.day == 29) today.day = 28;
  return today;
}

std::vector<PatFile> StaleFiles(const Scenario& day) {
  Scenario last = day;
  last.year -= 1;
  if (last.month == 2 && last.day == 29) last.day = 28;
  for (Meeting& meeting : last.meetings) {
    meeting.year -= 1;
    for (Race& race : meeting.races) race = LastYearsRace(race);
  }
  const platform::LocalTime taken{last.year, last.month, last.day, 9, 0, 0, 0};
  std::vector<PatFile> files = MeetingFiles(last, taken);
  for (const Meeting& meeting : last.meetings) {
    for (PatFile& card : RaceCardFiles(last, meeting)) files.push_back(std::move(card));
    for (const Race& race : meeting.races) {
      if (!race.odds.empty()) {
        files.push_back({OddsFileName(meeting, race.number),
                         OddsBytes(race, race.odds.back().win_odds_tenths)});
      }
      if (!race.finish_order.empty()) {
        files.push_back({ResultFileName(meeting, race.number), ResultBytes(last, meeting, race)});
      }
    }
  }
  // Last year's tickets under every name a log of 99 gives (Tk000001-Tk000099), bought
  // at the first meeting.
  for (int k = 1; k <= kTicketLogCapacity && !last.meetings.empty(); ++k) {
    Ticket ticket;
    ticket.file_name = TicketFileName(k);
    ticket.year = last.year;
    ticket.month = last.month;
    ticket.day = last.day;
    ticket.course_code = last.meetings.front().course_code;
    ticket.race = (k - 1) % 12 + 1;
    ticket.horse = 1;
    ticket.units = 1;
    ticket.total_units = 1;
    files.push_back({ticket.file_name + ".jra", TicketFileBytes(ticket)});
  }
  return files;
}

}  // namespace velmora::standin
