#include "sequencer/open_ticket.h"

#include <gtest/gtest.h>

#include "sequencer/odds_phase.h"
#include "sequencer/phase_test_support.h"
#include "standin/pat_files.h"
#include "state/run_table.h"

namespace velmora::sequencer {
namespace {

using namespace testing_support;
namespace run_index = state::run_index;
using state::TicketStage;

// A ticket on 阪神 race 5 (meeting 2, day 6), horse 7, win, 200 yen at the ladder's
// second step, settled when a later run looks at its first race.
class OpenTicketTest : public PhaseTest {
 public:
  OpenTicketTest() {
    state.meeting = {9, 0, 2, 6, 12, 1};
    state.run.ChaseStake(2) = 200;
    state.run.SetChaseStep(state::LadderStep(2));
    Run(run_index::kInvestedTotal) = 100;
  }
  // PAT's log with the given entries (names and statuses).
  void WriteLog(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<standin::TicketLogEntry> log;
    for (const auto& [name, status] : entries) log.push_back({name, status, ""});
    Write(std::string(standin::kTicketLogFileName), standin::TicketLogBytes(log));
  }
  void WriteTicket(const std::string& name, int horse) {
    standin::Ticket ticket;
    ticket.file_name = name;
    ticket.year = 2026, ticket.month = 3, ticket.day = 1;
    ticket.course_code = 9, ticket.race = 5, ticket.bet_type = 1, ticket.horse = horse;
    ticket.units = ticket.total_units = 2;
    Write(name + ".jra", standin::TicketFileBytes(ticket));
  }
  // Keyed with the log holding Tk000001, and sent.
  void KeyAndSend() {
    WriteLog({{"Tk000001", "0000"}});
    state.money.Key(state.run, {9, 2, 6, 5}, 7, state::BetType::kWin, {{"Tk000001", "0000"}});
    state.money.Sent();
  }
  std::optional<StepResult> Settle() { return SettleOpenTicket(sequencer, log_); }

  PatTicketLog log_{sequencer.context()};
};

TEST_F(OpenTicketTest, NothingOpenLetsTheRunGoOn) {
  EXPECT_EQ(Settle(), std::nullopt);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(OpenTicketTest, ATicketWithNoVoteInFlightWasNotBought) {
  state.money.Key(state.run, {9, 2, 6, 5}, 7, state::BetType::kWin, {});
  EXPECT_EQ(Run(run_index::kInvestedTotal), 300);
  EXPECT_EQ(Settle(), std::nullopt);
  EXPECT_EQ(Run(run_index::kInvestedTotal), 100);
  EXPECT_EQ(state.money.Open(), nullptr);
}

TEST_F(OpenTicketTest, ASoldTicketIsJudgedBeforeAnyOtherRace) {
  KeyAndSend();
  state.money.Sold("Tk000002");
  Run(run_index::kChosenHorse) = 1;  // what an odds check of another race left
  Run(run_index::kStakeNow) = 900;
  EXPECT_EQ(Settle(), StepResult::GoTo(30));
  EXPECT_EQ(Run(run_index::kBetRace), 5);
  EXPECT_EQ(Run(run_index::kChosenHorse), 7);
  EXPECT_EQ(Run(run_index::kStakeNow), 200);
  // The odds wait takes that way before it looks at any race.
  main["TimePanel"].SetCaption("10:00:00");
  EXPECT_EQ(sequencer.GetPhase<OddsPhase>().Mtrix_OddsTimeWait(), StepResult::GoTo(30));
}

TEST_F(OpenTicketTest, AnUnknownTicketIsAskedOfTheLogAgainAndHoldsUpNothingButPurchases) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> log;
    int ticket_file_horse;  // the horse Tk000002 holds; 0: no file
    std::optional<StepResult> result;
    TicketStage stage;  // kRefused: no ticket open any more
    std::int32_t invested;
  } cases[] = {
      // The log cannot tell yet: the run goes on, the ticket unknown.
      {"still silent", {{"Tk000001", "0000"}}, 0, std::nullopt, TicketStage::kSent, 300},
      {"no readable log", {}, 0, std::nullopt, TicketStage::kSent, 300},
      {"an accepted entry whose file is not there yet",
       {{"Tk000001", "0000"}, {"Tk000002", "0000"}},
       0,
       std::nullopt,
       TicketStage::kSent,
       300},
      // The user's own ticket refused is no answer for this one.
      {"another ticket refused",
       {{"Tk000001", "0000"}, {"Tk000002", "0102"}},
       8,
       std::nullopt,
       TicketStage::kSent,
       300},
      {"sold meanwhile",
       {{"Tk000001", "0000"}, {"Tk000002", "0000"}},
       7,
       StepResult::GoTo(30),
       TicketStage::kSold,
       300},
      {"refused meanwhile",
       {{"Tk000001", "0000"}, {"Tk000002", "0102"}},
       7,
       std::nullopt,
       TicketStage::kRefused,
       100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state.money = {};
    state.journal = {};
    Run(run_index::kInvestedTotal) = 100;
    w.world.ClearMessageBoxes();
    KeyAndSend();
    if (c.log.empty()) {
      w.world.WriteFile("C:\\Pat98\\Lg-File.jra", "");  // none readable
    } else {
      WriteLog(c.log);
    }
    w.world.WriteFile("C:\\Pat98\\Tk000002.jra", "");
    if (c.ticket_file_horse > 0) WriteTicket("Tk000002", c.ticket_file_horse);
    EXPECT_EQ(Settle(), c.result);
    const state::MoneyTicket* open = state.money.Open();
    if (c.stage == TicketStage::kRefused) {
      EXPECT_EQ(open, nullptr);
    } else {
      ASSERT_NE(open, nullptr);
      EXPECT_EQ(open->stage, c.stage);
    }
    EXPECT_EQ(Run(run_index::kInvestedTotal), c.invested);
    // No message: the run goes on; only its end says what is still unknown.
    EXPECT_TRUE(MessageTexts().empty());
    // A sale proved by a later look is in the day's journal, for the report and the
    // notification, like one proved by the vote's own check.
    const bool noted = !state.journal.entries().empty() &&
                       state.journal.entries().back().kind == state::JournalEntry::Kind::kTicket;
    EXPECT_EQ(noted, c.stage == TicketStage::kSold);
    if (noted) {
      EXPECT_EQ(state.journal.entries().back().race, 5);
      EXPECT_EQ(state.journal.entries().back().ladder_step, state::LadderStep(2));
    }
  }
}

TEST_F(OpenTicketTest, ATicketThatDiffersFromWhatWasKeyedStopsEveryRun) {
  KeyAndSend();
  WriteLog({{"Tk000001", "0000"}, {"Tk000002", "0000"}});
  WriteTicket("Tk000002", 8);
  // What differs, then on every later run the ticket as keyed.
  EXPECT_EQ(Settle(), StepResult::EndRun(
                          state::Stop(state::StopId::kTicketMismatch, {"馬番（購入 7／記録 8）"})));
  EXPECT_EQ(state.money.Open()->stage, TicketStage::kMismatch);
  EXPECT_EQ(Settle(), StepResult::EndRun(
                          state::Stop(state::StopId::kTicketMismatch, {"阪神 5R 単勝 7番 200円"})));
  EXPECT_EQ(Run(run_index::kInvestedTotal), 300);
}

TEST_F(OpenTicketTest, ASoldTicketOfAnotherMeetingIsNotJudgedByThisOne) {
  // The ticket's meeting: 阪神, meeting 2, day 6. Another course, meeting or day is
  // another meeting, whose results would judge it by another race.
  const struct {
    const char* what;
    state::ChosenMeeting meeting;
  } cases[] = {
      {"another course", {6, 0, 2, 6, 12, 1}},
      {"another meeting", {9, 0, 3, 6, 12, 1}},
      {"another day", {9, 0, 2, 7, 12, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    state.money = {};
    w.world.ClearMessageBoxes();
    state.meeting = {9, 0, 2, 6, 12, 1};
    KeyAndSend();
    state.money.Sold("Tk000002");
    state.meeting = c.meeting;
    EXPECT_EQ(Settle(), StepResult::EndRun(OtherMeetingStop(*state.money.Open())));
  }
  // The same meeting: judged.
  state.meeting = {9, 0, 2, 6, 12, 1};
  EXPECT_EQ(Settle(), StepResult::GoTo(30));
}

}  // namespace
}  // namespace velmora::sequencer
