#include "patdata/ticket_difference.h"

#include "patdata/course_codes.h"

namespace velmora::patdata {
namespace {

std::string CourseText(std::int32_t code) {
  const std::string_view name = CourseName(code);
  // Two unknown codes would both read "不明": then the code itself tells them apart.
  return name == CourseName(-1) ? std::to_string(code) : std::string(name);
}

// A code without a type of its own is named by its number.
std::string BetTypeText(std::int32_t code) {
  const std::optional<state::BetType> type = state::BetTypeOfCode(code);
  return type ? std::string(state::BetTypeWords(*type)) : std::to_string(code);
}

std::string UnitsText(std::int32_t units) {
  return state::YenText(std::int64_t{units} * state::kStakeUnitYen);
}

}  // namespace

std::string TicketDifference(const TicketRecord& read, const KeyedTicket& keyed) {
  std::string difference;
  auto note = [&difference](const char* field, const std::string& bought,
                            const std::string& recorded) {
    if (!difference.empty()) difference += "、";
    difference += std::string(field) + "（購入 " + bought + "／記録 " + recorded + "）";
  };
  if (read.course_code != keyed.course_code) {
    note("競馬場", CourseText(keyed.course_code), CourseText(read.course_code));
  }
  if (read.race != keyed.race) {
    note("レース", std::to_string(keyed.race), std::to_string(read.race));
  }
  if (read.bet_type != state::CodeOf(keyed.bet_type)) {
    note("式別", std::string(state::BetTypeWords(keyed.bet_type)), BetTypeText(read.bet_type));
  }
  if (read.horse != keyed.horse) {
    note("馬番", std::to_string(keyed.horse), std::to_string(read.horse));
  }
  if (read.units != keyed.units) note("金額", UnitsText(keyed.units), UnitsText(read.units));
  return difference;
}

}  // namespace velmora::patdata
