#pragma once
// PAT's meeting file ("Uy-A.jra" .. "Uy-F.jra"): one racecourse holding a meeting that
// day, with the moment the data was taken and the account's balance. A pure reader
// from the file's first bytes to a record, and the texts the meeting panel shows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "state/program_state.h"

namespace velmora::patdata {

// The block read from the start of a meeting file; a shorter file is not usable.
inline constexpr std::size_t kMeetingFileBlock = 652;

struct MeetingRecord {
  // When the data was taken, each part as stored (digits, leading zeros kept).
  std::string taken_year, taken_month, taken_day, taken_hour, taken_minute;
  std::int32_t second_amount = 0;  // yen; 0 when read without the amounts
  std::int32_t bank_balance = 0;   // yen; 0 when read without the amounts
  int course_code = 0;
  std::string year;                  // characters 1-4 of the meeting field, as stored
  std::string kai;                   // characters 5-6: meeting number
  std::string nichi;                 // characters 7-8: day number
  std::int32_t race_count = 11;      // 12 or 11
  std::int32_t first_open_race = 0;  // 1-12, 0 when no race is flagged
};

enum class MeetingProblem {
  kNone,
  kShort,      // fewer bytes than the block: the file is not (yet) complete
  kBadNumber,  // a numeric field does not hold a number
};

struct MeetingRead {
  std::optional<MeetingRecord> record;
  MeetingProblem problem = MeetingProblem::kNone;
  std::string reason;  // for kBadNumber: which field, and what it held (Japanese)
};

// Reads a meeting file from its first bytes (at least kMeetingFileBlock for a record).
// The amounts (balance, second amount) are read only `with_amounts`: only the day's
// first file is asked for them, and the others need not hold numbers there.
MeetingRead ReadMeetingFile(std::span<const std::uint8_t> bytes, bool with_amounts = true);

// "1999年05月08日09時30分": the date and time the data was taken, digits as stored.
std::string TakenAtText(const MeetingRecord& record);
// "12000円(500円)": balance and second amount without leading zeros.
std::string BalanceText(const MeetingRecord& record);
// "東京競馬 1999年 第05回08日".
std::string MeetingLineText(const MeetingRecord& record);
// The record as a slot of the meeting table.
state::KaisaiSlot ToKaisaiSlot(const MeetingRecord& record);

}  // namespace velmora::patdata
