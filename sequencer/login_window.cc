#include "sequencer/login_window.h"

#include "patdata/course_codes.h"

namespace velmora::sequencer {

using platform::kNoWindow;

bool LoginControls::Complete() const {
  return number_box != kNoWindow && pin_box != kNoWindow && ok != kNoWindow;
}

LoginControls LoginWindows::Controls(WindowHandle login) {
  LoginControls controls;
  const WindowHandle f1 = pat_.Child(login, pat_class::kFrame);
  const WindowHandle f3 = pat_.Child(pat_.Child(f1, pat_class::kFrame), pat_class::kFrame);
  controls.number_box = pat_.Child(f3, pat_class::kTextBox);
  controls.pin_box = pat_.NextChild(f3, controls.number_box, pat_class::kTextBox);
  controls.ok = pat_.Child(f1, pat_class::kCommandButton, login_caption::kOk);
  return controls;
}

WindowHandle LoginWindows::QuestionButton(WindowHandle question, bool fetch) {
  const WindowHandle picture = pat_.Child(question, pat_class::kPictureBox);
  return pat_.Child(picture, pat_class::kCommandButton,
                    fetch ? login_caption::kFetch : login_caption::kDoNotFetch);
}

bool LoginWindows::PressQuestionButton(WindowHandle button) {
  if (!pat_.SendFocus(button)) return false;
  pat_.Wait(500);
  return pat_.PostClick(button);
}

WindowHandle LoginWindows::CommunicationOk(WindowHandle communication) {
  return pat_.Child(communication, pat_class::kCommandButton, login_caption::kOk);
}

bool LoginWindows::ConfirmCommunication(WindowHandle ok) {
  if (!pat_.SendFocus(ok)) return false;
  pat_.Wait(500);
  return pat_.PostKey(ok, platform::kVkReturn, 0);
}

WindowHandle LoginWindows::CourseButton(WindowHandle guide, std::int32_t course_code) {
  const WindowHandle frame = pat_.Child(guide, pat_class::kFrame, "");
  return pat_.Child(frame, pat_class::kCommandButton, patdata::CourseName(course_code));
}

}  // namespace velmora::sequencer
