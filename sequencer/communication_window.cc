#include "sequencer/communication_window.h"

namespace velmora::sequencer {
namespace {

using platform::kNoWindow;

constexpr std::string_view kOk = "ＯＫ";  // full-width letters
constexpr int kKeyWaitMs = 100;

}  // namespace

bool CommunicationWindow::Confirm(int wait_ms, Click click, const std::function<void()>& pressing) {
  const WindowHandle communication =
      pat_.Take(pat_class::kForm, pat_caption::kCommunication, wait_ms);
  const WindowHandle ok = pat_.Child(communication, pat_class::kCommandButton, kOk);
  if (ok == kNoWindow) return false;
  pat_.PostFocus(ok);
  pat_.Wait(kKeyWaitMs);
  if (pressing) pressing();
  if (click == Click::kSent) {
    pat_.SendClick(ok);
  } else {
    pat_.PostClick(ok);
  }
  pat_.Took(communication);
  confirmed_ = communication;
  return true;
}

CommunicationState CommunicationWindow::Await(bool* error_answered) {
  const WindowHandle communication =
      pat_.FindEvenIfLast(pat_class::kForm, pat_caption::kCommunication);
  if (communication != kNoWindow) {
    // Another communication window is not the one confirmed: wait for it to go too.
    if (communication != confirmed_ && !pat_.IsLast(communication)) {
      return CommunicationState::kRunning;
    }
    pat_.MoveOffScreen(communication);
    const WindowHandle box = pat_.AnswerBox(pat_caption::kMessageBox);
    if (box != kNoWindow && pat_.IsLast(box)) {
      pat_.Wait(1000);
      // A second box may follow the first at once.
      const WindowHandle next = pat_.Find(pat_class::kAny, pat_caption::kMessageBox);
      if (next != kNoWindow) {
        pat_.MoveOffScreen(next);
        pat_.Foreground(next);
        pat_.NoteBox(next);
        const WindowHandle ok = pat_.Child(next, pat_class::kBoxButton, "OK");
        if (ok != kNoWindow) {
          pat_.PostFocus(ok);
          pat_.Wait(kKeyWaitMs);
          pat_.PostClick(ok);
          pat_.Took(next);
        }
      }
    }
    return CommunicationState::kRunning;
  }
  confirmed_ = kNoWindow;
  pat_.Took(kNoWindow);
  const WindowHandle error = pat_.AnswerBox(pat_caption::kErrorBox);
  if (error_answered) *error_answered = error != kNoWindow && pat_.IsLast(error);
  return CommunicationState::kEnded;
}

}  // namespace velmora::sequencer
