#pragma once
// PAT's race-card file ("De-....jra"): the header of one race and the records of its
// eighteen horse numbers. A pure reader from the file's first bytes to a record, and the
// header texts the race-card board shows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmora::patdata {

// The block read from the start of a race-card file; a shorter file is not usable. The
// last byte of the eighteenth horse record lies beyond it and is never read.
inline constexpr std::size_t kRaceCardBlock = 957;
inline constexpr int kHorseRecords = 18;

// Text fields are code-page-932 bytes as stored, cut at their first zero byte, so that
// the rules compare bytes; they are decoded only to be shown.
struct HorseRecord {
  std::string number;  // horse number, e.g. " 7"
  std::string status;  // "9": out of the race; " ": no horse in this record
  std::string name;
  std::string rider;
};

struct RaceCardRecord {
  std::string date;         // YYYYMMDD
  std::string course_name;  // two double-byte characters
  std::string meeting;      // characters 5-6 meeting number, 7-8 day number
  std::string race_number;
  std::string post_time;        // HHMM
  std::string distance_prefix;  // shown in front of the distance, e.g. "芝"
  std::string distance;         // metres
  std::string title1;
  std::string title2;
  std::string starters;  // number of starters, decimal text
  // Record k (1-18) at index k - 1: the record index is the horse number.
  std::array<HorseRecord, kHorseRecords> horses;
};

enum class RaceCardProblem {
  kNone,
  kShort,  // fewer bytes than the block: the file is not (yet) complete
};

struct RaceCardRead {
  std::optional<RaceCardRecord> record;
  RaceCardProblem problem = RaceCardProblem::kNone;
  std::string reason;  // for kShort (Japanese)
};

// Reads a race card from its first bytes (at least kRaceCardBlock for a record); bytes
// past the block are ignored.
RaceCardRead ReadRaceCardFile(std::span<const std::uint8_t> bytes);

// True when the record's status character says the horse is out of the race.
bool IsOutOfRace(const HorseRecord& horse);

// The number of starters when it is a decimal number, nullopt otherwise.
std::optional<std::int32_t> StarterCount(const RaceCardRecord& card);

// The header of the board, decoded for display (UTF-8).
struct RaceCardHeader {
  std::string date;       // "2026年04月12日"
  std::string course;     // "第03回阪神競馬04日目"
  std::string race;       // "11レース"
  std::string post_time;  // "15時40分 発走"
  std::string title1;     // trimmed of codes 0-32 at both ends
  std::string title2;
  std::string distance;  // "芝1600m"
};
RaceCardHeader HeaderTexts(const RaceCardRecord& card);

}  // namespace velmora::patdata
