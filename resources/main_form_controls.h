#pragma once
// The names of the main window's controls, timers and menu items: one spelling, used by
// the designs that create them and by every layer that reaches them, so that a typo is
// a compile error rather than a lookup that fails while a run is going.

#include <string>
#include <string_view>

namespace velmora::controls {

// --- top-level panels
inline constexpr std::string_view kSyutubaPanel = "SyutubaPanel";  // race-card board
inline constexpr std::string_view kPanel1 = "Panel1";              // the control column
inline constexpr std::string_view kTimePanel = "TimePanel";        // the clock
inline constexpr std::string_view kIniDataPanel = "IniDataPanel";  // meeting information
inline constexpr std::string_view kKekkaPanel = "KekkaPanel";      // result board
inline constexpr std::string_view kBakenPanel = "BakenPanel";      // purchased ticket
inline constexpr std::string_view kOptPanel = "OptPanel";          // PAT directory
inline constexpr std::string_view kIDPassPanel = "IDPassPanel";    // PAT login settings
inline constexpr std::string_view kTanKaiPanel = "TanKaiPanel";    // bet registration
// The automatic resume and the day's limits.
inline constexpr std::string_view kUnattendedPanel = "UnattendedPanel";

// --- the control column
inline constexpr std::string_view kAutoBut = "AutoBut";
inline constexpr std::string_view kBakenBut = "BakenBut";
inline constexpr std::string_view kKekkaBut = "KekkaBut";
inline constexpr std::string_view kPanelTitle = "PanelTitle";
inline constexpr std::string_view kImageTitle = "ImageTitle";

// --- timers
inline constexpr std::string_view kMtrixTimer = "Mtrix_Timer";
inline constexpr std::string_view kDateTimer = "DateTimer";
inline constexpr std::string_view kKekkaTimer = "KekkaTimer";
// Drives an automatic resume: PAT closed, a short wait, the run started again.
inline constexpr std::string_view kResumeTimer = "ResumeTimer";
// Drives the trial of PAT that buys nothing, at the speed PAT is worked at.
inline constexpr std::string_view kTrialTimer = "TrialTimer";

// --- menu items
inline constexpr std::string_view kMenuN6 = "N6";
inline constexpr std::string_view kReportView = "ReportView";  // the latest day's report
inline constexpr std::string_view kRehearsal = "Rehearsal";    // a day against the stand-in
inline constexpr std::string_view kPatCheck = "PatCheck";      // the check before the day
inline constexpr std::string_view kPatTrial = "PatTrial";      // PAT worked up to a ticket, unsent
inline constexpr std::string_view kMenuExit1 = "Exit1";
inline constexpr std::string_view kMenuN5 = "N5";
inline constexpr std::string_view kMenuN4 = "N4";
inline constexpr std::string_view kSetPat98Dir = "SetPat98Dir";
inline constexpr std::string_view kSetPatIDPass = "SetPatIDPass";
inline constexpr std::string_view kSetTanKai = "SetTanKai";
inline constexpr std::string_view kSetUnattended = "SetUnattended";
inline constexpr std::string_view kMenuN1 = "N1";
inline constexpr std::string_view kMenuN3 = "N3";
inline constexpr std::string_view kVerView = "VerView";

// --- the PAT directory panel
inline constexpr std::string_view kEditPatWinDir = "EditPatWinDir";  // the chosen directory
inline constexpr std::string_view kBitBtn2 = "BitBtn2";              // "ディレクトリ": list
inline constexpr std::string_view kDirBar = "DirBar";
inline constexpr std::string_view kDirTree = "DirTree";
inline constexpr std::string_view kBitSetOK = "BitSetOK";
inline constexpr std::string_view kBitSetNG = "BitSetNG";

// --- the bet registration panel
inline constexpr std::string_view kButTanKaiSetOK = "ButTanKaiSetOK";
inline constexpr std::string_view kButTanKaiSetNG = "ButTanKaiSetNG";  // "ｷｬﾝｾﾙ"
inline constexpr std::string_view kButTanKaiSetNO = "ButTanKaiSetNO";  // "X" in the title bar
inline constexpr std::string_view kKaiSikiBut1 = "KaiSikiBut1";        // win
inline constexpr std::string_view kKaiSikiBut2 = "KaiSikiBut2";        // place
inline constexpr std::string_view kKaiPtnBut1 = "KaiPtnBut1";          // designated chase
inline constexpr std::string_view kKaiPtnBut2 = "KaiPtnBut2";          // popularity chase
inline constexpr std::string_view kUmaRankBox1 = "UmaRankBox1";        // popularity rank
inline constexpr std::string_view kBairitBox = "BairitBox";            // minimum odds
inline constexpr std::string_view kGetTimeBox1 = "GetTimeBox1";        // odds lead minutes
// The horse list of race `race` and the stake edit of chase step `step` (1-12).
inline std::string TanKaiBox(int race) { return "TanKaiBox" + std::to_string(race); }
inline std::string TanKinEdit(int step) { return "TanKinEdit" + std::to_string(step); }

// --- the race-card board
inline constexpr std::string_view kLabelDate = "LabelDate";
inline constexpr std::string_view kLabelCorse = "LabelCorse";
inline constexpr std::string_view kLabelRace = "LabelRace";
inline constexpr std::string_view kLabelMName = "LabelMName";
inline constexpr std::string_view kLabelRName = "LabelRName";
inline constexpr std::string_view kLabelGOpen = "LabelGOpen";
inline constexpr std::string_view kLabelLeng = "LabelLeng";
inline constexpr std::string_view kLabelGTime = "LabelGTime";  // the status line
inline constexpr std::string_view kImageMark = "ImageMark";    // the purchase mark's picture
inline constexpr std::string_view kLabelMark = "LabelMark";    // and its caption
inline constexpr int kBoardRows = 18;
// The four labels of board row `row` (1-18): horse number, name, rider, odds.
inline std::string LabelUmaB(int row) { return "LabelUmaB" + std::to_string(row); }
inline std::string LabelName(int row) { return "LabelName" + std::to_string(row); }
inline std::string LabelRMan(int row) { return "LabelRMan" + std::to_string(row); }
inline std::string LabelPays(int row) { return "LabelPays" + std::to_string(row); }

// --- the meeting information panel
inline constexpr std::string_view kLabelPatDataDate = "LabelPatDataDate";
inline constexpr std::string_view kLabelPatDataMany = "LabelPatDataMany";
inline constexpr std::string_view kButInfoOK = "ButInfoOK";
inline constexpr int kMeetingLines = 6;
// Meeting line `line` (1-6) of the panel.
inline std::string LabelKaisai(int line) { return "LabelKaisai" + std::to_string(line); }

// --- the purchased-ticket panel
inline constexpr std::string_view kStaticText9 = "StaticText9";  // its title bar
inline constexpr std::string_view kImageBaken = "ImageBaken";    // the ticket picture
inline constexpr std::string_view kLabelBDate = "LabelBDate";
inline constexpr std::string_view kLabelBKeibajou = "LabelBKeibajou";
inline constexpr std::string_view kLabelBRaceNo = "LabelBRaceNo";
inline constexpr std::string_view kLabelBKensyu = "LabelBKensyu";  // bet type
inline constexpr std::string_view kLabelBUmaW1 = "LabelBUmaW1";    // frame of the first number
inline constexpr std::string_view kLabelBUmaB1 = "LabelBUmaB1";    // first or only number
inline constexpr std::string_view kLabelBHosi = "LabelBHosi";      // "★★★" or "－"
inline constexpr std::string_view kLabelBUmaW2 = "LabelBUmaW2";    // frame of the second number
inline constexpr std::string_view kLabelBUmaB2 = "LabelBUmaB2";    // second number
inline constexpr std::string_view kLabelBKin1 = "LabelBKin1";      // amount
inline constexpr std::string_view kLabelBMaisu = "LabelBMaisu";    // count
inline constexpr std::string_view kLabelBKuroHosi = "LabelBKuroHosi";
inline constexpr std::string_view kLabelBGoukei = "LabelBGoukei";  // total

// --- the result board
inline constexpr std::string_view kStaticText8 = "StaticText8";      // its title bar
inline constexpr std::string_view kImageKeijiban = "ImageKeijiban";  // the board picture
inline constexpr std::string_view kLabelKeibajou = "LabelKeibajou";  // racecourse
inline constexpr std::string_view kLabelRaceNo = "LabelRaceNo";
inline constexpr std::string_view kLabelLanp = "LabelLanp";        // the lamp
inline constexpr std::string_view kLabelKakutei = "LabelKakutei";  // "確定"
inline constexpr std::string_view kLabelRaceTime = "LabelRaceTime";
inline constexpr std::string_view kLabelSiba = "LabelSiba";  // turf going
inline constexpr std::string_view kLabeldato = "Labeldato";  // dirt going
inline constexpr std::string_view kImageUma1 = "ImageUma1";  // the first running horse
inline constexpr std::string_view kImageUma2 = "ImageUma2";  // the second
inline constexpr int kBoardPlacings = 5;
// The horse numbers of finishers 1-5, at index k - 1.
inline constexpr std::string_view kLabelChaku[kBoardPlacings] = {
    "LabelChaku1", "LabelChaku2", "LabelChaku3", "LabelChaku4", "LabelChaku5"};
// The margins between finishers k and k + 1, at index k - 1.
inline constexpr std::string_view kLabelChakusa[kBoardPlacings - 1] = {
    "LabelChakusa12", "LabelChakusa23", "LabelChakusa34", "LabelChakusa45"};

// The settings panels and the menu items that open them: one open at a time, and none
// while a run is on.
struct SettingsPanel {
  std::string_view panel;
  std::string_view menu_item;
};
inline constexpr SettingsPanel kSettingsPanels[] = {
    {kOptPanel, kSetPat98Dir},
    {kIDPassPanel, kSetPatIDPass},
    {kTanKaiPanel, kSetTanKai},
    {kUnattendedPanel, kSetUnattended},
};

// --- the automatic resume and day's limits panel
inline constexpr std::string_view kCheckAutoResume = "CheckAutoResume";  // 有効
inline constexpr std::string_view kResumeCountBox = "ResumeCountBox";    // 回数 1-10
inline constexpr std::string_view kInvestLimitEdit = "InvestLimitEdit";  // yen, 0 none
inline constexpr std::string_view kLossLimitEdit = "LossLimitEdit";      // yen, 0 none
inline constexpr std::string_view kBitLimitSetOK = "BitLimitSetOK";
inline constexpr std::string_view kBitLimitSetNG = "BitLimitSetNG";

// --- the PAT login settings panel
inline constexpr std::string_view kPATIDEdit = "PATIDEdit";
inline constexpr std::string_view kPATPWEdit = "PATPWEdit";
inline constexpr std::string_view kBitIDSetOK = "BitIDSetOK";
inline constexpr std::string_view kBitIDSetNG = "BitIDSetNG";
inline constexpr std::string_view kCheckNoneGetData1 = "CheckNoneGetData1";
inline constexpr std::string_view kCheckKaisaiBox1 = "CheckKaisaiBox1";
// Control-speed radio button `speed` (1-5).
inline std::string ConSpeed(int speed) { return "ConSpeed" + std::to_string(speed); }

}  // namespace velmora::controls
