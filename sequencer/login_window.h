#pragma once
// PAT's windows from the log-in to the meeting guide as the log-in phase works them: the
// log-in window's boxes and button, the question whether to fetch the meeting data, its
// communication's "ＯＫ" and the meeting guide's racecourse buttons. This class knows their
// controls and the keys and waits that press them; the log-in phase keeps the decisions.

#include <cstdint>
#include <string_view>

#include "sequencer/pat_window.h"

namespace velmora::sequencer {

// Captions in the log-in windows, matched exactly.
namespace login_caption {
inline constexpr std::string_view kOk = "ＯＫ";  // full-width letters
inline constexpr std::string_view kFetch = "取得する";
inline constexpr std::string_view kDoNotFetch = "取得しない";
}  // namespace login_caption

// The controls of the log-in window; kNoWindow for one that is not there.
struct LoginControls {
  WindowHandle number_box = platform::kNoWindow;  // the first text box of F3
  WindowHandle pin_box = platform::kNoWindow;     // the next text box of F3
  WindowHandle ok = platform::kNoWindow;          // "ＯＫ" in F1
  bool Complete() const;
};

class LoginWindows {
 public:
  explicit LoginWindows(PatWindow& pat) : pat_(pat) {}

  // The log-in window's controls: F1 is its first frame, F3 the first frame of F1's first
  // frame; the boxes are F3's first two text boxes, the button F1's "ＯＫ".
  LoginControls Controls(WindowHandle login);
  // The question's button, "取得する" (`fetch`) or "取得しない", in its first picture box.
  WindowHandle QuestionButton(WindowHandle question, bool fetch);
  // Presses the question's button: sent focus, 500 ms, posted click. False when PAT did
  // not take the focus or the click.
  bool PressQuestionButton(WindowHandle button);
  // The "ＯＫ" of the meeting data's communication window.
  WindowHandle CommunicationOk(WindowHandle communication);
  // Confirms it: sent focus, 500 ms, a posted Enter with lParam 0. False when PAT did not
  // take the focus or the key.
  bool ConfirmCommunication(WindowHandle ok);
  // The meeting guide's button of racecourse `course_code`, in its frame without caption.
  WindowHandle CourseButton(WindowHandle guide, std::int32_t course_code);

 private:
  PatWindow& pat_;
};

}  // namespace velmora::sequencer
