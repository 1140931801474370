#include "patdata/ticket_difference.h"

#include <gtest/gtest.h>

namespace velmora::patdata {
namespace {

TEST(TicketDifferenceTest, NamesEachFieldThatDiffersWithBothValues) {
  const KeyedTicket keyed{9, 11, state::BetType::kWin, 3, 16};
  const TicketRecord as_keyed = [] {
    TicketRecord ticket;
    ticket.course_code = 9;
    ticket.race = 11;
    ticket.bet_type = state::CodeOf(state::BetType::kWin);
    ticket.first_number = 0;
    ticket.horse = 3;
    ticket.units = 16;
    ticket.total = 16;
    return ticket;
  }();

  const struct {
    const char* what;
    void (*change)(TicketRecord&);
    const char* difference;
  } cases[] = {
      {"as keyed", [](TicketRecord&) {}, ""},
      {"fields that are not compared",
       [](TicketRecord& t) {
         t.year = "1999";
         t.first_number = 5;
         t.total = 999;
       },
       ""},
      {"course", [](TicketRecord& t) { t.course_code = 0; }, "競馬場（購入 阪神／記録 小倉）"},
      {"race", [](TicketRecord& t) { t.race = 1; }, "レース（購入 11／記録 1）"},
      {"bet type", [](TicketRecord& t) { t.bet_type = state::CodeOf(state::BetType::kPlace); },
       "式別（購入 単勝／記録 複勝）"},
      // Shown as a win ticket, but no win ticket.
      {"bet type 7", [](TicketRecord& t) { t.bet_type = 7; }, "式別（購入 単勝／記録 7）"},
      {"horse", [](TicketRecord& t) { t.horse = 5; }, "馬番（購入 3／記録 5）"},
      {"units", [](TicketRecord& t) { t.units = 160; }, "金額（購入 1600円／記録 16000円）"},
      {"all",
       [](TicketRecord& t) {
         t.course_code = 5;
         t.race = 12;
         t.bet_type = state::CodeOf(state::BetType::kPlace);
         t.horse = 13;
         t.units = 1;
       },
       "競馬場（購入 阪神／記録 東京）、レース（購入 11／記録 12）、式別（購入 単勝／記録 複勝）、"
       "馬番（購入 3／記録 13）、金額（購入 1600円／記録 100円）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TicketRecord read = as_keyed;
    c.change(read);
    EXPECT_EQ(TicketDifference(read, keyed), c.difference);
  }

  KeyedTicket place = keyed;
  place.bet_type = state::BetType::kPlace;
  TicketRecord read = as_keyed;
  read.bet_type = state::CodeOf(state::BetType::kPlace);
  EXPECT_EQ(TicketDifference(read, place), "");
  // A type PAT knows is named in words, a code it does not by its number.
  read.bet_type = state::CodeOf(state::BetType::kQuinella);
  EXPECT_EQ(TicketDifference(read, place), "式別（購入 複勝／記録 馬番連勝）");
}

}  // namespace
}  // namespace velmora::patdata
