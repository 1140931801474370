#pragma once
// PAT's ticket log ("Lg-File.jra"): a count of entries and 26-byte entries, each naming
// a ticket file and carrying a status. A pure reader of the latest entry from the log's
// first bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::patdata {

inline constexpr std::string_view kTicketLogFileName = "Lg-File.jra";
// The block read from the start of the log; a shorter log is not (yet) usable.
inline constexpr std::size_t kTicketLogBlock = 2624;
// The entries the block can name: entry 100 would still fit, but PAT never counts past 99.
inline constexpr int kTicketLogMaxEntries = 99;
// The status of an accepted ticket.
inline constexpr std::string_view kTicketAccepted = "0000";

struct TicketLogEntry {
  int count = 0;       // n, the number of entries; this is entry n
  std::string name;    // 8 bytes as stored (code page 932, blank-padded, zero bytes kept)
  std::string status;  // 4 bytes as stored
};

enum class TicketLogProblem {
  kNone,
  kShort,            // fewer bytes than the block: the log is not (yet) there
  kCountNotANumber,  // the count is no decimal number
  kCountOutOfRange,  // the count names no entry inside the block (below 1 or above 99)
};

struct TicketLogRead {
  std::optional<TicketLogEntry> latest;
  TicketLogProblem problem = TicketLogProblem::kNone;
  std::string reason;  // for every problem (Japanese)
};

// Reads the latest entry, n, of the log from its first bytes: the count at 19 (2 digits),
// the name at 26·n − 3 (8 bytes) and the status at 26·n + 19 (4 bytes). Nothing outside
// the block is read, whatever the count says.
TicketLogRead ReadTicketLog(std::span<const std::uint8_t> bytes);

// Entry `n` (1-99) of a log whose block is whole, or nullopt (short block, n outside
// 1-99).
std::optional<TicketLogEntry> ReadTicketLogEntry(std::span<const std::uint8_t> bytes, int n);

// Every entry, 1 to n, of the log: what a vote's proof compares. A count of 0 is an empty
// log (no entries, no problem); a short block, a count that is no number or one above 99
// are problems, as for the latest entry.
struct TicketLogEntries {
  std::vector<TicketLogEntry> entries;
  TicketLogProblem problem = TicketLogProblem::kNone;
  std::string reason;  // for every problem (Japanese)
};
TicketLogEntries ReadTicketLogEntries(std::span<const std::uint8_t> bytes);

// True when the entry records an accepted ticket (its status is exactly "0000").
bool IsAccepted(const TicketLogEntry& entry);

}  // namespace velmora::patdata
