#pragma once
// The stand-in's ledger: a text file in PAT's directory to which the stand-in appends a
// line for every ticket it accepts or rejects and for every payout, so that a test (or
// a user rehearsing a day) can see what money moved. Format: docs/scenario-format.md
// ("The ledger").
//
//   2026-04-12 10:05:31 ticket course=8 race=3 type=win horse=7 units=5 amount=500 status=0000
//   balance=99500 2026-04-12 10:35:00 payout course=8 race=3 type=win horse=7 amount=1750
//   balance=101250

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "standin/pat_directory.h"

namespace velmora::standin {

inline constexpr std::string_view kLedgerFileName = "standin-ledger.txt";

enum class LedgerKind { kTicket, kPayout };

struct LedgerEntry {
  LedgerKind kind = LedgerKind::kTicket;
  platform::LocalTime time;  // to the second
  int course_code = 0;
  int race = 0;
  int bet_type = 1;  // 1 win, 2 place (other codes are written as numbers)
  int horse = 0;
  int units = 0;       // tickets: stake in 100-yen units
  int amount_yen = 0;  // tickets: the stake in yen; payouts: the amount paid
  std::string status;  // tickets: "0000" accepted, anything else rejected
  int balance_after_yen = 0;
  // tickets: bought by hand in PAT (a fault of the scenario), not through the vote window
  // the program drives; written "by=hand"
  bool by_hand = false;
  friend bool operator==(const LedgerEntry&, const LedgerEntry&) = default;
};

// One line of the ledger, without the line end.
std::string FormatLedgerLine(const LedgerEntry& entry);

struct LedgerReadResult {
  std::vector<LedgerEntry> entries;
  std::string error;  // "line 3: ..." when a line could not be read
  bool ok() const { return error.empty(); }
};

// Reads ledger text: blank lines and lines starting with '#' are skipped.
LedgerReadResult ParseLedger(std::string_view text);

// The ledger of PAT's directory `directory`; nullopt when it has none yet.
std::optional<LedgerReadResult> ReadLedger(PatDirectory& directory);

// Appends one line to the ledger of `directory` (a ledger that does not exist yet starts
// with a comment naming the format). False, with the reason in `error`, when the ledger
// cannot be written.
bool AppendLedgerEntry(PatDirectory& directory, const LedgerEntry& entry, std::string& error);

}  // namespace velmora::standin
