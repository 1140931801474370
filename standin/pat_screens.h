#pragma once
// The windows of the stand-in, built with exactly the window classes, captions and child
// order that the automation looks for. Each builder returns the screen and the indices of
// the controls that the day's flow reacts to; the flow attaches the reactions.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "standin/screen.h"
#include "state/ticket.h"

namespace velmora::standin {

inline constexpr std::string_view kFormClass = "ThunderRT6FormDC";
inline constexpr std::string_view kFrameClass = "ThunderRT6Frame";
inline constexpr std::string_view kTextBoxClass = "ThunderRT6TextBox";
inline constexpr std::string_view kButtonClass = "ThunderRT6CommandButton";
inline constexpr std::string_view kComboClass = "ThunderRT6ComboBox";
inline constexpr std::string_view kOptionClass = "ThunderRT6OptionButton";
inline constexpr std::string_view kPictureClass = "ThunderRT6PictureBoxDC";
inline constexpr std::string_view kGridClass = "MSFlexGridWndClass";
// Message boxes are ordinary dialogs with a push button "OK".
inline constexpr std::string_view kDialogClass = "#32770";
inline constexpr std::string_view kDialogButtonClass = "Button";
inline constexpr std::string_view kStaticClass = "Static";

inline constexpr std::string_view kLoginCaption = "JRA PAT  for  Win 98/95";
inline constexpr std::string_view kQuestionCaption = "JRA PAT for Win 98/95";
inline constexpr std::string_view kMainMenuCaption = "JRA PAT for Win98/95";
inline constexpr std::string_view kCommunicationCaption = "通信";
inline constexpr std::string_view kGuideCaption = "開催場案内　";
inline constexpr std::string_view kInformationCaption = "パドック";
inline constexpr std::string_view kVoteCaption = "投票";
inline constexpr std::string_view kAmountCaption = "投票金額確認";
inline constexpr std::string_view kVoteResultCaption = "投票結果";
inline constexpr std::string_view kMessageCaption = "ﾒｯｾｰｼﾞ";
inline constexpr std::string_view kErrorCaption = "ｴﾗｰﾒｯｾｰｼﾞ";

// Main menu positions.
inline constexpr int kMenuPositions = 7;
inline constexpr int kMenuVote = 0;
inline constexpr int kMenuInformation = 1;
inline constexpr int kMenuGuide = 4;
inline constexpr int kMenuQuit = 6;

// Rows of the information grid; its columns are races 1-12.
inline constexpr int kInfoRowWinOdds = 0;   // the race's odds
inline constexpr int kInfoRowWeights = 1;   // horse weights (the stand-in has none)
inline constexpr int kInfoRowCard = 2;      // the race card
inline constexpr int kInfoRowPairOdds = 3;  // pair odds (the stand-in has none)
inline constexpr int kInfoRowResult = 4;    // the confirmed result
inline constexpr int kInfoRows = 5;
inline constexpr int kInfoColumns = 12;

struct LoginScreen {
  int number = -1;  // subscriber number box
  int pin = -1;
  int ok = -1;
  int quit = -1;
};
LoginScreen BuildLogin(Screen& screen);

struct QuestionScreen {
  int fetch = -1;     // "取得する"
  int no_fetch = -1;  // "取得しない"
};
QuestionScreen BuildQuestion(Screen& screen);

struct CommunicationScreen {
  int status = -1;  // label
  int ok = -1;
  int cancel = -1;
};
CommunicationScreen BuildCommunication(Screen& screen);

struct GuideScreen {
  std::vector<int> courses;  // one button per meeting, in meeting order
};
GuideScreen BuildGuide(Screen& screen, const std::vector<std::string>& course_names);

struct MainMenuScreen {
  int menu = -1;
};
MainMenuScreen BuildMainMenu(Screen& screen);

struct InformationScreen {
  int course = -1;        // "場名" combo
  int fetch_option = -1;  // "情報取得"
  int show_option = -1;   // "情報表示"
  int grid = -1;
  int status = -1;       // label
  int communicate = -1;  // "通信"
  int close = -1;
};
InformationScreen BuildInformation(Screen& screen, const std::vector<std::string>& course_names);

struct VoteScreen {
  int vote = -1;  // "投  票"
  int close = -1;
  int course = -1;  // "場名" combo
  int race = -1;    // "ﾚｰｽ番号" combo
  // The options of "式別" ("単勝", "複勝"), each with the bet type it keys.
  std::vector<std::pair<state::BetType, int>> bet_types;
  int ordinary = -1;  // "通常"
  int horses = -1;    // grid, 2 x 9
  int units_label = -1;
  int clear = -1;       // "Ｃ"
  int digits[10] = {};  // "０" - "９"
  int units_ok = -1;    // "Ｏ Ｋ"
};
VoteScreen BuildVote(Screen& screen, const std::vector<std::string>& course_names);

struct AmountScreen {
  int summary = -1;  // label
  int amount_label = -1;
  int clear = -1;       // "C"
  int digits[10] = {};  // "0" - "9"
  int yen = -1;         // "円"
  int confirm = -1;     // "通常投票"
  int cancel = -1;
};
AmountScreen BuildAmount(Screen& screen);

struct VoteResultScreen {
  int summary = -1;
  int close = -1;  // "閉じる"
};
VoteResultScreen BuildVoteResult(Screen& screen);

struct MessageScreen {
  int text = -1;
  int ok = -1;
};
// A message box; `screen` must have been made with kDialogClass.
MessageScreen BuildMessage(Screen& screen, std::string_view text);

// Default places and sizes of the top-level windows.
Box LoginBox();
Box QuestionBox();
Box CommunicationBox();
Box GuideBox(int courses);
Box MainMenuBox();
Box InformationBox();
Box VoteBox();
Box AmountBox();
Box VoteResultBox();
Box MessageWindowBox();

}  // namespace velmora::standin
