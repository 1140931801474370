#include "sequencer/course_choice.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "patdata/course_codes.h"
#include "patdata/decimal_field.h"

namespace velmora::sequencer {
namespace {

constexpr std::string_view kWestern[] = {"中京", "京都", "阪神", "小倉"};
constexpr std::string_view kEastern[] = {"札幌", "函館", "福島", "新潟", "東京", "中山"};

std::int32_t SlotNumber(const std::string& text, int slot, std::string_view field) {
  if (auto value = patdata::ParseDecimalField(text)) return *value;
  throw std::runtime_error("開催情報（" + std::to_string(slot + 1) + "件目）の" +
                           std::string(field) + "が数字ではありません：\"" + text + "\"");
}

}  // namespace

std::span<const std::string_view> RegionCourses(Region region) {
  if (region == Region::kWestern) return kWestern;
  return kEastern;
}

std::optional<state::ChosenMeeting> ChooseMeeting(const std::array<state::KaisaiSlot, 3>& table,
                                                  Region region) {
  const auto names = RegionCourses(region);
  for (int slot = 0; slot < static_cast<int>(table.size()); ++slot) {
    const state::KaisaiSlot& entry = table[slot];
    if (std::find(names.begin(), names.end(), entry.course_name) == names.end()) continue;
    state::ChosenMeeting chosen;
    chosen.keibajou_code = patdata::CourseCodeOf(entry.course_name).value_or(0);
    chosen.kaisai_slot = slot;
    chosen.kaisai_kai = SlotNumber(entry.kai, slot, "開催回");
    chosen.kaisai_nichi = SlotNumber(entry.nichi, slot, "開催日");
    chosen.race_count = entry.race_count;
    chosen.first_open_race = entry.first_open_race;
    return chosen;
  }
  return std::nullopt;
}

}  // namespace velmora::sequencer
