#include "patdata/odds_file.h"

#include "patdata/text_field.h"

namespace velmora::patdata {
namespace {

constexpr std::size_t kFirstOdds = 145;
constexpr std::size_t kOddsStride = 18;
constexpr std::size_t kOddsWidth = 5;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

OddsRead ReadOddsFile(std::span<const std::uint8_t> bytes) {
  OddsRead read;
  if (bytes.size() < kOddsFileBlock) {
    read.problem = OddsProblem::kShort;
    read.reason = "ファイルが" + std::to_string(kOddsFileBlock) + "バイトに満たない（" +
                  std::to_string(bytes.size()) + "バイト）";
    return read;
  }
  const auto block = bytes.first(kOddsFileBlock);
  OddsRecord record;
  for (std::size_t k = 0; k < record.texts.size(); ++k) {
    record.texts[k] = TextField(block, kFirstOdds + kOddsStride * k, kOddsWidth);
  }
  read.record = std::move(record);
  return read;
}

OddsValue ReadOddsText(std::string_view text) {
  if (text == kScratchedOddsText) return {OddsKind::kScratched, 0};
  if (text.size() != kOddsWidth || text[3] != '.' || !IsDigit(text[4])) return {};
  std::size_t i = 0;
  while (i < 3 && text[i] == ' ') ++i;
  if (i == 3) return {};  // no whole part
  std::int32_t tenths = 0;
  for (; i < 3; ++i) {
    if (!IsDigit(text[i])) return {};
    tenths = tenths * 10 + (text[i] - '0');
  }
  tenths = tenths * 10 + (text[4] - '0');
  return {OddsKind::kNumber, tenths};
}

}  // namespace velmora::patdata
