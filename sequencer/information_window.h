#pragma once
// PAT's information window "パドック" as the race-card, odds and result steps work it:
// its racecourse box, its kind-of-data option, its grid (rows are kinds of information,
// columns are races) and its "通信" button; and the wait for the communication it starts,
// answering PAT's message boxes meanwhile.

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

// Whether the step waiting for a communication may look at PAT's files yet.
enum class CommunicationState {
  kRunning,  // still running (its message boxes answered): wait
  kEnded,    // the window has gone: LastPatWindow is cleared, the files may be read
};

class InformationWindow {
 public:
  explicit InformationWindow(PatWindow& pat) : pat_(pat) {}

  // The controls of `window` (the information window).
  InformationControls Controls(WindowHandle window);

  // The racecourse box at the meeting of `slot` (0-2): focus (sent or posted), then four
  // Ups to its first entry and one Down per entry below it, each key sent with 100 ms
  // after it.
  void SelectMeeting(WindowHandle course_box, bool post_focus, std::int32_t slot);
  // Focuses the grid and puts its cursor in the first row and first column: posted
  // focus, 100 ms, four Ups and eleven Lefts without waits, 100 ms.
  void HomeGrid(WindowHandle grid);
  // Posted key `key` to the grid, then 100 ms.
  void GridKey(WindowHandle grid, std::uintptr_t key);
  // Presses "通信": posted focus, 100 ms, sent click.
  void Communicate(WindowHandle button);
  // Confirms the communication window that "通信" opened: taken (1000 ms), its "ＯＫ"
  // pressed (posted focus, 100 ms, sent click), and kept as LastPatWindow. False while
  // the window or its button is not there.
  bool ConfirmCommunication();

  // The wait for the communication that the last step confirmed ("通信" is
  // LastPatWindow while it runs): moves it off-screen and answers up to two "ﾒｯｾｰｼﾞ"
  // boxes; once it has gone, answers an "ｴﾗｰﾒｯｾｰｼﾞ" box left behind.
  CommunicationState AwaitCommunication();

  // Orders the download again by pressing only "通信" (the course, the kind and the grid
  // marks stay as they were keyed): LastPatWindow cleared, the window taken (1000 ms).
  // False when the window or its button is not there.
  bool OrderAgain();

 private:
  PatWindow& pat_;
};

}  // namespace velmora::sequencer
