#pragma once
// PAT's result file ("Ks-....jra"): the confirmed result of one race. Its name, and a
// pure reader from the file's first bytes to what the result board shows and the three
// numbers the hit test needs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora::patdata {

// The block read from the start of a result file; a shorter file is not (yet) usable.
inline constexpr std::size_t kResultFileBlock = 711;
inline constexpr int kBoardFinishers = 5;

// "Ks-" + CourseFileChar(course_code) + "2" + meeting and day in decimal (no leading
// zeros) + RaceFileChar(race) + ".jra": course 5, meeting 4, day 8, race 11 give
// "Ks-5248b.jra".
std::string ResultFileName(std::int32_t course_code, std::int32_t kaisai_kai,
                           std::int32_t kaisai_nichi, std::int32_t race);
// The same file under PatDir (with or without its trailing "\").
std::string ResultFilePath(std::string_view pat_dir, std::int32_t course_code,
                           std::int32_t kaisai_kai, std::int32_t kaisai_nichi, std::int32_t race);

// Texts are code-page-932 bytes as stored, each cut at its first zero byte and never
// trimmed: the board shows them as they stand.
struct ResultRecord {
  std::string course_name;  // 8-11
  std::string race_number;  // 20-21, e.g. "05"
  std::string going_turf;   // 26-29
  std::string going_dirt;   // 30-33
  // Finisher k (1-5) at index k - 1: horse number at 92 + 40 (k - 1).
  std::array<std::string, kBoardFinishers> placings;
  std::string race_time;  // 112-117
  // Margin between finishers k and k + 1 at index k - 1: 152, 192, 232, 272.
  std::array<std::string, kBoardFinishers - 1> margins;
  // The hit test's numbers, decimal with leading blanks accepted.
  std::int32_t winner = 0;          // 92-93
  std::int32_t payout_horse = 0;    // 375-376: the horse of the payout entry
  std::int32_t payout_per_100 = 0;  // 377-384: yen paid per 100 yen staked
};

enum class ResultProblem {
  kNone,
  kShort,       // fewer bytes than the block: the file is not (yet) complete
  kNotANumber,  // a number of the hit test is no decimal number; the reason names it
};

struct ResultRead {
  std::optional<ResultRecord> record;
  ResultProblem problem = ResultProblem::kNone;
  std::string reason;  // for every problem (Japanese)
};

// Reads a result from its first bytes (at least kResultFileBlock for a record); bytes
// past the block are ignored.
ResultRead ReadResultFile(std::span<const std::uint8_t> bytes);

}  // namespace velmora::patdata
