#include "sequencer/ticket_proof.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::sequencer {
namespace {

using state::LogEntryId;
using state::LogSnapshot;

// A log of entries "Tk000001".."Tk00000n", all accepted.
LogSnapshot Serial(int first, int last, const char* status = "0000") {
  LogSnapshot log;
  for (int n = first; n <= last; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "Tk%06d", n);
    log.push_back({name, status});
  }
  return log;
}

LogSnapshot With(LogSnapshot log, LogEntryId entry) {
  log.push_back(std::move(entry));
  return log;
}

// Tk000001..Tk000099 and then Tk000001 again: `entries` names from serial `first` on.
LogSnapshot Cyclic(int first, int entries, const char* status = "0000") {
  LogSnapshot log;
  for (int k = 0; k < entries; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "Tk%06d", (first - 1 + k) % 99 + 1);
    log.push_back({name, status});
  }
  return log;
}

TEST(VoteEvidenceTest, NewEntriesAreFoundByTheLogsOrderAndContentNotByCountOrName) {
  const LogSnapshot ninety_nine = Serial(1, 99);
  const struct {
    const char* name;
    LogSnapshot before;
    LogSnapshot now;
    LogSnapshot added;
  } cases[] = {
      {"appended", Serial(1, 3), Serial(1, 4), Serial(4, 4)},
      {"nothing new", Serial(1, 3), Serial(1, 3), {}},
      {"an empty log gains its first", {}, Serial(1, 1), Serial(1, 1)},
      // A full log shifts: the oldest drops out, the new one is last; count stays 99.
      {"a full log that shifts", ninety_nine, Serial(2, 100), Serial(100, 100)},
      {"a full log shifting twice", ninety_nine, Serial(3, 101), Serial(100, 101)},
      // A log numbered from 1 again after 99: one entry, the new one.
      {"a log that starts again", ninety_nine, Serial(100, 100), Serial(100, 100)},
      // Fewer entries than before: the log numbers from 1 again and has overwritten them.
      {"a log started again, two entries written over", Serial(1, 5), Serial(1, 2), Serial(1, 2)},
      // Names that repeat: a full log drops Tk000001 and adds a new Tk000001, accepted
      // like the one it dropped. Counting names would find nothing new.
      {"a full log of cyclic names that shifts", Cyclic(1, 99), Cyclic(2, 99), Cyclic(1, 1)},
      {"cyclic names shifting twice", Cyclic(1, 99), Cyclic(3, 99), Cyclic(1, 2)},
      {"cyclic names, started again", Cyclic(1, 99), Cyclic(1, 1), Cyclic(1, 1)},
      // What cannot be told apart is not new: two alike and one more is one new entry.
      {"alike entries, one more",
       {{"Tk000007", "0000"}, {"Tk000007", "0000"}},
       {{"Tk000007", "0000"}, {"Tk000007", "0000"}, {"Tk000007", "0000"}},
       {{"Tk000007", "0000"}}},
      // Refusals without a name of their own: one more of them is one new entry.
      {"a second nameless refusal",
       {{"        ", "0101"}},
       {{"        ", "0101"}, {"        ", "0101"}},
       {{"        ", "0101"}}},
      // The same name with a new status is a new entry.
      {"a status rewritten",
       {{"Tk000001", "0001"}},
       {{"Tk000001", "0000"}},
       {{"Tk000001", "0000"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NewEntries(c.before, c.now), c.added);
  }
}

TEST(VoteEvidenceTest, ASaleCountsFromTheFirstVoteAndARefusalFromTheLatest) {
  state::MoneyTicket ticket;
  ticket.log_before_first_vote = Serial(1, 2);
  // The first vote was refused (entry 3); the log before the second vote held it.
  ticket.log_before_vote = With(Serial(1, 2), {"Tk000003", "0101"});
  const struct {
    const char* name;
    LogSnapshot now;
    std::vector<std::string> accepted;
    std::vector<std::string> refused;
  } cases[] = {
      {"nothing new since the latest vote", ticket.log_before_vote, {}, {}},
      {"the second vote refused",
       With(ticket.log_before_vote, {"Tk000004", "0102"}),
       {},
       {"Tk000004"}},
      {"the second vote sold",
       With(ticket.log_before_vote, {"Tk000004", "0000"}),
       {"Tk000004"},
       {}},
      // A sale since the first vote counts even when a later refusal came after it.
      {"a sale then a refusal",
       With(With(Serial(1, 2), {"Tk000003", "0000"}), {"Tk000004", "0102"}),
       {"Tk000003"},
       {"Tk000004"}},
      // The first vote's refused entry reads accepted now: a sale, not a refusal.
      {"the refusal now reads accepted",
       With(Serial(1, 2), {"Tk000003", "0000"}),
       {"Tk000003"},
       {}},
      // The entries before the ticket's first vote are never its proof.
      {"only old sales", Serial(1, 2), {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const VoteEvidence evidence = ReadVoteEvidence(ticket, c.now);
    EXPECT_EQ(evidence.accepted, c.accepted);
    EXPECT_EQ(evidence.refused, c.refused);
  }
  // An accepted entry already in the log when the latest vote was pressed (its file could
  // not be read then) is still a sale since the first vote.
  state::MoneyTicket later;
  later.log_before_first_vote = Serial(1, 2);
  later.log_before_vote = With(Serial(1, 2), {"Tk000003", "0000"});
  const VoteEvidence evidence =
      ReadVoteEvidence(later, With(later.log_before_vote, {"Tk000004", "0102"}));
  EXPECT_EQ(evidence.accepted, std::vector<std::string>{"Tk000003"});
  EXPECT_EQ(evidence.refused, std::vector<std::string>{"Tk000004"});
}

}  // namespace
}  // namespace velmora::sequencer
