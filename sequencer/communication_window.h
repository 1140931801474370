#pragma once
// PAT's communication window "通信", which every download and every vote opens: its
// "ＯＫ" confirmed, and the wait until it has gone, answering PAT's message boxes
// meanwhile.

#include <functional>

#include "sequencer/pat_window.h"

namespace velmora::sequencer {

// Whether the step waiting for a communication may look at PAT's files yet.
enum class CommunicationState {
  kRunning,  // still running (its message boxes answered): wait
  kEnded,    // the window has gone: LastPatWindow is cleared, the files may be read
};

class CommunicationWindow {
 public:
  explicit CommunicationWindow(PatWindow& pat) : pat_(pat) {}

  // How "ＯＫ" is pressed: after a posted focus and 100 ms, the click sent (downloads) or
  // posted (votes).
  enum class Click { kSent, kPosted };
  // Confirms the communication window: taken (`wait_ms`), its "ＯＫ" pressed, kept as
  // LastPatWindow. False while the window or its button is not there. `pressing`, when
  // given, is called just before the click goes to PAT: from then on PAT may act on it.
  bool Confirm(int wait_ms, Click click, const std::function<void()>& pressing = {});

  // The wait for the communication confirmed last (or LastPatWindow): moves it
  // off-screen and answers up to two "ﾒｯｾｰｼﾞ" boxes a tick, for as long as it runs, however
  // many PAT shows; once it has gone, answers an "ｴﾗｰﾒｯｾｰｼﾞ" box left behind.
  // `error_answered`, when given, is set when that error box was answered.
  CommunicationState Await(bool* error_answered = nullptr);

 private:
  PatWindow& pat_;
  // The communication window Confirm pressed "ＯＫ" on. LastPatWindow moves on to each box
  // answered, so it cannot tell this communication from another one after the first box.
  WindowHandle confirmed_ = platform::kNoWindow;
};

}  // namespace velmora::sequencer
