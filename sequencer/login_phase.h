#pragma once
// Steps 0-6 of a run: log in to PAT, have it fetch the day's meeting data, show the
// meetings and the balance for confirmation, choose the racecourse by region, and open
// PAT's information window from its main menu.

#include <string_view>

#include "sequencer/course_choice.h"
#include "sequencer/pat_window.h"
#include "sequencer/sequencer.h"

namespace velmora::sequencer {

inline constexpr std::string_view kMeetingDataNotFetched = "開催情報データが獲得できませんでした。";
inline constexpr std::string_view kBalanceTooLow =
    "最低金額6000円が必要です。PAT口座に振込んでください。";
// A run needs at least this balance in the PAT account, in yen.
inline constexpr int kMinimumBalance = 6000;

class LoginPhase {
 public:
  explicit LoginPhase(Sequencer& sequencer);
  LoginPhase(const LoginPhase&) = delete;
  LoginPhase& operator=(const LoginPhase&) = delete;

  // Gives the sequencer the handlers of steps 0-6 and ButInfoOK its click.
  void Register();

  int Mtrix_InputIDPW();  // 0: paste the subscriber number and PIN, press "ＯＫ"
  int Mtrix_Data1Get();   // 1: answer whether to fetch the meeting data
  int Mtrix_Data2Get();   // 2: confirm the communication
  int Mtrix_InfoPView();  // 3: the meeting guide (show the panel) or PAT's error box
  int Mtrix_InfoPWait();  // 4: let the user read the panel, then check the balance
  int Mtrix_Data3Get();   // 5: choose the racecourse in the meeting guide
  int Mtrix_MainMenu();   // 6: open the information window

  // The confirmation button of the meeting panel: the same choice as the end of step 4,
  // made at once.
  void ButInfoOKClick();

 private:
  // Hides the panel; goes on to step 5 with enough balance, else ends the run.
  void DecideOnBalance();
  bool NoDownload();      // CheckNoneGetData1
  Region ChosenRegion();  // CheckKaisaiBox1

  Sequencer& sequencer_;
  Context& context_;
  PatWindow pat_;
};

}  // namespace velmora::sequencer
