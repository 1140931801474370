#include "sequencer/information_window.h"

namespace velmora::sequencer {
namespace {

using platform::kNoWindow;

constexpr int kKeyWaitMs = 100;
constexpr int kGridFrame = 7;  // the grid sits in O's seventh frame
constexpr int kHomeUps = 4;
constexpr int kHomeLefts = 11;
constexpr int kCourseUps = 4;  // the racecourse box at its first entry (three meetings at most)

}  // namespace

InformationControls InformationWindow::Controls(WindowHandle window) {
  InformationControls controls;
  controls.outer = pat_.Child(window, pat_class::kFrame);
  const WindowHandle o = controls.outer;
  controls.course_box =
      pat_.Child(pat_.Child(o, pat_class::kFrame, pat_caption::kCourseFrame), pat_class::kComboBox);
  controls.fetch_option = pat_.Child(pat_.Child(o, pat_class::kFrame, pat_caption::kKindFrame),
                                     pat_class::kOptionButton, pat_caption::kFetchOption);
  controls.grid = pat_.Child(pat_.NthChild(o, pat_class::kFrame, kGridFrame), pat_class::kGrid);
  controls.communicate = pat_.Child(o, pat_class::kCommandButton, pat_caption::kCommunicate);
  return controls;
}

void InformationWindow::SelectMeeting(WindowHandle course_box, bool post_focus, int ups,
                                      std::int32_t slot) {
  if (post_focus) {
    pat_.PostFocus(course_box);
  } else {
    pat_.SendFocus(course_box);
  }
  pat_.Wait(kKeyWaitMs);
  for (int i = 0; i < ups; ++i) {
    pat_.SendKey(course_box, platform::kVkUp);
    pat_.Wait(kKeyWaitMs);
  }
  for (std::int32_t i = 0; i < slot; ++i) {
    pat_.SendKey(course_box, platform::kVkDown);
    pat_.Wait(kKeyWaitMs);
  }
}

void InformationWindow::HomeGrid(WindowHandle grid) {
  pat_.PostFocus(grid);
  pat_.Wait(kKeyWaitMs);
  for (int i = 0; i < kHomeUps; ++i) pat_.PostKey(grid, platform::kVkUp);
  for (int i = 0; i < kHomeLefts; ++i) pat_.PostKey(grid, platform::kVkLeft);
  pat_.Wait(kKeyWaitMs);
}

InformationControls InformationWindow::BeginOrder(WindowHandle window, bool post_focus, int ups,
                                                  std::int32_t slot) {
  const InformationControls controls = Controls(window);
  if (controls.course_box != kNoWindow) SelectMeeting(controls.course_box, post_focus, ups, slot);
  if (controls.fetch_option != kNoWindow) pat_.SendClick(controls.fetch_option);
  if (controls.grid != kNoWindow) HomeGrid(controls.grid);
  return controls;
}

void InformationWindow::GridKey(WindowHandle grid, std::uintptr_t key) {
  pat_.PostKey(grid, key);
  pat_.Wait(kKeyWaitMs);
}

InformationControls InformationWindow::OrderRaceCards(WindowHandle window, std::int32_t slot,
                                                      std::int32_t race_count) {
  const InformationControls controls = BeginOrder(window, /*post_focus=*/false, kCourseUps, slot);
  if (controls.grid == kNoWindow) return controls;
  GridKey(controls.grid, platform::kVkDown);
  GridKey(controls.grid, platform::kVkDown);
  for (std::int32_t race = 1; race <= race_count; ++race) {
    GridKey(controls.grid, platform::kVkReturn);
    GridKey(controls.grid, platform::kVkRight);
  }
  if (controls.communicate != kNoWindow) Communicate(controls.communicate);
  return controls;
}

InformationControls InformationWindow::OrderOdds(WindowHandle window, std::int32_t slot,
                                                 std::int32_t race) {
  const InformationControls controls = BeginOrder(window, /*post_focus=*/true, kCourseUps, slot);
  if (controls.grid == kNoWindow) return controls;
  for (std::int32_t column = 1; column < race; ++column) GridKey(controls.grid, platform::kVkRight);
  GridKey(controls.grid, platform::kVkReturn);
  GridKey(controls.grid, platform::kVkDown);
  GridKey(controls.grid, platform::kVkReturn);
  GridKey(controls.grid, platform::kVkDown);
  GridKey(controls.grid, platform::kVkReturn);
  if (controls.communicate != kNoWindow) Communicate(controls.communicate);
  return controls;
}

void InformationWindow::Communicate(WindowHandle button) {
  pat_.PostFocus(button);
  pat_.Wait(kKeyWaitMs);
  // Not repeated when PAT is slow to answer: the click may still arrive, and a second one
  // would start a second communication. The next step waits for its window instead.
  pat_.SendClick(button);
}

bool InformationWindow::OrderAgain() {
  pat_.Took(kNoWindow);
  const WindowHandle information = pat_.Take(pat_class::kForm, pat_caption::kInformation, 1000);
  const InformationControls controls = Controls(information);
  if (information == kNoWindow || controls.communicate == kNoWindow) return false;
  Communicate(controls.communicate);
  pat_.Took(information);
  return true;
}

}  // namespace velmora::sequencer
