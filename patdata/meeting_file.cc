#include "patdata/meeting_file.h"

#include <algorithm>
#include <string_view>

#include "patdata/course_codes.h"
#include "patdata/decimal_field.h"
#include "platform/text_codec.h"
#include "state/ticket.h"

namespace velmora::patdata {
namespace {

// A fixed-width text field, cut at its first NUL byte.
std::span<const std::uint8_t> TextField(std::span<const std::uint8_t> block, std::size_t offset,
                                        std::size_t width) {
  auto field = block.subspan(offset, width);
  auto nul = std::find(field.begin(), field.end(), std::uint8_t{0});
  return field.first(static_cast<std::size_t>(nul - field.begin()));
}

// Characters `first`..`first + count - 1` (1-based) of a field, as far as it reaches.
std::string Characters(std::span<const std::uint8_t> field, std::size_t first, std::size_t count) {
  if (field.size() < first) return {};
  return platform::Cp932ToUtf8(field.subspan(first - 1, std::min(count, field.size() - first + 1)));
}

struct NumberField {
  std::string_view label;
  std::size_t offset;
  std::size_t width;
};

constexpr NumberField kSecondAmount{"第二金額", 20, 6};
constexpr NumberField kBankBalance{"銀行残額", 26, 6};
constexpr NumberField kCourseCode{"競馬場コード", 59, 1};

}  // namespace

MeetingRead ReadMeetingFile(std::span<const std::uint8_t> bytes, bool with_amounts) {
  MeetingRead read;
  if (bytes.size() < kMeetingFileBlock) {
    read.problem = MeetingProblem::kShort;
    read.reason = "ファイルが" + std::to_string(kMeetingFileBlock) + "バイトに満たない（" +
                  std::to_string(bytes.size()) + "バイト）";
    return read;
  }
  const auto block = bytes.first(kMeetingFileBlock);

  MeetingRecord record;
  for (const NumberField* field : {&kSecondAmount, &kBankBalance, &kCourseCode}) {
    if (!with_amounts && field != &kCourseCode) continue;
    const auto text = TextField(block, field->offset, field->width);
    const auto value = ParseDecimalField(text);
    if (!value) {
      read.problem = MeetingProblem::kBadNumber;
      read.reason = std::string(field->label) + "（" + std::to_string(field->offset) +
                    "バイト目）が数字ではありません：\"" + platform::Cp932ToUtf8(text) + "\"";
      return read;
    }
    if (field == &kSecondAmount) record.second_amount = *value;
    if (field == &kBankBalance) record.bank_balance = *value;
    if (field == &kCourseCode) record.course_code = *value;
  }

  const auto date = TextField(block, 0, 8);
  const auto time = TextField(block, 8, 4);
  record.taken_year = Characters(date, 1, 4);
  record.taken_month = Characters(date, 5, 2);
  record.taken_day = Characters(date, 7, 2);
  record.taken_hour = Characters(time, 1, 2);
  record.taken_minute = Characters(time, 3, 2);

  const auto meeting = TextField(block, 60, 8);
  record.year = Characters(meeting, 1, 4);
  record.kai = Characters(meeting, 5, 2);
  record.nichi = Characters(meeting, 7, 2);

  // The per-race field counts only when its characters 23-24 are there, uncut by a NUL.
  const auto races = TextField(block, 69, 24);
  record.race_count = (races.size() == 24 && races[22] == '3' && races[23] == '1') ? 12 : 11;

  record.first_open_race = 0;
  for (int race = 1; race <= state::kMaxRaces; ++race) {
    if (block[573 + race - 1] == '1') {
      record.first_open_race = race;
      break;
    }
  }
  read.record = std::move(record);
  return read;
}

std::string TakenAtText(const MeetingRecord& record) {
  return record.taken_year + "年" + record.taken_month + "月" + record.taken_day + "日" +
         record.taken_hour + "時" + record.taken_minute + "分";
}

std::string BalanceText(const MeetingRecord& record) {
  return std::to_string(record.bank_balance) + "円(" + std::to_string(record.second_amount) + "円)";
}

std::string MeetingLineText(const MeetingRecord& record) {
  return std::string(CourseName(record.course_code)) + "競馬 " + record.year + "年 第" +
         record.kai + "回" + record.nichi + "日";
}

state::KaisaiSlot ToKaisaiSlot(const MeetingRecord& record) {
  state::KaisaiSlot slot;
  slot.course_name = std::string(CourseName(record.course_code));
  slot.kai = record.kai;
  slot.nichi = record.nichi;
  slot.race_count = record.race_count;
  slot.first_open_race = record.first_open_race;
  return slot;
}

}  // namespace velmora::patdata
