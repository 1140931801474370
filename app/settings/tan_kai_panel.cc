#include "app/settings/tan_kai_panel.h"

#include "app/settings/settings_file.h"
#include "resources/main_form_controls.h"
#include "state/ticket.h"

namespace velmora::app {
namespace {

constexpr std::string_view kNoHorse = "なし";

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The value of a text of digits, or 100 for any value above 99 (however long the text).
std::int32_t SmallNumber(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return 0;
  digits.remove_prefix(first);
  if (digits.size() > 2) return 100;
  std::int32_t value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

bool CheckNumEditZero(std::string_view text) {
  return text.size() < 3 || !AllDigits(text) || !text.ends_with("00");
}

std::optional<std::int32_t> StakeForKeypads(std::string_view text) {
  const std::size_t first = text.find_first_not_of('0');
  if (first == std::string_view::npos) return 0;
  const std::string_view digits = text.substr(first);
  // More digits than the largest stake has cannot be keyed, nor held in 32 bits.
  if (digits.size() > 5) return std::nullopt;
  std::int32_t stake = 0;
  for (char c : digits) stake = stake * 10 + (c - '0');
  if (stake > state::kLargestStake) return std::nullopt;
  return stake;
}

bool CheckNumEditData(std::string_view text) {
  if (text.empty()) return true;
  if (text == kNoHorse) return false;
  if (!AllDigits(text)) return true;
  const std::int32_t horse = SmallNumber(text);
  return horse < 1 || horse > 18;
}

std::int32_t HorseFromListText(std::string_view text) {
  return text == kNoHorse ? 0 : SmallNumber(text);
}

std::string ListText(const ui::Control& list) {
  const int index = list.selected_index();
  return index >= 0 && index < static_cast<int>(list.items().size())
             ? list.items()[static_cast<std::size_t>(index)]
             : std::string();
}

int HorseListIndex(std::int32_t race_horse) {
  return race_horse >= 0 && race_horse <= 18 ? race_horse : -1;
}

int RankListIndex(std::int32_t popularity_rank) {
  return popularity_rank >= 0 && popularity_rank <= 17 ? popularity_rank : -1;
}

int MinOddsListIndex(std::int32_t min_odds) {
  for (int index = 0; index < 12; ++index) {
    if (MinOddsForIndex(index) == min_odds) return index;
  }
  return settings_defaults::kMinOddsIndex;
}

int LeadMinutesListIndex(std::int32_t minutes) {
  return minutes >= 3 && minutes <= 9 ? minutes - 3 : -1;
}

void ApplyBuyMethodEnabling(ui::Form& main) {
  const bool designated = main[controls::kKaiPtnBut1].checked();
  for (int race = 1; race <= state::kMaxRaces; ++race)
    main[controls::TanKaiBox(race)].SetEnabled(designated);
  main[controls::kUmaRankBox1].SetEnabled(main[controls::kKaiPtnBut2].checked());
}

}  // namespace velmora::app
