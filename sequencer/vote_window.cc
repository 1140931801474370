#include "sequencer/vote_window.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora::sequencer {
namespace {

using platform::kNoWindow;

using namespace vote_caption;

inline constexpr std::string_view kAmountFrame = "金額";
inline constexpr std::string_view kAmountClear = "C";
inline constexpr std::array<std::string_view, 10> kAmountDigits = {"0", "1", "2", "3", "4",
                                                                   "5", "6", "7", "8", "9"};
inline constexpr std::string_view kYen = "円";
inline constexpr std::string_view kConfirm = "通常投票";
inline constexpr std::string_view kClose = "閉じる";

constexpr int kKeyWaitMs = 100;
constexpr int kUnitDigitCount = 3;    // the units keypad takes three digits
constexpr int kAmountDigitCount = 5;  // the amount keypad five
constexpr int kHorsesPerRow = 9;      // the horse grid: 1-9 above, 10-18 below

// "投  票" in the first frame of the vote window.
WindowHandle VoteButton(PatWindow& pat, WindowHandle vote_window) {
  return pat.Child(pat.Child(vote_window, pat_class::kFrame), pat_class::kCommandButton,
                   kVoteButton);
}

// The option of the frame "式別" that keys `bet_type`; none for a type the vote window
// offers no option for, which leaves the controls incomplete.
std::optional<std::string_view> BetTypeOption(state::BetType bet_type) {
  switch (bet_type) {
    case state::BetType::kWin:
      return kWin;
    case state::BetType::kPlace:
      return kPlace;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::string Digits(std::int32_t value, int count) {
  std::string digits(static_cast<std::size_t>(count), '0');
  for (int i = count - 1; i >= 0 && value > 0; --i, value /= 10) {
    digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
  }
  return digits;
}

bool VoteControls::Complete() const {
  for (WindowHandle control :
       {course_box, race_box, bet_type, ordinary, grid, units_clear, units_ok}) {
    if (control == kNoWindow) return false;
  }
  for (WindowHandle digit : units_digits) {
    if (digit == kNoWindow) return false;
  }
  return true;
}

VoteControls VoteKeying::Controls(WindowHandle window, state::BetType bet_type) {
  VoteControls controls;
  const WindowHandle f1 = pat_.Child(window, pat_class::kFrame);
  const WindowHandle f2 = pat_.NextChild(window, f1, pat_class::kFrame);
  controls.course_box =
      pat_.Child(pat_.Child(f2, pat_class::kFrame, kCourseFrame), pat_class::kComboBox);
  controls.race_box =
      pat_.Child(pat_.Child(f2, pat_class::kFrame, kRaceFrame), pat_class::kComboBox);
  const std::optional<std::string_view> option = BetTypeOption(bet_type);
  controls.bet_type = option ? pat_.Child(pat_.Child(f2, pat_class::kFrame, kTypeFrame),
                                          pat_class::kOptionButton, *option)
                             : kNoWindow;
  const WindowHandle horse_frame = pat_.Child(f2, pat_class::kFrame, kHorseFrame);
  controls.ordinary = pat_.Child(horse_frame, pat_class::kOptionButton, kOrdinary);
  controls.grid = pat_.Child(horse_frame, pat_class::kGrid);
  const WindowHandle keypad = pat_.Child(f2, pat_class::kFrame, kUnitsFrame);
  controls.units_clear = pat_.Child(keypad, pat_class::kCommandButton, kUnitsClear);
  controls.units_ok = pat_.Child(keypad, pat_class::kCommandButton, kUnitsOk);
  for (std::size_t d = 0; d < controls.units_digits.size(); ++d) {
    controls.units_digits[d] = pat_.Child(keypad, pat_class::kCommandButton, kUnitDigits[d]);
  }
  return controls;
}

void VoteKeying::KeyCourseRaceAndHorse(const VoteControls& controls, const VoteKeys& keys) {
  // Racecourse: to the first entry, then down to the meeting's slot.
  for (int i = 0; i < 4; ++i) {
    pat_.SendKey(controls.course_box, platform::kVkUp);
    pat_.Wait(kKeyWaitMs);
  }
  for (std::int32_t i = 0; i < keys.meeting_slot; ++i) {
    pat_.SendKey(controls.course_box, platform::kVkDown);
    pat_.Wait(kKeyWaitMs);
  }
  // Race: to the first open race, then down to the race at hand.
  for (int i = 0; i < 11; ++i) {
    pat_.SendKey(controls.race_box, platform::kVkUp);
    pat_.Wait(kKeyWaitMs);
  }
  for (std::int32_t i = keys.first_open_race; i < keys.race; ++i) {
    pat_.SendKey(controls.race_box, platform::kVkDown);
    pat_.Wait(kKeyWaitMs);
  }
  pat_.SendClick(controls.bet_type);
  // Horse: the grid's cursor to horse 1, then to the horse's row and column, and marked.
  pat_.SendClick(controls.ordinary);
  pat_.PostFocus(controls.grid);
  pat_.Wait(kKeyWaitMs);
  pat_.PostKey(controls.grid, platform::kVkUp);
  for (int i = 0; i < 8; ++i) pat_.PostKey(controls.grid, platform::kVkLeft);
  pat_.Wait(kKeyWaitMs);
  std::int32_t column = keys.horse;
  if (column > kHorsesPerRow) {
    pat_.PostKey(controls.grid, platform::kVkDown);
    pat_.Wait(kKeyWaitMs);
    column -= kHorsesPerRow;
  }
  for (std::int32_t i = 1; i < column; ++i) {
    pat_.PostKey(controls.grid, platform::kVkRight);
    pat_.Wait(kKeyWaitMs);
  }
  pat_.PostKey(controls.grid, platform::kVkReturn);
  pat_.Wait(kKeyWaitMs);
  ClearUnits(controls);
}

void VoteKeying::KeyUnits(const VoteControls& controls, std::int32_t units) {
  for (char digit : Digits(units, kUnitDigitCount)) {
    pat_.SendClick(controls.units_digits[static_cast<std::size_t>(digit - '0')]);
    pat_.Wait(kKeyWaitMs);
  }
  pat_.SendClick(controls.units_ok);
  pat_.Wait(kKeyWaitMs);
}

void VoteKeying::ClearUnits(const VoteControls& controls) {
  pat_.SendClick(controls.units_clear);
  pat_.Wait(kKeyWaitMs);
}

bool VoteKeying::HasVoteButton(WindowHandle vote_window) {
  return VoteButton(pat_, vote_window) != kNoWindow;
}

bool VoteWindow::PressVote(WindowHandle vote_window) {
  const WindowHandle button = VoteButton(pat_, vote_window);
  if (button == kNoWindow) return false;
  pat_.PostFocus(button);
  pat_.Wait(kKeyWaitMs);
  pat_.SendClick(button);
  return true;
}

bool VoteWindow::ReenterAmount(WindowHandle confirm, std::int32_t stake_yen) {
  const WindowHandle keypad =
      pat_.Child(pat_.Child(confirm, pat_class::kFrame, ""), pat_class::kFrame, kAmountFrame);
  auto key = [&](std::string_view caption) {
    if (const WindowHandle button = pat_.Child(keypad, pat_class::kCommandButton, caption)) {
      pat_.SendClick(button);
    }
  };
  key(kAmountClear);
  pat_.Wait(kKeyWaitMs);
  for (char digit : Digits(stake_yen, kAmountDigitCount)) {
    key(kAmountDigits[static_cast<std::size_t>(digit - '0')]);
    pat_.Wait(kKeyWaitMs);
  }
  key(kYen);
  pat_.Wait(500);
  const WindowHandle button = pat_.Child(confirm, pat_class::kCommandButton, kConfirm);
  if (button == kNoWindow) return false;
  pat_.SendFocus(button);
  pat_.Wait(kKeyWaitMs);
  pat_.PostKey(button, platform::kVkReturn, 0);
  return true;
}

bool VoteWindow::Close(WindowHandle result) {
  const WindowHandle close = pat_.Child(result, pat_class::kCommandButton, kClose);
  if (close == kNoWindow) return false;
  pat_.SendFocus(close);
  pat_.Wait(kKeyWaitMs);
  pat_.PostClick(close);
  return true;
}

}  // namespace velmora::sequencer
