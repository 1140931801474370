#pragma once
// PAT's information window "パドック" as the race-card, odds and result steps work it:
// its racecourse box, its kind-of-data option, its grid (rows are kinds of information,
// columns are races) and its "通信" button.

#include <cstdint>

#include "sequencer/pat_window.h"
#include "sequencer/sequencer.h"

namespace velmora::sequencer {

namespace pat_caption {
inline constexpr std::string_view kCourseFrame = "場名";
inline constexpr std::string_view kKindFrame = "情報";
inline constexpr std::string_view kFetchOption = "情報取得";
inline constexpr std::string_view kCommunicate = "通信";
}  // namespace pat_caption

// The controls of the information window; kNoWindow for one that is not there.
struct InformationControls {
  WindowHandle outer = platform::kNoWindow;         // the first frame, O
  WindowHandle course_box = platform::kNoWindow;    // the combo box of the frame "場名"
  WindowHandle fetch_option = platform::kNoWindow;  // "情報取得" in the frame "情報"
  WindowHandle grid = platform::kNoWindow;          // the grid of O's seventh frame
  WindowHandle communicate = platform::kNoWindow;   // the button "通信" in O
};

class InformationWindow {
 public:
  explicit InformationWindow(PatWindow& pat) : pat_(pat) {}

  // The controls of `window` (the information window).
  InformationControls Controls(WindowHandle window);

  // The racecourse box at the meeting of `slot` (0-2): focus (sent or posted), then `ups`
  // Ups to its first entry and one Down per entry below it, each key sent with 100 ms
  // after it.
  void SelectMeeting(WindowHandle course_box, bool post_focus, int ups, std::int32_t slot);
  // Focuses the grid and puts its cursor in the first row and first column: posted
  // focus, 100 ms, four Ups and eleven Lefts without waits, 100 ms.
  void HomeGrid(WindowHandle grid);
  // Posted key `key` to the grid, then 100 ms.
  void GridKey(WindowHandle grid, std::uintptr_t key);
  // What every order begins with: the controls of `window`, the racecourse box at the
  // meeting of `slot` (SelectMeeting), "情報取得" clicked (sent), and the grid homed
  // (HomeGrid). Nothing is keyed into a control that is missing; the caller gives up on a
  // missing grid.
  InformationControls BeginOrder(WindowHandle window, bool post_focus, int ups, std::int32_t slot);
  // Orders the race cards of races 1..`race_count` in `window`: BeginOrder (sent focus,
  // four Ups, the meeting of `slot`), then two Downs to the third row, which orders the
  // cards, and Enter and Right in the column of every race, then "通信". Nothing more is
  // keyed once the grid or "通信" is missing: the controls say which.
  InformationControls OrderRaceCards(WindowHandle window, std::int32_t slot,
                                     std::int32_t race_count);
  // Orders race `race`'s odds and card in `window`: BeginOrder (posted focus, four Ups,
  // the meeting of `slot`), Rights to the race's column, Enter, Down, Enter, Down, Enter
  // on the first three rows, then "通信". As OrderRaceCards, nothing more once a control
  // is missing.
  InformationControls OrderOdds(WindowHandle window, std::int32_t slot, std::int32_t race);
  // Presses "通信": posted focus, 100 ms, sent click.
  void Communicate(WindowHandle button);

  // Orders the download again by pressing only "通信" (the course, the kind and the grid
  // marks stay as they were keyed): LastPatWindow cleared, the window taken (1000 ms).
  // False when the window or its button is not there.
  bool OrderAgain();

 private:
  PatWindow& pat_;
};

}  // namespace velmora::sequencer
