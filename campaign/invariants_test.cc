// The campaign's invariants on small hand-made days: each case breaks one invariant (or
// none) and names what CheckDay must report.
#include "campaign/invariants.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora::campaign {
namespace {

using state::LadderStep;

using state::TicketStage;
using ::testing::HasSubstr;

constexpr int kCourse = 9;
constexpr std::array<int, 12> kLadder = {100, 200, 300, 400,  500,  600,
                                         700, 800, 900, 1000, 1100, 1200};

// Race 1 won by horse 3, race 2 by horse 5, race 3 by horse 1.
standin::Scenario Day() {
  standin::Scenario day;
  standin::Meeting meeting;
  meeting.course_code = kCourse;
  const std::vector<int> winners = {3, 5, 1};
  for (int number = 1; number <= 3; ++number) {
    standin::Race race;
    race.number = number;
    race.finish_order = {winners[static_cast<std::size_t>(number - 1)], 7, 8, 9, 10};
    meeting.races.push_back(race);
  }
  day.meetings.push_back(meeting);
  return day;
}

standin::LedgerEntry Accepted(int race, int horse, int amount) {
  standin::LedgerEntry entry;
  entry.course_code = kCourse;
  entry.race = race;
  entry.bet_type = 1;
  entry.horse = horse;
  entry.units = amount / 100;
  entry.amount_yen = amount;
  entry.status = "0000";
  return entry;
}

const state::Stop kTimeOut24 = state::TimeOut(24);
const state::Stop kDayOver(state::StopId::kDayOver);

// One program: race 1 bought on horse 3 at 100 yen and hit; race 2 bought on horse 2 at
// the first step again, 100 yen, and missed; the day ended.
DayRecord GoodDay() {
  DayRecord day;
  day.ladder_yen = kLadder;
  day.ended_in_bound = true;
  day.keyed = {{0, kCourse, 1, 3, 1, 100, 0}, {0, kCourse, 2, 2, 1, 100, 1}};
  day.ledger = {Accepted(1, 3, 100), Accepted(2, 2, 100)};
  day.judgements = {{0, kCourse, 1, LadderStep(1), LadderStep(1), 33, 1},
                    {0, kCourse, 2, LadderStep(1), LadderStep(2), 33, 2}};
  day.lives = {{false, 200, {}}};
  day.run_ends = {{0, false, false, false, false, true, 13, kDayOver, {}}};
  return day;
}

// Program 1 closed after race 2 was bought (and missed, unjudged, reported sold); program
// 2 starts the ladder again and buys race 3 at its first step.
DayRecord TwoPrograms() {
  DayRecord day = GoodDay();
  day.judgements.pop_back();
  day.lives = {{true, 200, {{kCourse, 2, 2, 100, TicketStage::kSold}}}, {false, 100, {}}};
  day.keyed.push_back({1, kCourse, 3, 1, 1, 100, 2});
  day.ledger.push_back(Accepted(3, 1, 100));
  day.judgements.push_back({1, kCourse, 3, LadderStep(1), LadderStep(1), 33, 3});
  day.run_ends = {{0, false, true, false, false, true, 30, std::nullopt, {}},
                  {1, false, false, true, false, true, 13, kDayOver, {}}};
  return day;
}

// The user bought race 2 by hand (one unit more) before the program keyed it, its ticket
// in PAT's log at the keying or not.
DayRecord BoughtOverHand(bool log_showed) {
  DayRecord day = GoodDay();
  standin::LedgerEntry hand = Accepted(2, 2, 200);
  hand.by_hand = true;
  day.ledger.insert(day.ledger.begin() + 1, hand);
  day.keyed[1].ledger_lines = 2;
  day.keyed[1].log_showed_race_bought = log_showed;
  day.judgements[1].ledger_lines = 3;
  return day;
}

// The program said race 2's ticket may have been sold, in step 24, with `new_entries` in
// PAT's log.
DayRecord Claimed(std::vector<NewLogEntry> new_entries) {
  DayRecord day = GoodDay();
  day.unknown_claims.push_back({0, 24, day.keyed[1], true, std::move(new_entries)});
  return day;
}

struct Case {
  const char* name;
  std::function<DayRecord()> make;
  const char* broken;  // nullptr: nothing broken
};

DayRecord Good(const std::function<void(DayRecord&)>& change) {
  DayRecord day = GoodDay();
  change(day);
  return day;
}

DayRecord Two(const std::function<void(DayRecord&)>& change) {
  DayRecord day = TwoPrograms();
  change(day);
  return day;
}

TEST(CampaignInvariantsTest, EachBrokenInvariantIsReported) {
  const Case cases[] = {
      {"a good day", [] { return GoodDay(); }, nullptr},
      {"a second accepted ticket on a race",
       [] { return Good([](DayRecord& d) { d.ledger.push_back(Accepted(2, 2, 100)); }); },
       "a race bought twice: course 9 race 2"},
      {"a rejected ticket is no purchase",
       [] {
         return Good([](DayRecord& d) {
           d.ledger.push_back(Accepted(2, 2, 100));
           d.ledger.back().status = "0001";
         });
       },
       nullptr},
      {"another horse", [] { return Good([](DayRecord& d) { d.ledger[1].horse = 7; }); },
       "a ticket accepted other than keyed: course 9 race 2 accepted horse 7"},
      {"a ticket no program keyed",
       [] {
         return Good([](DayRecord& d) {
           d.keyed.pop_back();
           d.judgements.pop_back();
           d.lives[0].invested_total = 100;
         });
       },
       "a ticket accepted that no program keyed: course 9 race 2"},
      {"keyed after the sale is no keying of it",
       [] {
         return Good([](DayRecord& d) {
           d.keyed[1].ledger_lines = 2;
           d.lives[0].invested_total = 100;
           d.judgements.pop_back();
         });
       },
       "a ticket accepted that no program keyed: course 9 race 2"},
      // The ladder as the ledger and the results put it.
      {"the stake after a hit is the first step's",
       [] {
         return Good([](DayRecord& d) {
           d.keyed[1].stake_yen = 200;
           d.ledger[1] = Accepted(2, 2, 200);
           d.lives[0].invested_total = 300;
         });
       },
       "a stake off the ladder: course 9 race 2 keyed 200 yen; step 1 of the ladder stakes 100"},
      {"the stake after a miss is the next step's",
       [] {
         return Good([](DayRecord& d) {
           d.ledger[0].horse = 4;
           d.keyed[0].horse = 4;
           d.judgements[0].ladder_after = LadderStep(2);
           d.judgements[1].ladder_before = LadderStep(2);
           d.judgements[1].ladder_after = LadderStep(3);
         });
       },
       "a stake off the ladder: course 9 race 2 keyed 100 yen; step 2 of the ladder stakes 200"},
      {"a place ticket on a horse that came second is a miss",
       [] {
         return Good([](DayRecord& d) {
           d.keyed = {{0, kCourse, 1, 7, 2, 100, 0}, {0, kCourse, 2, 2, 2, 200, 1}};
           d.ledger = {Accepted(1, 7, 100), Accepted(2, 2, 200)};
           d.ledger[0].bet_type = d.ledger[1].bet_type = 2;
           d.judgements = {{0, kCourse, 1, LadderStep(1), LadderStep(2), 33, 1},
                           {0, kCourse, 2, LadderStep(2), LadderStep(3), 33, 2}};
           d.lives[0].invested_total = 300;
         });
       },
       nullptr},
      // Judgements.
      {"a ticket judged twice",
       [] {
         return Good([](DayRecord& d) {
           d.judgements.push_back({0, kCourse, 2, LadderStep(2), LadderStep(3), 33, 2});
         });
       },
       "a ticket judged twice: course 9 race 2"},
      {"judged out of the order bought",
       [] {
         return Good([](DayRecord& d) {
           std::swap(d.judgements[0], d.judgements[1]);
           d.judgements[0].ladder_before = LadderStep(1);
           d.judgements[0].ladder_after = LadderStep(2);
           d.judgements[1].ladder_before = LadderStep(2);
           d.judgements[1].ladder_after = LadderStep(1);
         });
       },
       "a ticket judged before one bought earlier: course 9 race 2 before course 9 race 1"},
      {"a race judged that was not bought",
       [] {
         return Good([](DayRecord& d) {
           d.judgements.push_back({0, kCourse, 3, LadderStep(2), LadderStep(1), 33, 2});
         });
       },
       "a race judged that its program did not buy: program 1 course 9 race 3"},
      {"a miss that left the ladder",
       [] { return Good([](DayRecord& d) { d.judgements[1].ladder_after = LadderStep(1); }); },
       "the ladder moved other than the result calls for: course 9 race 2: miss moved it from 1 "
       "to 1, not to 2"},
      {"a hit that climbed",
       [] { return Good([](DayRecord& d) { d.judgements[0].ladder_after = LadderStep(2); }); },
       "hit moved it from 1 to 2, not to 1"},
      {"the ladder moved without a judgement",
       [] {
         return Good([](DayRecord& d) {
           d.ladder_moves.push_back({0, 24, LadderStep(1), LadderStep(2)});
         });
       },
       "the ladder moved outside a judgement: program 1 from 1 to 2 in step 24"},
      // What a program reports when the day ends or it is closed.
      {"an unjudged ticket reported sold",
       [] {
         return Good([](DayRecord& d) {
           d.judgements.pop_back();
           d.lives[0].tickets = {{kCourse, 2, 2, 100, TicketStage::kSold}};
         });
       },
       nullptr},
      {"an unjudged ticket not reported",
       [] { return Good([](DayRecord& d) { d.judgements.pop_back(); }); },
       "an accepted ticket neither judged nor reported pending: program 1 course 9 race 2"},
      {"an unjudged ticket reported refused",
       [] {
         return Good([](DayRecord& d) {
           d.judgements.pop_back();
           d.lives[0].tickets = {{kCourse, 2, 2, 100, TicketStage::kRefused}};
         });
       },
       "neither judged nor reported pending"},
      {"invested counts a ticket not bought",
       [] { return Good([](DayRecord& d) { d.lives[0].invested_total = 300; }); },
       "InvestedTotal is not the ledger's: program 1 InvestedTotal 300 yen; its accepted tickets "
       "200 yen, unknown 0 yen"},
      {"a ticket reported unknown that PAT did not sell stays counted",
       [] {
         return Good([](DayRecord& d) {
           d.keyed.push_back({0, kCourse, 3, 1, 1, 200, 2});
           d.lives[0].tickets = {{kCourse, 3, 1, 200, TicketStage::kSent}};
           d.lives[0].invested_total = 400;
         });
       },
       nullptr},
      {"a ticket reported unknown that PAT sold counts once",
       [] {
         return Good([](DayRecord& d) {
           d.judgements.pop_back();
           d.lives[0].tickets = {{kCourse, 2, 2, 100, TicketStage::kSent}};
           d.lives[0].invested_total = 300;
         });
       },
       "InvestedTotal is not the ledger's: program 1 InvestedTotal 300 yen; its accepted tickets "
       "200 yen, unknown 0 yen"},
      {"a ticket still keyed at the day's end is no stake",
       [] {
         return Good([](DayRecord& d) {
           d.lives[0].tickets = {{kCourse, 3, 1, 200, TicketStage::kKeyed}};
           d.lives[0].invested_total = 400;
         });
       },
       "InvestedTotal is not the ledger's"},
      // Velmora closed and started again.
      {"two programs, the ladder started again", [] { return TwoPrograms(); }, nullptr},
      {"the second program's ladder carried on",
       [] {
         return Two([](DayRecord& d) {
           d.keyed[2].stake_yen = 300;
           d.ledger[2] = Accepted(3, 1, 300);
           d.lives[1].invested_total = 300;
         });
       },
       "a stake off the ladder: course 9 race 3 keyed 300 yen; step 1 of the ladder stakes 100"},
      {"a program judged a ticket of the one before",
       [] {
         return Two([](DayRecord& d) {
           d.judgements.push_back({1, kCourse, 2, LadderStep(1), LadderStep(2), 33, 3});
         });
       },
       "a race judged that its program did not buy: program 2 course 9 race 2"},
      {"the closed program did not report its ticket",
       [] { return Two([](DayRecord& d) { d.lives[0].tickets.clear(); }); },
       "an accepted ticket neither judged nor reported pending: program 1 course 9 race 2"},
      {"a ticket closed mid-keying counts with the closed program",
       [] {
         return Two([](DayRecord& d) {
           d.lives[0].tickets.push_back({kCourse, 3, 4, 200, TicketStage::kKeyed});
           d.lives[0].invested_total = 400;
         });
       },
       nullptr},
      {"a ticket sold after its program closed belongs to it",
       [] {
         return Two([](DayRecord& d) {
           // Race 2 keyed by program 1, sold once program 2 had keyed race 3.
           std::swap(d.ledger[1], d.ledger[2]);
           d.keyed[2].ledger_lines = 1;
           d.judgements[1].ledger_lines = 2;
           d.lives[0].tickets = {{kCourse, 2, 2, 100, TicketStage::kSent}};
         });
       },
       nullptr},
      // How runs end.
      {"the user's ticket is no program's",
       [] {
         return Good([](DayRecord& d) {
           d.ledger.push_back(Accepted(3, 4, 300));
           d.ledger.back().by_hand = true;
         });
       },
       nullptr},
      {"a race bought while PAT's log showed the user's ticket on it",
       [] { return BoughtOverHand(true); },
       "a race bought while PAT's log showed the user's ticket on it: course 9 race 2"},
      {"a race bought over the user's ticket once the log no longer showed it",
       [] { return BoughtOverHand(false); }, nullptr},
      {"a ticket PAT sold as another keeps its stake counted",
       [] {
         return Good([](DayRecord& d) {
           d.lives[0].tickets = {{kCourse, 3, 1, 300, TicketStage::kMismatch}};
           d.lives[0].invested_total = 500;
         });
       },
       nullptr},
      {"a ticket PAT sold as another whose stake came off",
       [] {
         return Good([](DayRecord& d) {
           d.lives[0].tickets = {{kCourse, 3, 1, 300, TicketStage::kMismatch}};
         });
       },
       "InvestedTotal is not the ledger's: program 1 InvestedTotal 200 yen; its accepted "
       "tickets 200 yen, unknown 300 yen"},
      {"unknown while its entry had not come", [] { return Claimed({}); }, nullptr},
      {"unknown while its sale was in the log",
       [] {
         return Claimed({{"Tk000003", "0000", true, TicketOnFile{kCourse, 2, 1, 2, 1}}});
       },
       "a ticket said unknown that PAT's log proved: program 1 course 9 race 2 horse 2 in step "
       "24: sold as Tk000003"},
      {"unknown while its sale's file could not be read whole",
       [] {
         return Claimed({{"Tk000003", "0000", true, std::nullopt}});
       },
       nullptr},
      {"unknown while the only new sale was another ticket",
       [] {
         return Claimed({{"Tk000003", "0000", true, TicketOnFile{kCourse, 2, 1, 2, 2}}});
       },
       nullptr},
      {"unknown while its latest vote's refusal was in the log",
       [] {
         return Claimed({{"Tk000003", "0102", true, TicketOnFile{kCourse, 2, 1, 2, 1}}});
       },
       "a ticket said unknown that PAT's log proved: program 1 course 9 race 2 horse 2 in step "
       "24: refused as Tk000003 (0102)"},
      {"unknown while the only new refusal was the user's own ticket",
       [] {
         return Claimed({{"Tk000003", "0031", true, TicketOnFile{kCourse, 2, 1, 2, 2}}});
       },
       nullptr},
      // A vote sent again needs its own refusal.
      {"a vote sent again after its refusal",
       [] {
         return Good([](DayRecord& d) {
           d.votes_again.push_back(
               {0, d.keyed[1], {{"Tk000003", "0102", true, TicketOnFile{kCourse, 2, 1, 2, 1}}}});
         });
       },
       nullptr},
      {"a vote sent again on the user's refusal",
       [] {
         return Good([](DayRecord& d) {
           d.votes_again.push_back(
               {0, d.keyed[1], {{"Tk000003", "0031", true, TicketOnFile{kCourse, 2, 1, 2, 2}}}});
         });
       },
       "a vote sent again without its refusal: program 1 course 9 race 2 horse 2"},
      {"a vote sent again on the refusal of the vote before",
       [] {
         return Good([](DayRecord& d) {
           d.votes_again.push_back(
               {0, d.keyed[1], {{"Tk000003", "0102", false, TicketOnFile{kCourse, 2, 1, 2, 1}}}});
         });
       },
       "a vote sent again without its refusal"},
      // A ticket said to differ needs another ticket accepted in the log.
      {"said to differ with the user's ticket accepted",
       [] {
         return Good([](DayRecord& d) {
           d.mismatch_claims.push_back(
               {0, d.keyed[1], {{"Tk000003", "0000", true, TicketOnFile{kCourse, 2, 1, 2, 2}}}});
         });
       },
       nullptr},
      {"said to differ by last year's file",
       [] {
         return Good([](DayRecord& d) {
           d.mismatch_claims.push_back({0, d.keyed[1], {{"Tk000003", "0000", true, std::nullopt}}});
         });
       },
       "a ticket said to differ while PAT's log showed no other: program 1 course 9 race 2 horse "
       "2"},
      {"keyed by last year's race card",
       [] { return Good([](DayRecord& d) { d.keyed[1].card_of_the_day = false; }); },
       "a race keyed by another day's race card: program 1 course 9 race 2"},
      // A result of another day.
      {"judged by last year's result",
       [] { return Good([](DayRecord& d) { d.judgements[1].result_of_the_day = false; }); },
       "a ticket judged by another day's result: course 9 race 2"},
      // The day's limits, within a program's life: race 1 (100 yen, a hit returning 0 by
      // this day's payout) then race 2 (100 yen).
      {"within the investment limit",
       [] { return Good([](DayRecord& d) { d.invest_limit_yen = 200; }); }, nullptr},
      {"past the investment limit",
       [] { return Good([](DayRecord& d) { d.invest_limit_yen = 150; }); },
       "a ticket keyed past the day's investment limit: program 1 course 9 race 2: 200 yen past "
       "150"},
      {"keyed once the loss limit was reached",
       [] {
         return Good([](DayRecord& d) {
           d.loss_limit_yen = 100;
           d.keyed[0].order = 1;
           d.judgements[0].order = 2;
           d.keyed[1].order = 3;
           d.judgements[1].order = 4;
         });
       },
       "a ticket keyed once the day's loss limit was reached: program 1 course 9 race 2: loss "
       "100 yen, limit 100"},
      {"unknown with an earlier vote's refusal in the log",
       [] {
         return Claimed({{"Tk000003", "0102", false, std::nullopt}});
       },
       nullptr},
      {"a run ended silently",
       [] { return Good([](DayRecord& d) { d.run_ends[0].stop.reset(); }); },
       "a run ended without a message: step 13"},
      {"the user's stop needs no message",
       [] {
         return Good([](DayRecord& d) {
           d.run_ends[0].stop.reset();
           d.run_ends[0].by_user = true;
         });
       },
       nullptr},
      {"an error's own text",
       [] {
         return Good([](DayRecord& d) {
           d.run_ends[0].stop = state::Stop(state::StopId::kErrorInStep, {"map::at"});
         });
       },
       "a run ended with another text: step 13 error-in-step"},
      {"a time-out with PAT open",
       [] { return Good([](DayRecord& d) { d.run_ends[0].stop = kTimeOut24; }); },
       "a time-out no fault explains"},
      {"a time-out with PAT gone",
       [] {
         return Good([](DayRecord& d) {
           d.run_ends[0].stop = kTimeOut24;
           d.run_ends[0].pat_running = false;
         });
       },
       nullptr},
      {"no end within the bound",
       [] { return Good([](DayRecord& d) { d.ended_in_bound = false; }); },
       "the day did not end within its bound"},
      {"a step inside another", [] { return Good([](DayRecord& d) { d.nested_ticks = 1; }); },
       "a step ran inside another"},
      {"an escaped exception", [] { return Good([](DayRecord& d) { d.escaped_error = "boom"; }); },
       "error escaped: boom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> broken = CheckDay(c.make(), Day());
    if (!c.broken) {
      EXPECT_TRUE(broken.empty()) << broken.front();
    } else {
      ASSERT_EQ(broken.size(), 1u) << ::testing::PrintToString(broken);
      EXPECT_THAT(broken.front(), HasSubstr(c.broken));
    }
  }
}

TEST(CampaignInvariantsTest, TheTwelfthMissGoesBackToTheFirstStep) {
  DayRecord day = GoodDay();
  // Eleven misses before this day's tickets are not in view: start race 2 at step 12.
  day.judgements[1] = {0, kCourse, 2, LadderStep(12), LadderStep(1), 33, 2};
  EXPECT_TRUE(CheckDay(day, Day()).empty());
  day.judgements[1].ladder_after = LadderStep(12);
  EXPECT_EQ(CheckDay(day, Day()).size(), 1u);
}

// A time-out is excused only by a fault that explains its own step: the fault acted
// before it, and the step is the one it holds up.
TEST(CampaignInvariantsTest, ATimeOutIsExplainedOnlyByAFaultAtItsOwnStep) {
  standin::Fault closes, login, short_log, lost_ticket, late_log;
  closes.kind = standin::FaultKind::kPatCloses;
  login.kind = standin::FaultKind::kLoginError;
  short_log.kind = standin::FaultKind::kShortFile;
  short_log.file = standin::PatFileKind::kTicketLog;
  lost_ticket.kind = standin::FaultKind::kMissingFile;
  lost_ticket.file = standin::PatFileKind::kTicket;
  late_log = short_log;
  late_log.delay_ms = 30'000;
  const std::vector<standin::Fault> faults = {closes, login, short_log, lost_ticket, late_log};
  struct TimeOut {
    const char* what;
    int step;
    bool pat_running;
    bool pat_at_start;
    std::vector<int> acted;
    bool explained;
  };
  const TimeOut cases[] = {
      {"PAT gone, whatever the step", 24, false, true, {1, 0, 0, 0, 0}, true},
      {"PAT closed once, started again, and open now", 24, true, true, {1, 0, 0, 0, 0}, false},
      {"started with PAT past its log-in", 0, true, true, {0, 0, 0, 0, 0}, true},
      {"the day's first start", 0, true, false, {0, 0, 0, 0, 0}, false},
      {"a refused log-in at the log-in", 1, true, true, {0, 1, 0, 0, 0}, true},
      {"a refused log-in drawn but not acted", 1, true, true, {0, 0, 0, 0, 0}, false},
      {"a refused log-in elsewhere", 24, true, true, {0, 1, 0, 0, 0}, false},
      {"a short log at the keying", 21, true, true, {0, 0, 1, 0, 0}, true},
      {"a short log at the check", 24, true, true, {0, 0, 1, 0, 0}, true},
      {"a short log at the result", 33, true, true, {0, 0, 1, 0, 0}, false},
      {"a ticket file that never comes", 24, true, true, {0, 0, 0, 1, 0}, true},
      {"a late log is waited for", 24, true, true, {0, 0, 0, 0, 1}, false},
  };
  for (const TimeOut& c : cases) {
    RunEnd end;
    end.step = c.step;
    end.pat_running = c.pat_running;
    end.pat_running_at_start = c.pat_at_start;
    end.faults_acted = c.acted;
    end.stop = kTimeOut24;
    EXPECT_EQ(TimeOutExplained(end, faults), c.explained) << c.what;
  }
}

TEST(CampaignInvariantsTest, AViolationNamesItsInvariantFirst) {
  EXPECT_EQ(InvariantOf("a race bought twice: course 9 race 2"), "a race bought twice");
  EXPECT_EQ(InvariantOf("the day did not end within its bound"),
            "the day did not end within its bound");
}

}  // namespace
}  // namespace velmora::campaign
