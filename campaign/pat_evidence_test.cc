#include "campaign/pat_evidence.h"

#include <gtest/gtest.h>

namespace velmora::campaign {
namespace {

std::string_view AsText(const standin::Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The campaign reads back what the stand-in writes, and nothing from a file cut short or
// a field that is no number.
TEST(PatEvidenceTest, ATicketFileReadsAsTheStandInWroteIt) {
  standin::Ticket ticket;
  ticket.file_name = "Tk000042";
  ticket.year = 2026;
  ticket.month = 3;
  ticket.day = 1;
  ticket.course_code = 9;
  ticket.race = 11;
  ticket.bet_type = 2;
  ticket.horse = 14;
  ticket.units = 12;
  ticket.total_units = 12;
  const standin::Bytes bytes = standin::TicketFileBytes(ticket);
  EXPECT_EQ(ReadTicketOnFile(AsText(bytes)), (TicketOnFile{9, 11, 2, 14, 12}));
  EXPECT_EQ(ReadTicketOnFile(AsText(bytes).substr(0, bytes.size() - 1)), std::nullopt);
  std::string blank_horse(AsText(bytes));
  blank_horse[33] = ' ';
  EXPECT_EQ(ReadTicketOnFile(blank_horse), std::nullopt);
}

// The log's entries named `first`.. (Tk000001 after Tk000099), all `status`.
std::vector<standin::TicketLogEntry> Cyclic(int first, int entries, const char* status = "0000") {
  std::vector<standin::TicketLogEntry> log;
  for (int k = 0; k < entries; ++k) {
    log.push_back({standin::TicketFileName((first - 1 + k) % 99 + 1), status, ""});
  }
  return log;
}

TEST(PatEvidenceTest, NewLogEntriesAreThoseAfterTheOldOnesStillThere) {
  using Log = std::vector<standin::TicketLogEntry>;
  const struct {
    const char* what;
    Log before, now, added;
  } cases[] = {
      {"one added", Cyclic(1, 3), Cyclic(1, 4), Cyclic(4, 1)},
      {"nothing", Cyclic(1, 3), Cyclic(1, 3), {}},
      {"a full log shifted, a name again", Cyclic(1, 99), Cyclic(2, 99), Cyclic(1, 1)},
      {"a full log numbered from 1 again", Cyclic(1, 99), Cyclic(1, 1), Cyclic(1, 1)},
      {"the latest entry's status changed", Cyclic(1, 2, "0031"), Cyclic(1, 2, "0000"),
       Cyclic(1, 2, "0000")},
      {"from no log", {}, Cyclic(5, 2), Cyclic(5, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Log added = EntriesAddedSince(c.before, c.now);
    ASSERT_EQ(added.size(), c.added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
      EXPECT_EQ(added[i].ticket_file, c.added[i].ticket_file);
      EXPECT_EQ(added[i].status, c.added[i].status);
    }
  }
}

}  // namespace
}  // namespace velmora::campaign
