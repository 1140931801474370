#include "standin/ledger.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_test_support.h"

namespace velmora::standin {
namespace {

TEST(LedgerTest, AppendedEntriesReadBack) {
  platform::sim::ScratchWorld sim;
  std::string error;
  ASSERT_TRUE(sim.world.platform().files.CreateDirectories("C:\\Pat98", error)) << error;
  PatDirectory pat(sim.world.platform().files, "C:\\Pat98");
  EXPECT_FALSE(ReadLedger(pat).has_value()) << "none yet";

  platform::LocalTime at{2026, 4, 12, 10, 5, 31, 0};
  const LedgerEntry entries[] = {
      {LedgerKind::kTicket, at, 8, 3, 1, 7, 5, 500, "0000", 99500},
      {LedgerKind::kTicket, at, 8, 4, 2, 1, 3, 300, "0102", 99500},
      {LedgerKind::kPayout, at, 8, 3, 1, 7, 0, 1750, "", 101250},
      {LedgerKind::kTicket, at, 8, 5, 1, 2, 2, 200, "0000", 101050, true},
  };
  for (const LedgerEntry& entry : entries)
    ASSERT_TRUE(AppendLedgerEntry(pat, entry, error)) << error;

  std::optional<LedgerReadResult> read = ReadLedger(pat);
  ASSERT_TRUE(read.has_value());
  ASSERT_TRUE(read->ok()) << read->error;
  EXPECT_EQ(read->entries, std::vector<LedgerEntry>(std::begin(entries), std::end(entries)));

  EXPECT_EQ(FormatLedgerLine(entries[0]),
            "2026-04-12 10:05:31 ticket course=8 race=3 type=win horse=7 units=5 amount=500 "
            "status=0000 balance=99500");
  EXPECT_EQ(FormatLedgerLine(entries[3]),
            "2026-04-12 10:05:31 ticket course=8 race=5 type=win horse=2 units=2 amount=200 "
            "status=0000 balance=101050 by=hand");
}

TEST(LedgerTest, BadLinesAreNamed) {
  EXPECT_EQ(ParseLedger("# ok\n2026-04-12 10:05:31 refund balance=1\n").error,
            "line 2: unknown kind \"refund\"");
  EXPECT_EQ(ParseLedger("2026-04-12 10:05:31 payout race=1\n").error,
            "line 1: balance= is missing");
  EXPECT_EQ(ParseLedger("2026-04-12 10:05 payout balance=1\n").error, "line 1: bad date or time");
  EXPECT_EQ(ParseLedger("2026-04-12 10:05:31 ticket by=phone balance=1\n").error,
            "line 1: bad value for by");
}

}  // namespace
}  // namespace velmora::standin
