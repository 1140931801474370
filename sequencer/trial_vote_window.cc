#include "sequencer/trial_vote_window.h"

#include <string_view>

namespace velmora::sequencer {
namespace {

using namespace vote_caption;

std::string In(std::string_view class_name, std::string_view caption, std::string_view frame) {
  std::string text(class_name);
  if (!caption.empty()) text += "「" + std::string(caption) + "」";
  return text + "（枠「" + std::string(frame) + "」の中）";
}

}  // namespace

TrialVoteWindow::Found TrialVoteWindow::Look(WindowHandle vote_window, state::BetType bet_type) {
  Found found;
  found.controls = keying_.Controls(vote_window, bet_type);
  found.vote_button = keying_.HasVoteButton(vote_window);
  const VoteControls& c = found.controls;
  auto look = [&found](std::string what, WindowHandle handle) {
    found.looks.push_back({std::move(what), handle != platform::kNoWindow});
  };
  look(In(pat_class::kComboBox, "", kCourseFrame), c.course_box);
  look(In(pat_class::kComboBox, "", kRaceFrame), c.race_box);
  look(In(pat_class::kOptionButton, bet_type == state::BetType::kWin ? kWin : kPlace, kTypeFrame),
       c.bet_type);
  look(In(pat_class::kOptionButton, kOrdinary, kHorseFrame), c.ordinary);
  look(In(pat_class::kGrid, "", kHorseFrame), c.grid);
  look(In(pat_class::kCommandButton, kUnitsClear, kUnitsFrame), c.units_clear);
  for (std::size_t digit = 0; digit < c.units_digits.size(); ++digit) {
    look(In(pat_class::kCommandButton, kUnitDigits[digit], kUnitsFrame), c.units_digits[digit]);
  }
  look(In(pat_class::kCommandButton, kUnitsOk, kUnitsFrame), c.units_ok);
  found.looks.push_back({std::string(pat_class::kCommandButton) + "「" + std::string(kVoteButton) +
                             "」（最初の枠の中。投票のボタンなので、あるかを見るだけで押しません）",
                         found.vote_button});
  return found;
}

void TrialVoteWindow::KeyAndClear(const VoteControls& controls, const VoteKeys& keys) {
  keying_.KeyTicket(controls, keys, [] {});
  keying_.ClearUnits(controls);
}

}  // namespace velmora::sequencer
