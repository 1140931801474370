#include "patdata/ticket_log_file.h"

#include "patdata/decimal_field.h"
#include "patdata/text_field.h"
#include "platform/text_codec.h"

namespace velmora::patdata {
namespace {

constexpr std::size_t kCountOffset = 19;
constexpr std::size_t kCountWidth = 2;
constexpr std::size_t kEntrySize = 26;
constexpr std::size_t kNameWidth = 8;
constexpr std::size_t kStatusWidth = 4;

std::string Bytes(std::span<const std::uint8_t> block, std::size_t offset, std::size_t width) {
  const auto field = block.subspan(offset, width);
  return std::string(field.begin(), field.end());
}

// Entry n (1-99) of a whole block.
TicketLogEntry EntryAt(std::span<const std::uint8_t> block, int n) {
  // Entry n starts at 23 + 26·(n − 1) = 26·n − 3; its status lies 22 bytes further.
  const std::size_t entry = kEntrySize * static_cast<std::size_t>(n) - 3;
  TicketLogEntry read;
  read.count = n;
  read.name = Bytes(block, entry, kNameWidth);
  read.status = Bytes(block, entry + 22, kStatusWidth);
  return read;
}

// The count of a whole block, 0-99, or the problem with it.
struct CountRead {
  std::int32_t count = 0;
  TicketLogProblem problem = TicketLogProblem::kNone;
  std::string reason;
};

CountRead ReadCount(std::span<const std::uint8_t> bytes) {
  CountRead read;
  if (bytes.size() < kTicketLogBlock) {
    read.problem = TicketLogProblem::kShort;
    read.reason = "ファイルが" + std::to_string(kTicketLogBlock) + "バイトに満たない（" +
                  std::to_string(bytes.size()) + "バイト）";
    return read;
  }
  const std::string count_text = TextField(bytes.first(kTicketLogBlock), kCountOffset, kCountWidth);
  const std::optional<std::int32_t> count = ParseDecimalField(count_text);
  if (!count) {
    read.problem = TicketLogProblem::kCountNotANumber;
    read.reason = "件数（" + std::to_string(kCountOffset) + "バイト目）が数字ではない（\"" +
                  platform::Cp932ToUtf8(count_text) + "\"）";
    return read;
  }
  if (*count < 0 || *count > kTicketLogMaxEntries) {
    read.problem = TicketLogProblem::kCountOutOfRange;
    read.reason = "件数（" + std::to_string(kCountOffset) + "バイト目）が0から" +
                  std::to_string(kTicketLogMaxEntries) + "の範囲外（" + std::to_string(*count) +
                  "）";
    return read;
  }
  read.count = *count;
  return read;
}

}  // namespace

TicketLogRead ReadTicketLog(std::span<const std::uint8_t> bytes) {
  TicketLogRead read;
  const CountRead count = ReadCount(bytes);
  if (count.problem == TicketLogProblem::kNone && count.count == 0) {
    read.problem = TicketLogProblem::kCountOutOfRange;
    read.reason = "件数（" + std::to_string(kCountOffset) + "バイト目）が0（記録なし）";
    return read;
  }
  if (count.problem != TicketLogProblem::kNone) {
    read.problem = count.problem;
    read.reason = count.reason;
    return read;
  }
  read.latest = EntryAt(bytes.first(kTicketLogBlock), count.count);
  return read;
}

TicketLogEntries ReadTicketLogEntries(std::span<const std::uint8_t> bytes) {
  TicketLogEntries read;
  const CountRead count = ReadCount(bytes);
  if (count.problem != TicketLogProblem::kNone) {
    read.problem = count.problem;
    read.reason = count.reason;
    return read;
  }
  for (int n = 1; n <= count.count; ++n)
    read.entries.push_back(EntryAt(bytes.first(kTicketLogBlock), n));
  return read;
}

std::optional<TicketLogEntry> ReadTicketLogEntry(std::span<const std::uint8_t> bytes, int n) {
  if (bytes.size() < kTicketLogBlock || n < 1 || n > kTicketLogMaxEntries) return std::nullopt;
  return EntryAt(bytes.first(kTicketLogBlock), n);
}

bool IsAccepted(const TicketLogEntry& entry) { return entry.status == kTicketAccepted; }

}  // namespace velmora::patdata
