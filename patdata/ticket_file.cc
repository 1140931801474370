#include "patdata/ticket_file.h"

#include <cstdio>
#include <string_view>

#include "patdata/course_codes.h"
#include "patdata/decimal_field.h"
#include "patdata/text_field.h"
#include "platform/text_codec.h"
#include "state/ticket.h"

namespace velmora::patdata {
namespace {

struct NumberField {
  std::size_t offset, width;
  const char* name;  // for the reason
  std::int32_t TicketRecord::*member;
  bool pair_only = false;  // read only for the bet types that name two numbers
};
// In this order: the bet type is known before the fields that depend on it.
constexpr NumberField kNumberFields[] = {
    {27, 1, "競馬場コード", &TicketRecord::course_code},
    {28, 2, "レース番号", &TicketRecord::race},
    {30, 1, "式別", &TicketRecord::bet_type},
    {31, 2, "組番の1番目", &TicketRecord::first_number, true},
    {33, 2, "馬番", &TicketRecord::horse},
    {35, 4, "金額", &TicketRecord::units},
    {978, 6, "合計", &TicketRecord::total},
};

// printf of one number, as the panel's labels are written.
std::string Formatted(const char* format, std::int32_t value) {
  char text[32];
  std::snprintf(text, sizeof text, format, static_cast<int>(value));
  return text;
}

std::string Trimmed(std::string_view text) { return std::string(TrimControls(text)); }

}  // namespace

TicketRead ReadTicketFile(std::span<const std::uint8_t> bytes) {
  TicketRead read;
  if (bytes.size() < kTicketFileBlock) {
    read.problem = TicketProblem::kShort;
    read.reason = "ファイルが" + std::to_string(kTicketFileBlock) + "バイトに満たない（" +
                  std::to_string(bytes.size()) + "バイト）";
    return read;
  }
  const auto block = bytes.first(kTicketFileBlock);

  TicketRecord ticket;
  ticket.year = TextField(block, 0, 4);
  ticket.month = TextField(block, 4, 2);
  ticket.day = TextField(block, 6, 2);
  for (const NumberField& field : kNumberFields) {
    // A win or place ticket has no pair: whatever PAT leaves there is not read.
    if (field.pair_only && !IsPairCode(ticket.bet_type)) continue;
    const std::string text = TextField(block, field.offset, field.width);
    const std::optional<std::int32_t> value = ParseDecimalField(text);
    if (!value) {
      read.problem = TicketProblem::kNotANumber;
      read.reason = std::string(field.name) + "（" + std::to_string(field.offset) +
                    "バイト目）が数字ではない（\"" + platform::Cp932ToUtf8(text) + "\"）";
      return read;
    }
    ticket.*field.member = *value;
  }
  read.record = std::move(ticket);
  return read;
}

bool IsPairCode(std::int32_t bet_type) {
  const std::optional<state::BetType> type = state::BetTypeOfCode(bet_type);
  return type && state::IsPairBet(*type);
}

TicketFace FaceOf(const TicketRecord& ticket) {
  TicketFace face;
  face.date = platform::Cp932ToUtf8(ticket.year) + "年" + platform::Cp932ToUtf8(ticket.month) +
              "月" + platform::Cp932ToUtf8(ticket.day) + "日";
  face.course = CourseName(ticket.course_code);
  face.race = Trimmed(Formatted("%2d", ticket.race));
  face.kind =
      state::BetTypeFace(state::BetTypeOfCode(ticket.bet_type).value_or(state::BetType::kWin));
  face.pair = IsPairCode(ticket.bet_type);
  if (face.pair) {
    face.first = Trimmed(Formatted("%2d", ticket.first_number));
    face.second = Trimmed(Formatted("%2d", ticket.horse));
  } else {
    face.first = Trimmed(Formatted("%2d", ticket.horse));
  }
  face.amount = Formatted("%4d", ticket.units) + "00円";
  face.count = Formatted("%6d", ticket.total) + "0枚";
  face.total = Formatted("%6d", ticket.total) + "00円";
  return face;
}

}  // namespace velmora::patdata
