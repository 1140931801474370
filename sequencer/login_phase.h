#pragma once
// Steps 0-6 of a run: log in to PAT, have it fetch the day's meeting data, show the
// meetings and the balance for confirmation, choose the racecourse by region, and open
// PAT's information window from its main menu.

#include <optional>
#include <string_view>
#include <vector>

#include "sequencer/course_choice.h"
#include "sequencer/login_window.h"
#include "sequencer/pat_window.h"
#include "sequencer/sequencer.h"
#include "sequencer/step.h"

namespace velmora::sequencer {

// A run needs at least this balance in the PAT account, in yen.
inline constexpr int kMinimumBalance = 6000;

class LoginPhase : public Phase {
 public:
  explicit LoginPhase(Sequencer& sequencer);
  LoginPhase(const LoginPhase&) = delete;
  LoginPhase& operator=(const LoginPhase&) = delete;

  // Steps 0-6.
  std::vector<Step> Steps() override;

  StepResult Mtrix_InputIDPW();  // 0: paste the subscriber number and PIN, press "ＯＫ"
  StepResult Mtrix_Data1Get();   // 1: answer whether to fetch the meeting data
  StepResult Mtrix_Data2Get();   // 2: confirm the communication
  StepResult Mtrix_InfoPView();  // 3: the meeting guide (show the panel) or PAT's error box
  StepResult Mtrix_InfoPWait();  // 4: let the user read the panel, then check the balance
  StepResult Mtrix_Data3Get();   // 5: choose the racecourse in the meeting guide
  StepResult Mtrix_MainMenu();   // 6: open the information window

  // The confirmation button of the meeting panel: the same choice as the end of step 4,
  // made at once.
  void ButInfoOKClick();

 private:
  // How far the log-in window was typed into. Whatever reached its boxes stays there,
  // so a window is never pasted into twice.
  enum class Typing {
    kPartly,     // a paste went (or may still arrive) but not both
    kTyped,      // the number and the PIN are in, the button not yet pressed
    kSubmitted,  // the button was pressed
  };
  struct TypedWindow {
    WindowHandle window = platform::kNoWindow;
    Typing typing = Typing::kPartly;
    int run = 0;  // the run that typed it
  };

  // Pastes the number and the PIN into the boxes of `login`; NotYet when nothing went
  // (the clipboard was busy), EndRun when only part of it may have arrived.
  StepResult TypeIn(WindowHandle login, WindowHandle number_box, WindowHandle pin_box);
  // PAT's error box answering this run's log-in: answered and read, and the run ends with
  // PAT's words. nullopt: no box.
  std::optional<StepResult> AnswerRefusal();
  // Hides the panel; goes on to step 5 with enough balance, else ends the run.
  StepResult DecideOnBalance();
  bool NoDownload();      // CheckNoneGetData1
  Region ChosenRegion();  // CheckKaisaiBox1

  Sequencer& sequencer_;
  Context& context_;
  PatWindow pat_;
  LoginWindows windows_;
  TypedWindow typed_;
};

}  // namespace velmora::sequencer
