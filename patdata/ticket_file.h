#pragma once
// PAT's ticket file ("<name>.jra", named by the ticket log): one bought ticket. A pure
// reader from the file's first bytes to a record, and the texts the ticket panel shows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmora::patdata {

// The block read from the start of a ticket file; a shorter file is not (yet) usable.
inline constexpr std::size_t kTicketFileBlock = 1009;

struct TicketRecord {
  // The date's digits as they stand (code page 932 bytes, each cut at a zero byte).
  std::string year;               // 0-3
  std::string month;              // 4-5
  std::string day;                // 6-7
  std::int32_t course_code = 0;   // 27
  std::int32_t race = 0;          // 28-29
  std::int32_t bet_type = 0;      // 30: the code as PAT wrote it (state::BetTypeOfCode)
  std::int32_t first_number = 0;  // 31-32: first number of a pair; 0 (not read) otherwise
  std::int32_t horse = 0;         // 33-34: the horse, or the second number of a pair
  std::int32_t units = 0;         // 35-38: amount in units of 100 yen
  std::int32_t total = 0;         // 978-983: total of the purchase
};

enum class TicketProblem {
  kNone,
  kShort,       // fewer bytes than the block: the file is not (yet) complete
  kNotANumber,  // a numeric field is no decimal number; the reason names it
};

struct TicketRead {
  std::optional<TicketRecord> record;
  TicketProblem problem = TicketProblem::kNone;
  std::string reason;  // for every problem (Japanese)
};

// Reads a ticket from its first bytes (at least kTicketFileBlock for a record). Every
// field ends at its first zero byte; numbers are decimal, leading blanks accepted.
TicketRead ReadTicketFile(std::span<const std::uint8_t> bytes);

// True for the codes of the bet types that name two numbers (state::IsPairBet).
bool IsPairCode(std::int32_t bet_type);

// What the ticket panel shows, decoded for display (UTF-8).
struct TicketFace {
  std::string date;    // "2001年10月21日"
  std::string course;  // "阪神"
  std::string race;    // "5"
  std::string kind;    // state::BetTypeFace: a code without a type of its own reads as win
  bool pair = false;   // two numbers with "－" between them, else one followed by "★★★"
  std::string first;   // the horse, or a pair's first number ("3")
  std::string second;  // a pair's second number; empty for a single number
  std::string amount;  // "   100円"
  std::string count;   // "   1200枚"
  std::string total;   // "   12000円"
};
TicketFace FaceOf(const TicketRecord& ticket);

}  // namespace velmora::patdata
