// The day's journal in memory: the runs of the day, the resumes since the user's start,
// what a crash leaves, and the rule that a ticket's move the file cannot hold is dropped.
#include "state/day_journal.h"

#include <gtest/gtest.h>

namespace velmora::state {
namespace {

using Kind = JournalEntry::Kind;

JournalEntry Entry(Kind kind, std::string time, std::string text = {}) {
  JournalEntry entry;
  entry.kind = kind;
  entry.time = std::move(time);
  if (kind == Kind::kRunStarted) entry.reason = text;
  if (kind == Kind::kRunEnded) entry.message = text;
  if (kind == Kind::kPatBox) entry.text = text;
  return entry;
}

TEST(DayJournalTest, TheRunsOfTheDayAndTheResumesSinceTheUsersStart) {
  DayJournal journal;
  journal.Add(Entry(Kind::kProgramStarted, "9:30:00"));
  journal.Add(Entry(Kind::kRunStarted, "9:31:00"));
  journal.Add(Entry(Kind::kPatBox, "9:35:10", "first run's box"));
  journal.Add(Entry(Kind::kRunEnded, "9:40:00", "ウインドウ間通信異常(エラーコードNo.0013)"));
  journal.Add(Entry(Kind::kRunStarted, "9:40:20", "ウインドウ間通信異常(エラーコードNo.0013)"));
  EXPECT_TRUE(journal.running());
  EXPECT_TRUE(journal.resumed());
  EXPECT_EQ(journal.resumes_since_start(), 1);
  // PAT's boxes since the user's start, resumed runs and all.
  ASSERT_EQ(journal.PatBoxesSinceStart().size(), 1u);
  journal.Add(Entry(Kind::kRunEnded, "9:50:00", "本日は終了しました。"));
  EXPECT_FALSE(journal.running());
  EXPECT_EQ(journal.Runs().back().message, "本日は終了しました。");

  // The user's own start: no resume since, no box since.
  journal.Add(Entry(Kind::kRunStarted, "10:00:00"));
  EXPECT_FALSE(journal.resumed());
  EXPECT_EQ(journal.resumes_since_start(), 0);
  EXPECT_TRUE(journal.PatBoxesSinceStart().empty());
  EXPECT_EQ(journal.started_at(), "10:00:00");

  const std::vector<RunNote> runs = journal.Runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_TRUE(runs[0].resumed_from.empty());
  EXPECT_EQ(runs[1].resumed_from, "ウインドウ間通信異常(エラーコードNo.0013)");
  EXPECT_EQ(runs[1].message, "本日は終了しました。");
  EXPECT_FALSE(runs[2].ended);
}

// A program killed during a run left its run open: read back, it is over (the next program
// says so), and the day goes on with its entries.
TEST(DayJournalTest, ARunACrashLeftOpenIsOverOnceTheNextProgramStarts) {
  DayJournal earlier;
  earlier.Add(Entry(Kind::kProgramStarted, "9:30:00"));
  earlier.Add(Entry(Kind::kRunStarted, "9:31:00"));
  DayJournal journal;
  journal.Open(20261213, earlier.entries());
  EXPECT_EQ(journal.earlier_count(), 2u);
  EXPECT_TRUE(journal.running());
  journal.Add(Entry(Kind::kProgramStarted, "10:05:00"));
  EXPECT_FALSE(journal.running());
  const std::vector<RunNote> runs = journal.Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_FALSE(runs[0].ended);
}

// Memory holds what the file holds: an entry the writer could not write is kept all the
// same (the report says so), but a ticket's move is dropped, since it must not happen.
TEST(DayJournalTest, AMoveTheFileCannotHoldIsDroppedAndTheFailureKept) {
  DayJournal journal;
  bool writable = true;
  std::vector<Kind> written;
  journal.SetWriter([&](const JournalEntry& entry, std::string& error) {
    if (!writable) {
      error = "disk full";
      return false;
    }
    written.push_back(entry.kind);
    return true;
  });
  JournalEntry moved;
  moved.kind = Kind::kTicketMoved;
  moved.ticket = 1;
  moved.date = 20261213;
  moved.stake_yen = 300;
  moved.stage = TicketStage::kSent;
  EXPECT_TRUE(journal.Add(moved));
  writable = false;
  moved.stage = TicketStage::kSold;
  EXPECT_FALSE(journal.Add(moved));
  EXPECT_FALSE(journal.Add(Entry(Kind::kRunEnded, "10:00:00")));
  EXPECT_EQ(journal.write_error(), "disk full");
  ASSERT_EQ(journal.entries().size(), 2u);
  EXPECT_EQ(journal.entries()[1].kind, Kind::kRunEnded);
  ASSERT_EQ(journal.Tickets().size(), 1u);
  EXPECT_EQ(journal.Tickets()[0].stage, TicketStage::kSent);
  EXPECT_EQ(written, std::vector<Kind>{Kind::kTicketMoved});
  EXPECT_EQ(journal.NextTicketNumber(), 2);
}

// Each ticket's latest move is where it stands; its number and day come with it.
TEST(DayJournalTest, EachTicketStandsWhereItsLatestMoveLeftIt) {
  MoneyTicket ticket;
  ticket.number = 3;
  ticket.race = RaceId{9, 2, 6, 4};
  ticket.horse = 12;
  ticket.bet_type = BetType::kPlace;
  ticket.stake_yen = 400;
  ticket.ladder_step = LadderStep(3);
  DayJournal journal;
  // Being keyed, it has no day yet: it is keyed today.
  journal.Add(TicketMovedEntry(ticket, "10:00:00", 20261213));
  ticket.keyed_on = 20261213;
  ticket.stage = TicketStage::kJudged;
  ticket.hit = true;
  ticket.return_yen = std::nullopt;
  journal.Add(TicketMovedEntry(ticket, "10:30:00", 20261214));
  const std::vector<JournalTicket> tickets = journal.Tickets();
  ASSERT_EQ(tickets.size(), 1u);
  EXPECT_EQ(tickets[0].number, 3);
  EXPECT_EQ(tickets[0].date, 20261213);
  EXPECT_EQ(tickets[0].race, (RaceId{9, 2, 6, 4}));
  EXPECT_EQ(tickets[0].ladder_step, LadderStep(3));
  EXPECT_EQ(tickets[0].stage, TicketStage::kJudged);
  EXPECT_TRUE(tickets[0].hit);
  EXPECT_EQ(tickets[0].return_yen, std::nullopt);
  EXPECT_EQ(journal.NextTicketNumber(), 4);
}

}  // namespace
}  // namespace velmora::state
