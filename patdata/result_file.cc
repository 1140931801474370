#include "patdata/result_file.h"

#include "patdata/course_codes.h"
#include "patdata/decimal_field.h"
#include "patdata/pat_paths.h"
#include "patdata/text_field.h"
#include "platform/text_codec.h"

namespace velmora::patdata {
namespace {

constexpr std::size_t kFinisherFirst = 92;
constexpr std::size_t kFinisherSize = 40;
constexpr std::size_t kHorseWidth = 2;
constexpr std::size_t kTimeOrMarginAt = 20;  // inside a finisher's record
constexpr std::size_t kTimeOrMarginWidth = 6;

constexpr std::size_t FinisherAt(std::size_t k) { return kFinisherFirst + kFinisherSize * (k - 1); }

struct NumberField {
  std::size_t offset, width;
  const char* name;  // for the reason
  std::int32_t ResultRecord::*member;
};
constexpr NumberField kNumberFields[] = {
    {FinisherAt(1), kHorseWidth, "1着馬番", &ResultRecord::winner},
    {375, 2, "払戻馬番", &ResultRecord::payout_horse},
    {377, 8, "払戻金", &ResultRecord::payout_per_100},
};

}  // namespace

std::string ResultFileName(std::int32_t course_code, std::int32_t kaisai_kai,
                           std::int32_t kaisai_nichi, std::int32_t race) {
  std::string name = "Ks-";
  name += CourseFileChar(course_code);
  name += "2";
  name += std::to_string(kaisai_kai);
  name += std::to_string(kaisai_nichi);
  name += RaceFileChar(race);
  name += ".jra";
  return name;
}

std::string ResultFilePath(std::string_view pat_dir, std::int32_t course_code,
                           std::int32_t kaisai_kai, std::int32_t kaisai_nichi, std::int32_t race) {
  return PatFilePath(pat_dir, ResultFileName(course_code, kaisai_kai, kaisai_nichi, race));
}

ResultRead ReadResultFile(std::span<const std::uint8_t> bytes) {
  ResultRead read;
  if (bytes.size() < kResultFileBlock) {
    read.problem = ResultProblem::kShort;
    read.reason = "ファイルが" + std::to_string(kResultFileBlock) + "バイトに満たない（" +
                  std::to_string(bytes.size()) + "バイト）";
    return read;
  }
  const auto block = bytes.first(kResultFileBlock);

  ResultRecord result;
  result.course_name = TextField(block, 8, 4);
  result.race_number = TextField(block, 20, 2);
  result.going_turf = TextField(block, 26, 4);
  result.going_dirt = TextField(block, 30, 4);
  for (std::size_t k = 1; k <= kBoardFinishers; ++k) {
    result.placings[k - 1] = TextField(block, FinisherAt(k), kHorseWidth);
    const std::string time_or_margin =
        TextField(block, FinisherAt(k) + kTimeOrMarginAt, kTimeOrMarginWidth);
    if (k == 1) {
      result.race_time = time_or_margin;
    } else {
      result.margins[k - 2] = time_or_margin;
    }
  }
  for (const NumberField& field : kNumberFields) {
    const std::string text = TextField(block, field.offset, field.width);
    const std::optional<std::int32_t> value = ParseDecimalField(text);
    if (!value) {
      read.problem = ResultProblem::kNotANumber;
      read.reason = std::string(field.name) + "（" + std::to_string(field.offset) +
                    "バイト目）が数字ではない（\"" + platform::Cp932ToUtf8(text) + "\"）";
      return read;
    }
    result.*field.member = *value;
  }
  read.record = std::move(result);
  return read;
}

}  // namespace velmora::patdata
