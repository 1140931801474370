#include "standin/ticket_check.h"

#include <gtest/gtest.h>

namespace velmora::standin {
namespace {

Scenario Day() {
  Scenario scenario;
  Meeting meeting;
  meeting.course_code = 8;
  meeting.open_flags = "001111111111";
  for (int number = 1; number <= 12; ++number) {
    Race race;
    race.number = number;
    race.post_time = TimeSpec{false, 10 * 3600 + number * 1800};
    race.horses = {{1, "A", "a", false}, {2, "B", "b", true}, {3, "C", "c", false}};
    meeting.races.push_back(race);
  }
  scenario.meetings.push_back(meeting);
  return scenario;
}

TEST(TicketCheckTest, ReadsBackWhatWasKeyedAndNamesWhatIsWrong) {
  const Scenario day = Day();
  const int ten = 10 * 3600;
  // Race 3 is the first entry of the race list.
  const KeyedTicket good{.meeting_index = 0,
                         .race_index = 0,
                         .bet_type = state::BetType::kWin,
                         .horse = 3,
                         .units = 16,
                         .amount_yen = 1600};
  struct Case {
    const char* what;
    KeyedTicket ticket;
    int balance;
    int now;
    const char* status;
  };
  KeyedTicket no_bet_type = good;
  no_bet_type.bet_type.reset();
  auto with = [&](auto change) {
    KeyedTicket ticket = good;
    change(ticket);
    return ticket;
  };
  const Case cases[] = {
      {"good", good, 1600, ten, kStatusAccepted},
      {"no meeting", with([](KeyedTicket& t) { t.meeting_index = 1; }), 9999, ten,
       kStatusNoSuchRace},
      {"past the last race", with([](KeyedTicket& t) { t.race_index = 10; }), 9999, ten,
       kStatusNoSuchRace},
      {"post time passed", good, 9999, ten + 3 * 1800, kStatusNotOnSale},
      {"no bet type", no_bet_type, 9999, ten, kStatusNoBetType},
      {"no horse", with([](KeyedTicket& t) { t.horse = 0; }), 9999, ten, kStatusHorseNotRunning},
      {"scratched", with([](KeyedTicket& t) { t.horse = 2; }), 9999, ten, kStatusHorseNotRunning},
      {"no units", with([](KeyedTicket& t) {
         t.units = 0;
         t.amount_yen = 0;
       }),
       9999, ten, kStatusNoUnits},
      {"amount", with([](KeyedTicket& t) { t.amount_yen = 16000; }), 99999, ten,
       kStatusAmountMismatch},
      {"balance", good, 1599, ten, kStatusBalanceShort},
  };
  for (const Case& c : cases) {
    TicketVerdict verdict = CheckTicket(day, c.ticket, c.balance, c.now);
    EXPECT_EQ(verdict.status, c.status) << c.what;
    EXPECT_EQ(verdict.accepted, std::string(c.status) == kStatusAccepted) << c.what;
    if (!verdict.accepted) {
      EXPECT_FALSE(verdict.message.empty()) << c.what;
    }
  }
  TicketVerdict verdict = CheckTicket(day, good, 1600, ten);
  EXPECT_EQ(verdict.race, 3);
  EXPECT_EQ(verdict.amount_yen, 1600);
  EXPECT_EQ(verdict.meeting->course_code, 8);
}

}  // namespace
}  // namespace velmora::standin
