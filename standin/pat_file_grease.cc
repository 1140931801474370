#include "standin/pat_file_grease.h"

#include <algorithm>
#include <cstdint>

namespace velmora::standin {
namespace {

constexpr std::size_t kPairField = 31;
constexpr std::size_t kBetTypeField = 30;
constexpr std::size_t kLogCount = 19;
constexpr std::size_t kLogFirstEntry = 23;
constexpr std::size_t kLogEntrySize = 26;

// The meeting file: date and time taken, the two amounts, the course and meeting fields,
// the per-race field (read up to its first zero byte) and the open flags.
const std::vector<ByteRange> kMeetingRanges = {{0, 12}, {20, 12}, {59, 9}, {69, 24}, {573, 12}};

std::vector<ByteRange> RaceCardRanges() {
  // The header up to the number of starters; of each of the 18 horse records the number,
  // the status, the name and the rider (not its byte 3 nor its last 8 bytes).
  std::vector<ByteRange> ranges = {{0, 92}};
  for (std::size_t k = 0; k < 18; ++k) {
    const std::size_t at = 94 + 48 * k;
    ranges.push_back({at, 3});
    ranges.push_back({at + 4, 36});
  }
  return ranges;
}

std::vector<ByteRange> OddsRanges() {
  std::vector<ByteRange> ranges;
  for (std::size_t k = 0; k < 18; ++k) ranges.push_back({145 + 18 * k, 5});
  return ranges;
}

std::vector<ByteRange> ResultRanges() {
  // Course, race number and the goings; of the first five finishers the horse number and
  // the time or margin; the payout entry's horse and payout.
  std::vector<ByteRange> ranges = {{8, 4}, {20, 2}, {26, 8}};
  for (std::size_t k = 0; k < 5; ++k) {
    ranges.push_back({92 + 40 * k, 2});
    ranges.push_back({92 + 40 * k + 20, 6});
  }
  ranges.push_back({375, 10});
  return ranges;
}

bool IsDigit(std::uint8_t byte) { return byte >= '0' && byte <= '9'; }

std::vector<ByteRange> TicketLogRanges(const Bytes& bytes) {
  std::vector<ByteRange> ranges = {{kLogCount, 2}};
  if (bytes.size() < kLogCount + 2 || !IsDigit(bytes[kLogCount]) ||
      !IsDigit(bytes[kLogCount + 1])) {
    return ranges;
  }
  const std::size_t count =
      static_cast<std::size_t>((bytes[kLogCount] - '0') * 10 + (bytes[kLogCount + 1] - '0'));
  for (std::size_t k = 0; k < count && k < kTicketLogCapacity; ++k) {
    const std::size_t at = kLogFirstEntry + kLogEntrySize * k;
    ranges.push_back({at, 8});
    ranges.push_back({at + 22, 4});
  }
  return ranges;
}

bool IsPairBetByte(std::uint8_t type) { return type == '3' || type == '4' || type == '5'; }

std::vector<ByteRange> TicketRanges(const Bytes& bytes) {
  // The date; course, race and bet type; the pair's first number for a pair bet only; the
  // horse and the units; the total.
  std::vector<ByteRange> ranges = {{0, 8}, {27, 4}};
  if (bytes.size() > kBetTypeField && IsPairBetByte(bytes[kBetTypeField])) {
    ranges.push_back({kPairField, 2});
  }
  ranges.push_back({33, 6});
  ranges.push_back({978, 6});
  return ranges;
}

// splitmix64: the same bytes from the same seed everywhere.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed) {}
  std::uint8_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint8_t>((z ^ (z >> 31)) >> 56);
  }

 private:
  std::uint64_t state_;
};

// FNV-1a over the name and the bytes read.
std::uint64_t SeedOf(std::string_view name, const Bytes& bytes,
                     const std::vector<ByteRange>& ranges) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  auto mix = [&hash](std::uint8_t byte) {
    hash ^= byte;
    hash *= 0x100000001B3ULL;
  };
  for (char c : name) mix(static_cast<std::uint8_t>(c));
  for (const ByteRange& range : ranges) {
    for (std::size_t i = range.offset; i < range.offset + range.length && i < bytes.size(); ++i) {
      mix(bytes[i]);
    }
  }
  return hash;
}

}  // namespace

std::vector<ByteRange> ReadRanges(PatFileKind kind, const Bytes& bytes) {
  switch (kind) {
    case PatFileKind::kMeeting:
      return kMeetingRanges;
    case PatFileKind::kRaceCard:
      return RaceCardRanges();
    case PatFileKind::kOdds:
      return OddsRanges();
    case PatFileKind::kResult:
      return ResultRanges();
    case PatFileKind::kTicketLog:
      return TicketLogRanges(bytes);
    case PatFileKind::kTicket:
      return TicketRanges(bytes);
  }
  return {};
}

Bytes Greased(PatFileKind kind, std::string_view name, Bytes bytes) {
  const std::vector<ByteRange> ranges = ReadRanges(kind, bytes);
  std::vector<bool> keep(bytes.size(), false);
  for (const ByteRange& range : ranges) {
    const std::size_t end = std::min(range.offset + range.length, bytes.size());
    for (std::size_t i = range.offset; i < end; ++i) keep[i] = true;
  }
  Noise noise(SeedOf(name, bytes, ranges));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (!keep[i]) bytes[i] = noise.Next();
  }
  // A win or place ticket names one horse: its pair field is left blank, not random.
  if (kind == PatFileKind::kTicket && bytes.size() >= kPairField + 2 &&
      (bytes[kBetTypeField] == '1' || bytes[kBetTypeField] == '2')) {
    bytes[kPairField] = ' ';
    bytes[kPairField + 1] = ' ';
  }
  return bytes;
}

}  // namespace velmora::standin
