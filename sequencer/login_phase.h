#pragma once
// Steps 0-6 of a run: log in to PAT, have it fetch the day's meeting data, show the
// meetings and the balance for confirmation, choose the racecourse by region, and open
// PAT's information window from its main menu.

#include <optional>
#include <string_view>
#include <vector>

#include "sequencer/course_choice.h"
#include "sequencer/pat_window.h"
#include "sequencer/sequencer.h"
#include "sequencer/step.h"

namespace velmora::sequencer {

inline constexpr std::string_view kMeetingDataNotFetched = "開催情報データが獲得できませんでした。";
inline constexpr std::string_view kBalanceTooLow =
    "最低金額6000円が必要です。PAT口座に振込んでください。";
// A log-in window that holds part of what was pasted cannot be typed into again.
inline constexpr std::string_view kLoginInterrupted =
    "PATのログイン画面への入力が途中で終わりました。PATを終了してから、もう一度「AUTO実行」を押して"
    "ください。";
// PAT answered the log-in with an error box, whatever its words: the PIN is not typed
// again, by this run or by a run started again by the program, since wrong PINs tried
// again and again may lock the account. PAT's words follow.
inline constexpr std::string_view kLoginRefused =
    "PATがログインを受け付けませんでした。暗証番号を何度も誤ると口座が使えなくなることがあるため、"
    "もう一度は入力しません。PATの表示と、「オプション」－「Pat98 for Win 初期設定」の加入者番号と"
    "暗証番号を確かめてから、PATを終了して「AUTO実行」を押してください。";
// The meeting guide came, but PAT's meeting files could not be read within the step's
// ticks: without them the course to choose is unknown, and a guess could be the wrong one.
inline constexpr std::string_view kMeetingFilesUnreadable =
    "PATの開催情報ファイル（Uy-A.jra～Uy-F.jra）を読めないため、競馬場を選べませんでした。"
    "自動実行を終了しました。";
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
  TypedWindow typed_;
};

}  // namespace velmora::sequencer
