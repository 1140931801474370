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

}  // namespace
}  // namespace velmora::campaign
