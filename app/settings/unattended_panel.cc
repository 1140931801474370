#include "app/settings/unattended_panel.h"

#include "state/program_state.h"

namespace velmora::app {

DayLimitEntry ReadDayLimitText(std::string_view text) {
  if (text.empty()) return {DayLimitEntry::Problem::kWrong};
  for (char c : text) {
    if (c < '0' || c > '9') return {DayLimitEntry::Problem::kWrong};
  }
  const std::size_t first = text.find_first_not_of('0');
  if (first == std::string_view::npos) return {};
  const std::string_view digits = text.substr(first);
  if (digits.size() > static_cast<std::size_t>(kDayLimitDigits)) {
    return {DayLimitEntry::Problem::kTooLarge};
  }
  std::int32_t yen = 0;
  for (char c : digits) yen = yen * 10 + (c - '0');
  return {DayLimitEntry::Problem::kNone, yen};
}

int ResumeCountListIndex(std::int32_t count) {
  return count >= state::AutoResume::kFewest && count <= state::AutoResume::kMost
             ? count - state::AutoResume::kFewest
             : state::AutoResume::kDefaultCount - state::AutoResume::kFewest;
}

std::int32_t ResumeCountFromListIndex(int index) {
  const int count = index + state::AutoResume::kFewest;
  return count >= state::AutoResume::kFewest && count <= state::AutoResume::kMost
             ? count
             : state::AutoResume::kDefaultCount;
}

}  // namespace velmora::app
