#pragma once
// PAT's odds file ("Zo-....jra"): the win odds of the eighteen horse numbers of one race,
// as five-character texts. A pure reader from the file's first bytes to those texts, and
// the value of one text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora::patdata {

// The block read from the start of an odds file; a shorter file is not usable.
inline constexpr std::size_t kOddsFileBlock = 827;
inline constexpr int kOddsEntries = 18;

// " ﾄﾘｹｼ" in code page 932 (a blank and four half-width katakana): the horse is out.
inline constexpr std::string_view kScratchedOddsText = " \xC4\xD8\xB9\xBC";

struct OddsRecord {
  // The odds text of horse k (1-18) at index k - 1: five bytes as stored, cut at a
  // zero byte.
  std::array<std::string, kOddsEntries> texts;
};

enum class OddsProblem {
  kNone,
  kShort,  // fewer bytes than the block: the file is not (yet) complete
};

struct OddsRead {
  std::optional<OddsRecord> record;
  OddsProblem problem = OddsProblem::kNone;
  std::string reason;  // for kShort (Japanese)
};

// Reads an odds file from its first bytes (at least kOddsFileBlock for a record).
OddsRead ReadOddsFile(std::span<const std::uint8_t> bytes);

enum class OddsKind {
  kNumber,     // odds in tenths
  kScratched,  // " ﾄﾘｹｼ"
  kUnreadable  // anything else: blanks (no odds yet), letters, a missing point, ...
};

struct OddsValue {
  OddsKind kind = OddsKind::kUnreadable;
  std::int32_t tenths = 0;  // for kNumber: 0-9999 ("  3.5" is 35, " 12.5" is 125)
};

// The value of one odds text. A number is five characters: the whole part in
// characters 1-3, right-aligned after blanks (at least one digit), the point in
// character 4 and the tenths digit in character 5.
OddsValue ReadOddsText(std::string_view text);

}  // namespace velmora::patdata
