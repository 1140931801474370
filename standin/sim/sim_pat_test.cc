// The stand-in in the simulated machine, driven from outside through platform::Desktop
// with the messages, keys and pastes the sequencer's phases send.
#include "standin/sim/sim_pat.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/sim/sim_test_support.h"
#include "platform/window_messages.h"
#include "standin/ledger.h"
#include "standin/pat_files.h"
#include "standin/scenario_parser.h"
#include "standin/ticket_log_book.h"

namespace velmora::standin::sim {
namespace {

using platform::kNoWindow;
using platform::WindowHandle;
namespace msg = platform;

// 京都 (slot 0, races from 3 open) and 東京 (slot 1). Race 3 at 京都 runs at 10:40, its
// result is confirmed at 10:50; horse 2 is scratched, horse 3 wins.
constexpr char kDay[] = R"(
date 2026-03-01
account subscriber=12345678 pin=8147 balance=20000
timing communication=3s window=300ms
meeting 京都 kai=3 nichi=4 open=001111111111
  fill races=12 seed=7 first-post=10:00 every=30m
  race 3 post=10:40 distance=1200
    horse 1 キタノカゼ 北村
    horse 2 ソラノユメ 松本 scratched
    horse 3 ハヤテ 岩田
    horse 4 ミナミ 武
    horse 5 ツバサ 川田
    horse 6 アサヒ 福永
    horse 7 ヨゾラ 横山
    horse 8 カスミ 戸崎
    odds 09:00 3.5 - 1.8 5.0 12.0 30.0 8.0 40.0
    result order=3,1,4,5,6 win=180 place=110,150,200
meeting 東京 kai=2 nichi=1
  fill races=11 seed=3 first-post=10:10
)";

constexpr int kWindowWait = 5'000;
constexpr int kCommunicationWait = 20'000;

std::string TwoDigits(int n) {
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

Scenario DayWith(const std::string& extra) {
  ScenarioParseResult parsed = ParseScenario(std::string(kDay) + extra);
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  return parsed.ok() ? *parsed.scenario : Scenario{};
}

// The ticket log's latest entry: its ticket file name and status.
struct LogEntry {
  std::string name, status;
};

// Drives the stand-in as the phases do: finds windows by class and caption, keys and
// clicks them with sent or posted messages, and lets the world run in between.
class PatTest : public ::testing::Test {
 public:
  void Launch(const std::string& extra = "") {
    pat_ = InstallSimPat(world(), DayWith(extra));
    ASSERT_GT(
        world().platform().shell.Open("Pat98.Exe", "", "C:\\Pat98", kNoWindow, msg::kShowDefault),
        32);
  }

  platform::sim::SimWorld& world() { return scratch_->world; }
  // A fresh machine (for the cases of a table).
  void Reset() {
    pat_.reset();
    scratch_.reset();
    scratch_ = std::make_unique<platform::sim::ScratchWorld>();
  }
  platform::Desktop& desktop() { return world().platform().desktop; }

  WindowHandle Find(std::string_view class_name, std::string_view caption) {
    return desktop().FindTopLevel(class_name, caption);
  }
  WindowHandle Wait(std::string_view class_name, std::string_view caption,
                    std::int64_t max_ms = kWindowWait) {
    WindowHandle found = kNoWindow;
    world().RunUntil([&] { return (found = Find(class_name, caption)) != kNoWindow; }, max_ms);
    return found;
  }
  bool WaitGone(WindowHandle window, std::int64_t max_ms = kCommunicationWait) {
    return world().RunUntil([&] { return !desktop().IsWindow(window); }, max_ms);
  }
  WindowHandle Child(WindowHandle parent, std::string_view class_name,
                     std::optional<std::string_view> caption = std::nullopt,
                     WindowHandle after = kNoWindow) {
    return parent ? desktop().FindChild(parent, after, class_name, caption) : kNoWindow;
  }
  // The n-th (1-based) child of a class, each search starting after the previous one.
  WindowHandle Nth(WindowHandle parent, std::string_view class_name, int n) {
    WindowHandle found = kNoWindow;
    for (int i = 0; i < n; ++i) found = Child(parent, class_name, std::nullopt, found);
    return found;
  }
  void Send(WindowHandle window, unsigned message, std::uintptr_t wparam = 0,
            std::intptr_t lparam = 0) {
    desktop().Send(window, message, wparam, lparam);
  }
  void Post(WindowHandle window, unsigned message, std::uintptr_t wparam = 0,
            std::intptr_t lparam = 0) {
    desktop().Post(window, message, wparam, lparam);
  }
  void Wait100() { world().RunFor(100); }
  void Key(WindowHandle window, std::uintptr_t key, int times = 1, bool posted = true) {
    for (int i = 0; i < times; ++i) {
      if (posted) {
        Post(window, msg::kWmKeyDown, key, 1);
      } else {
        Send(window, msg::kWmKeyDown, key, 1);
      }
      Wait100();
    }
  }
  // Focus, a short wait, then a click.
  void Press(WindowHandle button, bool sent_click = true) {
    Post(button, msg::kWmSetFocus, 0, 1);
    Wait100();
    if (sent_click) {
      Send(button, msg::kBmClick);
    } else {
      Post(button, msg::kBmClick);
    }
    Wait100();
  }
  // Answers a message box with its "OK".
  bool Answer(std::string_view caption) {
    WindowHandle box = Find("", caption);
    WindowHandle ok = Child(box, "Button", "OK");
    if (!ok) return false;
    Press(ok, false);
    return true;
  }

  // --- the phases' keying

  // Log-in: paste the number and the PIN into the nested boxes, then post the click.
  void LogIn(std::string_view number, std::string_view pin) {
    WindowHandle login = Wait("ThunderRT6FormDC", "JRA PAT  for  Win 98/95");
    ASSERT_NE(login, kNoWindow);
    WindowHandle f1 = Child(login, "ThunderRT6Frame");
    WindowHandle f3 = Child(Child(f1, "ThunderRT6Frame"), "ThunderRT6Frame");
    WindowHandle number_box = Child(f3, "ThunderRT6TextBox");
    WindowHandle pin_box = Child(f3, "ThunderRT6TextBox", std::nullopt, number_box);
    WindowHandle ok = Child(f1, "ThunderRT6CommandButton", "ＯＫ");
    ASSERT_NE(number_box, kNoWindow);
    ASSERT_NE(pin_box, kNoWindow);
    ASSERT_NE(ok, kNoWindow);
    auto& clipboard = world().platform().clipboard;
    clipboard.SetText(number, platform::ClipboardContent::kOrdinary);
    Send(number_box, msg::kWmPaste);
    clipboard.SetText(pin, platform::ClipboardContent::kPrivate);
    Send(pin_box, msg::kWmPaste);
    clipboard.Empty();
    Post(ok, msg::kBmClick);
  }

  // From the log-in to the main menu through the meeting guide, choosing `course`.
  void ToMainMenu(std::string_view course = "京都") {
    LogIn("12345678", "8147");
    WindowHandle question = Wait("ThunderRT6FormDC", "JRA PAT for Win 98/95");
    WindowHandle fetch =
        Child(Child(question, "ThunderRT6PictureBoxDC"), "ThunderRT6CommandButton", "取得する");
    ASSERT_NE(fetch, kNoWindow);
    Press(fetch, false);
    ConfirmCommunication(/*enter=*/true);
    WindowHandle guide = Wait("ThunderRT6FormDC", "開催場案内　", kCommunicationWait);
    WindowHandle button =
        Child(Child(guide, "ThunderRT6Frame", ""), "ThunderRT6CommandButton", course);
    ASSERT_NE(button, kNoWindow);
    Post(button, msg::kWmKeyDown, msg::kVkReturn, 0);
    ASSERT_NE(Wait("ThunderRT6FormDC", "JRA PAT for Win98/95"), kNoWindow);
  }

  // The main menu's picture box, and Tab/Enter as MainMenuSelect sends them.
  void MenuSelect(int from, int to) {
    WindowHandle menu =
        Child(Find("ThunderRT6FormDC", "JRA PAT for Win98/95"), "ThunderRT6PictureBoxDC", "");
    ASSERT_NE(menu, kNoWindow);
    for (int at = from; at != to; at = (at + 1) % 7) {
      Post(menu, msg::kWmKeyDown, msg::kVkTab, 0);
      world().RunFor(500);
    }
    Post(menu, msg::kWmKeyDown, msg::kVkReturn, 0);
    Wait100();
  }

  // "通信" appears; its "ＯＫ" starts the communication (Enter or click). Returns the window.
  WindowHandle ConfirmCommunication(bool enter = false) {
    WindowHandle window = Wait("ThunderRT6FormDC", "通信");
    WindowHandle ok = Child(window, "ThunderRT6CommandButton", "ＯＫ");
    EXPECT_NE(ok, kNoWindow);
    if (enter) {
      Post(ok, msg::kWmSetFocus, 0, 1);
      world().RunFor(500);
      Post(ok, msg::kWmKeyDown, msg::kVkReturn, 0);
      Wait100();
    } else {
      Press(ok);
    }
    return window;
  }

  struct Information {
    WindowHandle window = kNoWindow, outer = kNoWindow, course = kNoWindow, fetch = kNoWindow,
                 grid = kNoWindow, communicate = kNoWindow;
  };
  Information FindInformation() {
    Information info;
    info.window = Find("ThunderRT6FormDC", "パドック");
    info.outer = Child(info.window, "ThunderRT6Frame");
    info.course = Child(Child(info.outer, "ThunderRT6Frame", "場名"), "ThunderRT6ComboBox");
    info.fetch =
        Child(Child(info.outer, "ThunderRT6Frame", "情報"), "ThunderRT6OptionButton", "情報取得");
    info.grid = Child(Nth(info.outer, "ThunderRT6Frame", 7), "MSFlexGridWndClass");
    info.communicate = Child(info.outer, "ThunderRT6CommandButton", "通信");
    return info;
  }
  Information OpenInformation() {
    ToMainMenu();
    MenuSelect(4, 1);
    Wait("ThunderRT6FormDC", "パドック");
    return FindInformation();
  }

  // The information window keyed as the phases key it: the course box to `slot`, the
  // kind of data, the grid's cursor to its corner; `mark` then moves and marks; "通信".
  void Order(const Information& info, int slot, const std::function<void()>& mark) {
    Post(info.course, msg::kWmSetFocus, 0, 1);
    Wait100();
    Key(info.course, msg::kVkUp, 4, /*posted=*/false);
    Key(info.course, msg::kVkDown, slot, /*posted=*/false);
    Send(info.fetch, msg::kBmClick);
    Post(info.grid, msg::kWmSetFocus, 0, 1);
    Wait100();
    for (int i = 0; i < 4; ++i) Post(info.grid, msg::kWmKeyDown, msg::kVkUp, 1);
    for (int i = 0; i < 11; ++i) Post(info.grid, msg::kWmKeyDown, msg::kVkLeft, 1);
    Wait100();
    mark();
    Press(info.communicate);
  }
  // Confirms the communication and waits for its end.
  void Communicate() {
    WindowHandle window = ConfirmCommunication();
    ASSERT_TRUE(WaitGone(window));
  }

  struct Ticket {
    int slot = 0, race_downs = 0, bet_kind = 1, horse = 3, units = 1, amount_yen = 100;
  };
  // The vote window keyed as the purchase phase keys it, then "投  票".
  void KeyTicket(const Ticket& t) {
    WindowHandle vote = Wait("ThunderRT6FormDC", "投票");
    ASSERT_NE(vote, kNoWindow);
    WindowHandle f1 = Child(vote, "ThunderRT6Frame");
    WindowHandle f2 = Child(vote, "ThunderRT6Frame", std::nullopt, f1);
    WindowHandle course = Child(Child(f2, "ThunderRT6Frame", "場名"), "ThunderRT6ComboBox");
    Key(course, msg::kVkUp, 4, false);
    Key(course, msg::kVkDown, t.slot, false);
    WindowHandle race = Child(Child(f2, "ThunderRT6Frame", "ﾚｰｽ番号"), "ThunderRT6ComboBox");
    Key(race, msg::kVkUp, 11, false);
    Key(race, msg::kVkDown, t.race_downs, false);
    Send(Child(Child(f2, "ThunderRT6Frame", "式別"), "ThunderRT6OptionButton",
               t.bet_kind == 1 ? "単勝" : "複勝"),
         msg::kBmClick);
    WindowHandle horses = Child(f2, "ThunderRT6Frame", "馬番／枠番");
    Send(Child(horses, "ThunderRT6OptionButton", "通常"), msg::kBmClick);
    WindowHandle grid = Child(horses, "MSFlexGridWndClass");
    ASSERT_NE(grid, kNoWindow);
    Post(grid, msg::kWmSetFocus, 0, 1);
    Wait100();
    Post(grid, msg::kWmKeyDown, msg::kVkUp, 1);
    for (int i = 0; i < 8; ++i) Post(grid, msg::kWmKeyDown, msg::kVkLeft, 1);
    Wait100();
    int h = t.horse;
    if (h >= 10) {
      Key(grid, msg::kVkDown);
      h -= 9;
    }
    Key(grid, msg::kVkRight, h - 1);
    Key(grid, msg::kVkReturn);
    WindowHandle keypad = Child(f2, "ThunderRT6Frame", "投票枚数");
    Send(Child(keypad, "ThunderRT6CommandButton", "Ｃ"), msg::kBmClick);
    Wait100();
    const char* full[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    for (int digit : {t.units / 100 % 10, t.units / 10 % 10, t.units % 10}) {
      Send(Child(keypad, "ThunderRT6CommandButton", full[digit]), msg::kBmClick);
      Wait100();
    }
    Send(Child(keypad, "ThunderRT6CommandButton", "Ｏ Ｋ"), msg::kBmClick);
    Wait100();
    Vote();
  }
  // "投  票" alone, as the re-vote does.
  void Vote() {
    WindowHandle vote = Find("ThunderRT6FormDC", "投票");
    WindowHandle button =
        Child(Child(vote, "ThunderRT6Frame"), "ThunderRT6CommandButton", "投  票");
    ASSERT_NE(button, kNoWindow);
    Press(button);
  }
  // The amount confirmation keyed as five half-width digits, then "通常投票" with Enter.
  void ConfirmAmount(int amount_yen) {
    WindowHandle confirm = Wait("ThunderRT6FormDC", "投票金額確認");
    ASSERT_NE(confirm, kNoWindow);
    WindowHandle pad = Child(Child(confirm, "ThunderRT6Frame", ""), "ThunderRT6Frame", "金額");
    Send(Child(pad, "ThunderRT6CommandButton", "C"), msg::kBmClick);
    Wait100();
    std::string digits = std::to_string(100000 + amount_yen).substr(1);
    for (char digit : digits) {
      Send(Child(pad, "ThunderRT6CommandButton", std::string(1, digit)), msg::kBmClick);
      Wait100();
    }
    Send(Child(pad, "ThunderRT6CommandButton", "円"), msg::kBmClick);
    world().RunFor(500);
    WindowHandle normal = Child(confirm, "ThunderRT6CommandButton", "通常投票");
    ASSERT_NE(normal, kNoWindow);
    Send(normal, msg::kWmSetFocus, 0, 1);
    Wait100();
    Post(normal, msg::kWmKeyDown, msg::kVkReturn, 0);
  }
  // A ticket from the keying to the end of its communication.
  void Buy(const Ticket& t) {
    KeyTicket(t);
    ConfirmAmount(t.amount_yen);
    WindowHandle window = ConfirmCommunication();
    ASSERT_TRUE(WaitGone(window));
  }
  void ToVoteWindow() {
    ToMainMenu();
    MenuSelect(4, 1);
    ASSERT_NE(Wait("ThunderRT6FormDC", "パドック"), kNoWindow);
    MenuSelect(0, 0);
    ASSERT_NE(Wait("ThunderRT6FormDC", "投票"), kNoWindow);
  }

  // A window and its child windows, one a line, indented by depth: class and caption.
  std::string Tree(WindowHandle window, int depth = 0) {
    if (window == kNoWindow) return "<no window>\n";
    const std::string class_name = desktop().GetClassName(window);
    std::string line = std::string(2 * static_cast<std::size_t>(depth), ' ') + class_name;
    if (class_name != "ThunderRT6ComboBox" && class_name != "Static") {
      line += " \"" + desktop().GetCaption(window) + "\"";
    }
    line += "\n";
    for (WindowHandle child : world().Children(window)) line += Tree(child, depth + 1);
    return line;
  }

  // --- PAT's directory

  bool Exists(const std::string& name) {
    return world().platform().files.Exists("C:\\Pat98\\" + name);
  }
  std::string Read(const std::string& name) {
    platform::ReadResult read = world().platform().files.ReadPrefix("C:\\Pat98\\" + name, 1 << 20);
    return std::string(read.bytes.begin(), read.bytes.end());
  }
  LogEntry LatestLogEntry() {
    std::string log = Read("Lg-File.jra");
    if (log.size() < 2624) return {};
    int n = std::stoi(log.substr(19, 2));
    std::size_t at = 23 + 26 * static_cast<std::size_t>(n - 1);
    std::string name = log.substr(at, 8);
    name.erase(name.find_last_not_of(' ') + 1);
    return {name, log.substr(at + 22, 4)};
  }
  std::vector<LedgerEntry> Ledger() {
    LedgerReadResult read = ReadLedgerFile(pat_->HostPath(kLedgerFileName));
    EXPECT_TRUE(read.ok()) << read.error;
    return read.entries;
  }
  const Meeting& Kyoto() { return pat_->standin()->scenario().meetings[0]; }
  const Meeting& Tokyo() { return pat_->standin()->scenario().meetings[1]; }

  std::unique_ptr<platform::sim::ScratchWorld> scratch_ =
      std::make_unique<platform::sim::ScratchWorld>();
  std::shared_ptr<SimPat> pat_;
};

TEST_F(PatTest, LogInWindowTakesPastesAndRefusesAWrongPin) {
  Launch();
  EXPECT_TRUE(Exists("patwin.def"));
  // Windows come after the scenario's window delay, not at once.
  EXPECT_EQ(Find("ThunderRT6FormDC", "JRA PAT  for  Win 98/95"), kNoWindow);
  LogIn("12345678", "0000");
  WindowHandle error = Wait("", "ｴﾗｰﾒｯｾｰｼﾞ");
  ASSERT_NE(error, kNoWindow);
  EXPECT_EQ(Find("ThunderRT6FormDC", "JRA PAT for Win 98/95"), kNoWindow);
  ASSERT_TRUE(Answer("ｴﾗｰﾒｯｾｰｼﾞ"));
  world().RunFor(500);
  // The refused log-in left empty boxes: a second, right attempt goes through.
  LogIn("12345678", "8147");
  WindowHandle question = Wait("ThunderRT6FormDC", "JRA PAT for Win 98/95");
  ASSERT_NE(question, kNoWindow);
  WindowHandle picture = Child(question, "ThunderRT6PictureBoxDC");
  EXPECT_NE(Child(picture, "ThunderRT6CommandButton", "取得する"), kNoWindow);
  EXPECT_NE(Child(picture, "ThunderRT6CommandButton", "取得しない"), kNoWindow);
  EXPECT_EQ(Find("ThunderRT6FormDC", "JRA PAT  for  Win 98/95"), kNoWindow);
}

TEST_F(PatTest, MeetingFilesComeWithTheCommunicationAndTheMenuOpensTheInformationWindow) {
  Launch();
  LogIn("12345678", "8147");
  WindowHandle question = Wait("ThunderRT6FormDC", "JRA PAT for Win 98/95");
  Press(Child(Child(question, "ThunderRT6PictureBoxDC"), "ThunderRT6CommandButton", "取得する"),
        false);
  WindowHandle communication = ConfirmCommunication(true);
  EXPECT_FALSE(Exists("Uy-A.jra"));  // still communicating
  ASSERT_TRUE(WaitGone(communication));
  EXPECT_EQ(Read("Uy-A.jra").size(), 652u);
  EXPECT_EQ(Read("Uy-B.jra").size(), 652u);
  EXPECT_EQ(Read("Uy-A.jra").substr(26, 6), "020000");  // the balance
  WindowHandle guide = Wait("ThunderRT6FormDC", "開催場案内　");
  WindowHandle frame = Child(guide, "ThunderRT6Frame", "");
  EXPECT_NE(Child(frame, "ThunderRT6CommandButton", "東京"), kNoWindow);
  Post(Child(frame, "ThunderRT6CommandButton", "京都"), msg::kWmKeyDown, msg::kVkReturn, 0);
  ASSERT_NE(Wait("ThunderRT6FormDC", "JRA PAT for Win98/95"), kNoWindow);
  // The menu's focus is on position 4: four Tabs reach position 1, the information window.
  MenuSelect(4, 1);
  ASSERT_NE(Wait("ThunderRT6FormDC", "パドック"), kNoWindow);
  Information info = FindInformation();
  EXPECT_NE(info.course, kNoWindow);
  EXPECT_NE(info.fetch, kNoWindow);
  EXPECT_NE(info.grid, kNoWindow);
  EXPECT_NE(info.communicate, kNoWindow);
  // Opening an item gave the focus back to position 0: Enter alone opens the vote window.
  MenuSelect(0, 0);
  EXPECT_NE(Wait("ThunderRT6FormDC", "投票"), kNoWindow);
}

TEST_F(PatTest, WithoutTheMeetingDataTheGuideComesAtOnceAndNoFileIsWritten) {
  Launch();
  LogIn("12345678", "8147");
  WindowHandle question = Wait("ThunderRT6FormDC", "JRA PAT for Win 98/95");
  Press(Child(Child(question, "ThunderRT6PictureBoxDC"), "ThunderRT6CommandButton", "取得しない"),
        false);
  EXPECT_NE(Wait("ThunderRT6FormDC", "開催場案内　"), kNoWindow);
  EXPECT_EQ(Find("ThunderRT6FormDC", "通信"), kNoWindow);
  EXPECT_FALSE(Exists("Uy-A.jra"));
}

TEST_F(PatTest, CardsOddsAndResultsComeOnlyWhenOrderedAndOnlyOnceTheRaceIsConfirmed) {
  Launch();
  Information info = OpenInformation();
  ASSERT_NE(info.grid, kNoWindow);
  const std::string card3 = RaceCardFileName(Kyoto(), 3);
  // The race cards: the third row, in the column of every race.
  Order(info, 0, [&] {
    Key(info.grid, msg::kVkDown, 2);
    for (int race = 1; race <= 12; ++race) {
      Key(info.grid, msg::kVkReturn);
      Key(info.grid, msg::kVkRight);
    }
  });
  EXPECT_FALSE(Exists(card3));
  Communicate();
  EXPECT_EQ(Read(card3).size(), 958u);
  EXPECT_TRUE(Exists(RaceCardFileName(Kyoto(), 12)));
  EXPECT_FALSE(Exists(RaceCardFileName(Tokyo(), 1)));  // the other course was not chosen
  EXPECT_FALSE(Exists(OddsFileName(Kyoto(), 3)));

  // Odds of race 3: the first three rows of its column.
  Order(info, 0, [&] {
    Key(info.grid, msg::kVkRight, 2);
    Key(info.grid, msg::kVkReturn);
    Key(info.grid, msg::kVkDown);
    Key(info.grid, msg::kVkReturn);
    Key(info.grid, msg::kVkDown);
    Key(info.grid, msg::kVkReturn);
  });
  Communicate();
  EXPECT_EQ(Read(OddsFileName(Kyoto(), 3)).size(), 827u);

  // The result of race 3: the fifth row. Before the race is confirmed there is none.
  Order(info, 0, [&] {
    Key(info.grid, msg::kVkRight, 2);
    Key(info.grid, msg::kVkDown, 4);
    Key(info.grid, msg::kVkReturn);
  });
  Communicate();
  const std::string result3 = ResultFileName(Kyoto(), 3);
  EXPECT_FALSE(Exists(result3));
  // A re-order presses only "通信": the marks are still there, and now the result comes.
  world().SetTimeOfDay(10, 55, 0);
  Press(info.communicate);
  Communicate();
  EXPECT_EQ(Read(result3).size(), 711u);
}

// 阪神 (slot 2): race 2 with three boards, race 3 with none published yet.
constexpr char kOddsDay[] = R"(
meeting 阪神 kai=1 nichi=1
  fill races=12 seed=9 first-post=11:00
  race 2 post=11:30
    horse 1 アイ 甲
    horse 2 カイ 乙
    horse 3 サイ 丙 scratched
    odds 09:00 2.5 4.0 -
    odds 10:30 3.1 3.3 -
    odds 11:00 2.0 5.0 -
  race 3 post=12:00
    horse 1 アイ 甲
    horse 2 カイ 乙 scratched
    horse 3 サイ 丙
)";

// Win odds of horse k in an odds file (five bytes at 145 + 18 (k - 1)).
std::string WinOdds(const std::string& file, int horse) {
  std::size_t at = 145 + 18 * static_cast<std::size_t>(horse - 1);
  return file.size() >= at + 5 ? file.substr(at, 5) : "<short>";
}

TEST_F(PatTest, ARaceWithoutOddsYetGetsAnOddsFileOfBlanks) {
  Launch(kOddsDay);
  Information info = OpenInformation();
  Order(info, 2, [&] {
    Key(info.grid, msg::kVkRight, 2);
    Key(info.grid, msg::kVkReturn);
  });
  Communicate();
  const Meeting& hanshin = pat_->standin()->scenario().meetings[2];
  std::string odds = Read(OddsFileName(hanshin, 3));
  // Blank for every horse, running or past the starters, and " ﾄﾘｹｼ" for the scratched one.
  std::string expected(827, ' ');
  expected.replace(0, 2, "03");
  expected.replace(145 + 18, 5, " \xC4\xD8\xB9\xBC");
  EXPECT_EQ(odds, expected);
}

// The odds are those in force when the download ends, not when it was ordered; the grid
// keeps its marks, so "通信" alone fetches the same files again.
TEST_F(PatTest, DownloadsTakeTheBoardInForceAsTheyEndAndAReOrderFetchesThemAgain) {
  Launch(kOddsDay);
  Information info = OpenInformation();
  const Meeting& hanshin = pat_->standin()->scenario().meetings[2];
  const std::string card = RaceCardFileName(hanshin, 2);
  const std::string odds = OddsFileName(hanshin, 2);
  world().SetTimeOfDay(10, 29, 0);
  // Race 2: its odds (row 1) and its card (row 3).
  Order(info, 2, [&] {
    Key(info.grid, msg::kVkRight);
    Key(info.grid, msg::kVkReturn);
    Key(info.grid, msg::kVkDown, 2);
    Key(info.grid, msg::kVkReturn);
  });
  ASSERT_LT(world().Now().minute, 30);  // ordered under the board of 09:00
  // "通信" waits for its "ＯＫ" past 10:30, when the next board comes.
  ASSERT_NE(Wait("ThunderRT6FormDC", "通信"), kNoWindow);
  world().RunFor(90'000);
  Communicate();
  EXPECT_EQ(WinOdds(Read(odds), 1), "  3.1");
  EXPECT_EQ(WinOdds(Read(odds), 2), "  3.3");

  // A re-order: the files come again, the odds as they stand now.
  std::filesystem::remove(pat_->HostPath(card));
  std::filesystem::remove(pat_->HostPath(odds));
  ASSERT_FALSE(Exists(card));
  world().SetTimeOfDay(11, 0, 0);
  Press(info.communicate);
  Communicate();
  EXPECT_EQ(Read(card).size(), 958u);
  EXPECT_EQ(WinOdds(Read(odds), 1), "  2.0");
}

TEST_F(PatTest, CourseBoxPicksTheMeetingWhoseFilesComeDown) {
  Launch();
  Information info = OpenInformation();
  // From 京都 (slot 0): Down once is 東京; the Ups beyond the top stay at the top.
  Order(info, 1, [&] {
    Key(info.grid, msg::kVkDown, 2);
    Key(info.grid, msg::kVkReturn);
  });
  Communicate();
  EXPECT_TRUE(Exists(RaceCardFileName(Tokyo(), 1)));
  EXPECT_FALSE(Exists(RaceCardFileName(Kyoto(), 1)));
}

TEST_F(PatTest, AKeyedTicketIsCheckedAcceptedLoggedAndDebited) {
  Launch();
  ToVoteWindow();
  Buy({.slot = 0, .race_downs = 0, .bet_kind = 1, .horse = 3, .units = 16, .amount_yen = 1600});
  LogEntry entry = LatestLogEntry();
  EXPECT_EQ(entry.status, "0000");
  EXPECT_EQ(Read(entry.name + ".jra").size(), 1009u);
  EXPECT_EQ(pat_->standin()->balance_yen(), 20000 - 1600);
  std::vector<LedgerEntry> ledger = Ledger();
  ASSERT_EQ(ledger.size(), 1u);
  EXPECT_EQ(ledger[0].kind, LedgerKind::kTicket);
  EXPECT_EQ(ledger[0].course_code, 8);
  EXPECT_EQ(ledger[0].race, 3);
  EXPECT_EQ(ledger[0].bet_type, 1);
  EXPECT_EQ(ledger[0].horse, 3);
  EXPECT_EQ(ledger[0].units, 16);
  EXPECT_EQ(ledger[0].amount_yen, 1600);
  EXPECT_EQ(ledger[0].status, "0000");
  EXPECT_EQ(ledger[0].balance_after_yen, 18400);
  // After the communication: the message box, then the vote result.
  EXPECT_EQ(Find("", "ｴﾗｰﾒｯｾｰｼﾞ"), kNoWindow);
  ASSERT_NE(Wait("", "ﾒｯｾｰｼﾞ"), kNoWindow);
  ASSERT_TRUE(Answer("ﾒｯｾｰｼﾞ"));
  WindowHandle result = Wait("ThunderRT6FormDC", "投票結果");
  WindowHandle close = Child(result, "ThunderRT6CommandButton", "閉じる");
  ASSERT_NE(close, kNoWindow);
  Press(close, false);
  EXPECT_TRUE(WaitGone(result, kWindowWait));

  // The winner pays once the race is confirmed, and a later meeting file shows it.
  world().SetTimeOfDay(10, 50, 30);
  world().RunFor(2000);
  ledger = Ledger();
  ASSERT_EQ(ledger.size(), 2u);
  EXPECT_EQ(ledger[1].kind, LedgerKind::kPayout);
  EXPECT_EQ(ledger[1].amount_yen, 180 * 16);
  EXPECT_EQ(pat_->standin()->balance_yen(), 18400 + 2880);
  pat_->standin()->Quit();
  world().RunFor(100);
  ASSERT_GT(world().platform().shell.Open("Pat98.Exe", "", "C:\\Pat98", kNoWindow, 10), 32);
  LogIn("12345678", "8147");
  WindowHandle question = Wait("ThunderRT6FormDC", "JRA PAT for Win 98/95");
  Press(Child(Child(question, "ThunderRT6PictureBoxDC"), "ThunderRT6CommandButton", "取得する"),
        false);
  ASSERT_TRUE(WaitGone(ConfirmCommunication()));
  EXPECT_EQ(Read("Uy-A.jra").substr(26, 6), "021280");
}

TEST_F(PatTest, ARestartedStandInPaysWhatWasConfirmedWhileItWasClosedAndOnlyOnce) {
  Launch();
  ToVoteWindow();
  Buy({.horse = 3, .units = 16, .amount_yen = 1600});  // race 3 at 京都: horse 3 wins
  ASSERT_EQ(pat_->standin()->balance_yen(), 18400);
  pat_->standin()->Quit();
  world().RunFor(100);
  // Race 3 is confirmed at 10:50, while the stand-in is closed.
  world().SetTimeOfDay(11, 0, 0);
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "first restart" : "second restart");
    ASSERT_GT(world().platform().shell.Open("Pat98.Exe", "", "C:\\Pat98", kNoWindow, 10), 32);
    world().RunFor(3000);
    EXPECT_EQ(pat_->standin()->balance_yen(), 18400 + 180 * 16);
    std::vector<LedgerEntry> ledger = Ledger();
    ASSERT_EQ(ledger.size(), 2u);
    EXPECT_EQ(ledger[1].kind, LedgerKind::kPayout);
    EXPECT_EQ(ledger[1].amount_yen, 180 * 16);
    pat_->standin()->Quit();
    world().RunFor(100);
  }
}

TEST_F(PatTest, TicketsThatDoNotHoldAreRefusedWithAnErrorBoxAndLeaveTheBalance) {
  struct Case {
    const char* what;
    Ticket ticket;
    int at_hour, at_minute;
  };
  const Case cases[] = {
      {"amount re-entered wrong", {.units = 16, .amount_yen = 1500}, 0, 0},
      {"scratched horse", {.horse = 2}, 0, 0},
      {"horse not in the race", {.horse = 12}, 0, 0},
      {"race no longer on sale", {}, 10, 40},
      {"stake above the balance", {.units = 210, .amount_yen = 21000}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    Launch();
    ToVoteWindow();
    if (c.at_hour > 0) world().SetTimeOfDay(c.at_hour, c.at_minute, 0);
    KeyTicket(c.ticket);
    ConfirmAmount(c.ticket.amount_yen);
    WindowHandle communication = ConfirmCommunication();
    ASSERT_TRUE(WaitGone(communication));
    // The error box is up by the time the communication window has gone.
    EXPECT_NE(Find("", "ｴﾗｰﾒｯｾｰｼﾞ"), kNoWindow);
    LogEntry entry = LatestLogEntry();
    EXPECT_NE(entry.status, "0000");
    // The refused entry names its ticket file, which holds what was voted.
    EXPECT_EQ(Read(entry.name + ".jra").size(), 1009u);
    EXPECT_EQ(pat_->standin()->balance_yen(), 20000);
    std::vector<LedgerEntry> ledger = Ledger();
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0].status, entry.status);
    EXPECT_EQ(ledger[0].balance_after_yen, 20000);
  }
}

TEST_F(PatTest, ARefusedTicketStaysKeyedSoTheReVoteSendsItAgain) {
  Launch();
  ToVoteWindow();
  Buy({.units = 5, .amount_yen = 400});  // wrong amount
  EXPECT_NE(LatestLogEntry().status, "0000");
  ASSERT_TRUE(Answer("ｴﾗｰﾒｯｾｰｼﾞ"));
  // The re-vote presses only "投  票"; the amount is entered again.
  Vote();
  ConfirmAmount(500);
  ASSERT_TRUE(WaitGone(ConfirmCommunication()));
  EXPECT_EQ(LatestLogEntry().status, "0000");
  EXPECT_EQ(pat_->standin()->balance_yen(), 19500);
  ASSERT_EQ(pat_->standin()->sold().size(), 1u);
  EXPECT_EQ(pat_->standin()->sold()[0].ticket.horse, 3);
  EXPECT_EQ(pat_->standin()->sold()[0].ticket.units, 5);
}

// PAT's log may come late: the ticket is sold at once (ledger, balance, ticket file), only
// the log is short until the fault's delay has passed.
TEST_F(PatTest, ALateTicketLogReadsShortThenWholeWithTheAcceptedTicket) {
  Launch("fault short-file file=ticket-log delay=5s\n");
  ToVoteWindow();
  Buy({.horse = 3, .units = 16, .amount_yen = 1600});
  const std::int64_t sold_at = world().now_ms();
  EXPECT_EQ(pat_->standin()->balance_yen(), 18400);
  ASSERT_EQ(pat_->standin()->sold().size(), 1u);
  const std::string name = pat_->standin()->sold()[0].ticket.file_name;
  EXPECT_EQ(Read(name + ".jra").size(), 1009u);
  std::vector<LedgerEntry> ledger = Ledger();
  ASSERT_EQ(ledger.size(), 1u);
  EXPECT_EQ(ledger[0].status, "0000");
  EXPECT_LT(Read("Lg-File.jra").size(), 2624u);
  // The vote's message and result come as usual.
  EXPECT_NE(Wait("", "ﾒｯｾｰｼﾞ"), kNoWindow);

  ASSERT_TRUE(world().RunUntil([&] { return Read("Lg-File.jra").size() >= 2624; }, 60'000));
  EXPECT_EQ(world().now_ms() - sold_at, 5000);
  EXPECT_EQ(Read("Lg-File.jra").substr(19, 2), "01");
  LogEntry entry = LatestLogEntry();
  EXPECT_EQ(entry.name, name);
  EXPECT_EQ(entry.status, "0000");
}

// A second "投  票" while the log is late sends the form the accepted ticket cleared: it
// is refused, and its log, written at once, stays: the late write does not bring back
// the log without it.
TEST_F(PatTest, AReVoteWhileTheLogIsLateIsRefusedAndItsLogStays) {
  Launch("fault short-file file=ticket-log delay=30s\n");
  ToVoteWindow();
  Buy({.horse = 3, .units = 5, .amount_yen = 500});
  ASSERT_LT(Read("Lg-File.jra").size(), 2624u);
  Vote();
  ConfirmAmount(500);
  ASSERT_TRUE(WaitGone(ConfirmCommunication()));
  for (int wait : {0, 60'000}) {
    SCOPED_TRACE(wait);
    world().RunFor(wait);
    EXPECT_EQ(Read("Lg-File.jra").substr(19, 2), "02");
    EXPECT_EQ(LatestLogEntry().status, "0031");
  }
  EXPECT_EQ(pat_->standin()->balance_yen(), 19500);
  std::vector<LedgerEntry> ledger = Ledger();
  ASSERT_EQ(ledger.size(), 2u);
  EXPECT_EQ(ledger[1].status, "0031");
}

// PAT keeps its log through the day: a stand-in that finds one takes up its entries, the
// next ticket joins them (the latest 99 stay) under a name none of them has.
TEST_F(PatTest, ALogThatWasThereBeforeIsTakenUpAndTheNextTicketJoinsIt) {
  auto log_of = [](const std::vector<std::string>& names) {
    std::vector<TicketLogEntry> entries;
    for (std::size_t k = 0; k < names.size(); ++k) {
      entries.push_back({names[k], k % 4 == 1 ? "0042" : "0000", "0930 R" + std::to_string(k)});
    }
    Bytes bytes = TicketLogBytes(entries);
    return std::string(bytes.begin(), bytes.end());
  };
  std::vector<std::string> full;
  for (int k = 1; k <= 99; ++k) full.push_back(TicketFileName(k == 40 ? 350 : 100 + k));
  struct Case {
    const char* what;
    std::string before;  // the log in PAT's directory at the start
    int entries_after;
    std::string new_name;
  };
  const Case cases[] = {
      {"a full log; its highest serial is not its latest", log_of(full), 99, "Tk000351"},
      {"two entries, the serials wrapped", log_of({"Tk999999", "Tk000000"}), 3, "Tk000001"},
      {"names of another kind", log_of({"AB12", "Tk00012"}), 3, "Tk000001"},
      {"a log cut short is no log", log_of(full).substr(0, 2600), 1, "Tk000001"},
      {"a count of 00 is no log", log_of({"Tk000005"}).replace(19, 2, "00"), 1, "Tk000001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    world().WriteFile("C:\\Pat98\\Lg-File.jra", c.before);
    Launch();
    ToVoteWindow();
    Buy({});
    const std::string log = Read("Lg-File.jra");
    ASSERT_EQ(log.size(), 2624u);
    EXPECT_EQ(log.substr(19, 2), TwoDigits(c.entries_after));
    LogEntry entry = LatestLogEntry();
    EXPECT_EQ(entry.name, c.new_name);
    EXPECT_EQ(entry.status, "0000");
    EXPECT_EQ(Read(entry.name + ".jra").size(), 1009u);
    // The entries before the new one are the old log's latest, byte for byte.
    const std::size_t kept = static_cast<std::size_t>(c.entries_after - 1);
    if (kept > 0) {
      const std::size_t old_count = static_cast<std::size_t>(std::stoi(c.before.substr(19, 2)));
      EXPECT_EQ(log.substr(23, 26 * kept),
                c.before.substr(23 + 26 * (old_count - kept), 26 * kept));
    }
  }
}

TEST_F(PatTest, TheHorseGridCountsTheBottomRowFromTen) {
  Launch(R"(
meeting 阪神 kai=1 nichi=1
  fill races=12 seed=9 first-post=11:00
  race 2 post=11:30
    horse 1 アイ 甲
    horse 2 カイ 乙
    horse 3 サイ 丙
    horse 4 タイ 丁
    horse 5 ナイ 戊
    horse 6 ハイ 己
    horse 7 マイ 庚
    horse 8 ヤイ 辛
    horse 9 ライ 壬
    horse 10 ワイ 癸
    horse 11 ガイ 子
    horse 12 ザイ 丑
    odds 09:00 2 3 4 5 6 7 8 9 10 11 12 13
    result order=12,1,2,3,4
)");
  ToVoteWindow();
  // 阪神 is slot 2; its race list starts at race 1, so race 2 is one Down.
  KeyTicket({.slot = 2, .race_downs = 1, .horse = 12, .units = 1, .amount_yen = 100});
  ConfirmAmount(100);
  ASSERT_TRUE(WaitGone(ConfirmCommunication()));
  ASSERT_EQ(pat_->standin()->sold().size(), 1u) << LatestLogEntry().status;
  const standin::Ticket& ticket = pat_->standin()->sold()[0].ticket;
  EXPECT_EQ(ticket.course_code, 9);
  EXPECT_EQ(ticket.race, 2);
  EXPECT_EQ(ticket.horse, 12);
}

// The purchase windows as the program searches them: classes, captions (full-width and
// half-width as they are) and child order, every child window listed. Combo boxes and
// message texts show content, not captions the program looks for: they are left out.
TEST_F(PatTest, ThePurchaseWindowsHoldTheirControlsInOrder) {
  const std::string vote_window = R"(ThunderRT6FormDC "投票"
  ThunderRT6Frame ""
    ThunderRT6CommandButton "投  票"
    ThunderRT6CommandButton "閉じる"
  ThunderRT6Frame ""
    ThunderRT6Frame "場名"
      ThunderRT6ComboBox
    ThunderRT6Frame "ﾚｰｽ番号"
      ThunderRT6ComboBox
    ThunderRT6Frame "式別"
      ThunderRT6OptionButton "単勝"
      ThunderRT6OptionButton "複勝"
    ThunderRT6Frame "馬番／枠番"
      ThunderRT6OptionButton "通常"
      MSFlexGridWndClass ""
    ThunderRT6Frame "投票枚数"
      ThunderRT6CommandButton "Ｃ"
      ThunderRT6CommandButton "０"
      ThunderRT6CommandButton "１"
      ThunderRT6CommandButton "２"
      ThunderRT6CommandButton "３"
      ThunderRT6CommandButton "４"
      ThunderRT6CommandButton "５"
      ThunderRT6CommandButton "６"
      ThunderRT6CommandButton "７"
      ThunderRT6CommandButton "８"
      ThunderRT6CommandButton "９"
      ThunderRT6CommandButton "Ｏ Ｋ"
)";
  const std::string amount_window = R"(ThunderRT6FormDC "投票金額確認"
  ThunderRT6Frame ""
    ThunderRT6Frame "金額"
      ThunderRT6CommandButton "C"
      ThunderRT6CommandButton "0"
      ThunderRT6CommandButton "1"
      ThunderRT6CommandButton "2"
      ThunderRT6CommandButton "3"
      ThunderRT6CommandButton "4"
      ThunderRT6CommandButton "5"
      ThunderRT6CommandButton "6"
      ThunderRT6CommandButton "7"
      ThunderRT6CommandButton "8"
      ThunderRT6CommandButton "9"
      ThunderRT6CommandButton "円"
  ThunderRT6CommandButton "通常投票"
  ThunderRT6CommandButton "取消"
)";
  const std::string communication_window = R"(ThunderRT6FormDC "通信"
  ThunderRT6CommandButton "ＯＫ"
  ThunderRT6CommandButton "ｷｬﾝｾﾙ"
)";
  auto box = [](std::string_view caption) {
    return "#32770 \"" + std::string(caption) + "\"\n  Static\n  Button \"OK\"\n";
  };
  const std::string result_window = R"(ThunderRT6FormDC "投票結果"
  ThunderRT6CommandButton "閉じる"
)";

  Launch();
  ToVoteWindow();
  EXPECT_EQ(Tree(Find("ThunderRT6FormDC", "投票")), vote_window);
  KeyTicket({.units = 5, .amount_yen = 400});  // an amount that does not match: refused
  ASSERT_NE(Wait("ThunderRT6FormDC", "投票金額確認"), kNoWindow);
  EXPECT_EQ(Tree(Find("ThunderRT6FormDC", "投票金額確認")), amount_window);
  ConfirmAmount(400);
  ASSERT_NE(Wait("ThunderRT6FormDC", "通信"), kNoWindow);
  EXPECT_EQ(Tree(Find("ThunderRT6FormDC", "通信")), communication_window);
  ASSERT_TRUE(WaitGone(ConfirmCommunication()));
  EXPECT_EQ(Tree(Find("", "ｴﾗｰﾒｯｾｰｼﾞ")), box("ｴﾗｰﾒｯｾｰｼﾞ"));
  ASSERT_TRUE(Answer("ｴﾗｰﾒｯｾｰｼﾞ"));
  Vote();
  ConfirmAmount(500);
  ASSERT_TRUE(WaitGone(ConfirmCommunication()));
  ASSERT_NE(Wait("", "ﾒｯｾｰｼﾞ"), kNoWindow);
  EXPECT_EQ(Tree(Find("", "ﾒｯｾｰｼﾞ")), box("ﾒｯｾｰｼﾞ"));
  ASSERT_TRUE(Answer("ﾒｯｾｰｼﾞ"));
  ASSERT_NE(Wait("ThunderRT6FormDC", "投票結果"), kNoWindow);
  EXPECT_EQ(Tree(Find("ThunderRT6FormDC", "投票結果")), result_window);
}

// The race box and the horse grid as the purchase phase keys them, ticket after ticket in
// one vote window: eleven Ups reach the first open race from wherever the box stands,
// Downs go down the list; the grid's top row is 1-9, its bottom row 10-18.
TEST_F(PatTest, TheRaceBoxAndTheHorseGridReadBackWhatThePhaseKeys) {
  std::string eighteen;
  for (int horse = 1; horse <= 18; ++horse) {
    eighteen += "    horse " + std::to_string(horse) + " ウマ" + std::to_string(horse) + " 騎手\n";
  }
  Launch(
      "meeting 阪神 kai=1 nichi=1 open=000111111111\n"
      "  fill races=12 seed=9 first-post=11:00\n"
      "  race 4 post=12:30\n" +
      eighteen + "  race 12 post=16:30\n" + eighteen);
  ToVoteWindow();
  struct Case {
    int race_downs, horse, race;
  };
  // 阪神 is slot 2; its list starts at race 4, its first open race.
  const Case cases[] = {{8, 18, 12}, {0, 1, 4}, {8, 10, 12}, {0, 9, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE("race " + std::to_string(c.race) + ", horse " + std::to_string(c.horse));
    const std::size_t sold = pat_->standin()->sold().size();
    KeyTicket({.slot = 2, .race_downs = c.race_downs, .horse = c.horse});
    ConfirmAmount(100);
    ASSERT_TRUE(WaitGone(ConfirmCommunication()));
    ASSERT_EQ(pat_->standin()->sold().size(), sold + 1) << LatestLogEntry().status;
    const standin::Ticket& ticket = pat_->standin()->sold().back().ticket;
    EXPECT_EQ(ticket.course_code, 9);
    EXPECT_EQ(ticket.race, c.race);
    EXPECT_EQ(ticket.horse, c.horse);
    ASSERT_NE(Wait("", "ﾒｯｾｰｼﾞ"), kNoWindow);
    ASSERT_TRUE(Answer("ﾒｯｾｰｼﾞ"));
  }
}

// Every fault of the scenario format changes what the stand-in does.
TEST_F(PatTest, EveryFaultHasItsEffect) {
  struct Case {
    const char* fault;
    std::function<void(PatTest&)> check;
  };
  const Case cases[] = {
      {"fault login-error",
       [](PatTest& t) {
         t.LogIn("12345678", "8147");
         EXPECT_NE(t.Wait("", "ｴﾗｰﾒｯｾｰｼﾞ"), kNoWindow);
         EXPECT_EQ(t.Find("ThunderRT6FormDC", "JRA PAT for Win 98/95"), kNoWindow);
       }},
      {"fault meeting-fetch-error",
       [](PatTest& t) {
         t.LogIn("12345678", "8147");
         WindowHandle question = t.Wait("ThunderRT6FormDC", "JRA PAT for Win 98/95");
         t.Press(t.Child(t.Child(question, "ThunderRT6PictureBoxDC"), "ThunderRT6CommandButton",
                         "取得する"),
                 false);
         t.ConfirmCommunication(true);
         ASSERT_NE(t.Wait("", "ｴﾗｰﾒｯｾｰｼﾞ", kCommunicationWait), kNoWindow);
         EXPECT_FALSE(t.Exists("Uy-A.jra"));
         EXPECT_EQ(t.Find("ThunderRT6FormDC", "開催場案内　"), kNoWindow);
         ASSERT_TRUE(t.Answer("ｴﾗｰﾒｯｾｰｼﾞ"));
         EXPECT_NE(t.Wait("ThunderRT6FormDC", "JRA PAT for Win 98/95"), kNoWindow);
       }},
      {"fault missing-file file=race-card race=3",
       [](PatTest& t) {
         Information info = t.OpenInformation();
         t.Order(info, 0, [&] {
           t.Key(info.grid, msg::kVkDown, 2);
           for (int race = 1; race <= 4; ++race) {
             t.Key(info.grid, msg::kVkReturn);
             t.Key(info.grid, msg::kVkRight);
           }
         });
         t.Communicate();
         EXPECT_FALSE(t.Exists(RaceCardFileName(t.Kyoto(), 3)));
         EXPECT_TRUE(t.Exists(RaceCardFileName(t.Kyoto(), 4)));
         // Only once: the re-order brings it.
         t.Press(info.communicate);
         t.Communicate();
         EXPECT_TRUE(t.Exists(RaceCardFileName(t.Kyoto(), 3)));
       }},
      {"fault short-file file=meeting",
       [](PatTest& t) {
         t.ToMainMenu();
         EXPECT_LT(t.Read("Uy-A.jra").size(), 652u);
         EXPECT_EQ(t.Read("Uy-B.jra").size(), 652u);
       }},
      {"fault extra-message-boxes count=2 phase=cards",
       [](PatTest& t) {
         Information info = t.OpenInformation();
         t.Order(info, 0, [&] {
           t.Key(info.grid, msg::kVkDown, 2);
           t.Key(info.grid, msg::kVkReturn);
         });
         WindowHandle communication = t.ConfirmCommunication();
         for (int box = 0; box < 2; ++box) {
           ASSERT_NE(t.Wait("", "ﾒｯｾｰｼﾞ"), kNoWindow);
           // The communication waits for the box.
           t.world().RunFor(10'000);
           EXPECT_TRUE(t.desktop().IsWindow(communication));
           EXPECT_TRUE(t.Answer("ﾒｯｾｰｼﾞ"));
         }
         EXPECT_TRUE(t.WaitGone(communication));
         EXPECT_TRUE(t.Exists(RaceCardFileName(t.Kyoto(), 1)));
       }},
      {"fault slow-windows delay=4s",
       [](PatTest& t) {
         t.world().RunFor(3'000);
         EXPECT_EQ(t.Find("ThunderRT6FormDC", "JRA PAT  for  Win 98/95"), kNoWindow);
         t.world().RunFor(2'000);
         EXPECT_NE(t.Find("ThunderRT6FormDC", "JRA PAT  for  Win 98/95"), kNoWindow);
       }},
      {"fault reject-ticket race=3 status=0102",
       [](PatTest& t) {
         t.ToVoteWindow();
         t.Buy({});
         EXPECT_EQ(t.LatestLogEntry().status, "0102");
         EXPECT_NE(t.Find("", "ｴﾗｰﾒｯｾｰｼﾞ"), kNoWindow);
         EXPECT_EQ(t.pat_->standin()->balance_yen(), 20000);
         // The refused entry names its ticket file too: what was voted.
         const std::string refused = t.Read(t.LatestLogEntry().name + ".jra");
         ASSERT_EQ(refused.size(), 1009u);
         EXPECT_EQ(refused.substr(28, 2), "03");
         EXPECT_EQ(refused.substr(33, 6), "030001");
       }},
      {"fault hand-ticket status=0031",
       [](PatTest& t) {
         t.ToVoteWindow();
         t.Buy({});
         // The user's ticket refused: in the log with its file, nothing paid for it.
         const std::vector<LedgerEntry> ledger = t.Ledger();
         ASSERT_EQ(ledger.size(), 2u);
         EXPECT_TRUE(ledger[0].by_hand);
         EXPECT_EQ(ledger[0].status, "0031");
         EXPECT_EQ(ledger[1].status, "0000");
         const std::string log = t.Read("Lg-File.jra");
         ASSERT_EQ(log.substr(19, 2), "02");
         EXPECT_EQ(log.substr(23 + 22, 4), "0031");
         const std::string hand = t.Read(log.substr(23, 8) + ".jra");
         ASSERT_EQ(hand.size(), 1009u);
         EXPECT_EQ(hand.substr(35, 4), "0002");
         EXPECT_EQ(t.pat_->standin()->balance_yen(), 20000 - 100);
       }},
      {"fault hand-ticket",
       [](PatTest& t) {
         t.ToVoteWindow();
         t.Buy({});
         // The user's ticket on the race voted, one unit more, logged just before the vote's
         // own entry, its file there with it.
         const std::vector<LedgerEntry> ledger = t.Ledger();
         ASSERT_EQ(ledger.size(), 2u);
         EXPECT_TRUE(ledger[0].by_hand);
         EXPECT_EQ(ledger[0].race, 3);
         EXPECT_EQ(ledger[0].horse, 3);
         EXPECT_EQ(ledger[0].units, 2);
         EXPECT_EQ(ledger[0].status, "0000");
         EXPECT_FALSE(ledger[1].by_hand);
         EXPECT_EQ(ledger[1].units, 1);
         const std::string log = t.Read("Lg-File.jra");
         ASSERT_EQ(log.substr(19, 2), "02");
         const std::string hand = t.Read(log.substr(23, 8) + ".jra");
         ASSERT_EQ(hand.size(), 1009u);
         EXPECT_EQ(hand.substr(28, 2), "03");
         EXPECT_EQ(hand.substr(35, 4), "0002");
         EXPECT_EQ(t.LatestLogEntry().name, log.substr(23 + 26, 8));
         EXPECT_EQ(t.pat_->standin()->balance_yen(), 20000 - 300);
       }},
      {"fault hand-ticket race=5",
       [](PatTest& t) {
         t.ToVoteWindow();
         t.Buy({});
         // A race the vote has not reached yet.
         const std::vector<LedgerEntry> ledger = t.Ledger();
         ASSERT_EQ(ledger.size(), 2u);
         EXPECT_TRUE(ledger[0].by_hand);
         EXPECT_EQ(ledger[0].race, 5);
         EXPECT_EQ(ledger[1].race, 3);
       }},
      {"fault pat-closes phase=vote",
       [](PatTest& t) {
         t.ToVoteWindow();
         t.Buy({});
         // Gone halfway through the vote's communication: nothing sold, nothing logged.
         EXPECT_FALSE(t.pat_->running());
         t.world().RunFor(10'000);
         EXPECT_FALSE(t.Exists("Lg-File.jra"));
         EXPECT_EQ(t.pat_->standin()->balance_yen(), 20000);
         EXPECT_TRUE(t.pat_->standin()->sold().empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    Reset();
    Launch(std::string("\n") + c.fault + "\n");
    c.check(*this);
    const FaultBook& faults = pat_->standin()->faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_GE(faults.Acted(0), 1) << "the fault never acted";
  }
}

// Where PAT's interface leaves its behaviour open, the scenario's behaviour line and the
// log PAT's directory holds at the start.
TEST_F(PatTest, EachBehaviourHasItsEffect) {
  struct Case {
    const char* lines;
    std::function<void(PatTest&)> check;
  };
  const Case cases[] = {
      {"behaviour vote-form=kept",
       [](PatTest& t) {
         t.ToVoteWindow();
         t.Buy({.horse = 3, .units = 5, .amount_yen = 500});
         // "投  票" alone sends the same ticket again, and it is sold again.
         t.Vote();
         t.ConfirmAmount(500);
         ASSERT_TRUE(t.WaitGone(t.ConfirmCommunication()));
         const std::vector<LedgerEntry> ledger = t.Ledger();
         ASSERT_EQ(ledger.size(), 2u);
         for (const LedgerEntry& entry : ledger) {
           EXPECT_EQ(entry.status, "0000");
           EXPECT_EQ(entry.horse, 3);
           EXPECT_EQ(entry.units, 5);
         }
         EXPECT_EQ(t.pat_->standin()->balance_yen(), 19000);
       }},
      {"behaviour log-wrap=restart\nticket-log entries=99",
       [](PatTest& t) {
         EXPECT_EQ(t.Read("Lg-File.jra").substr(19, 2), "99");
         t.ToVoteWindow();
         t.Buy({});
         const std::string log = t.Read("Lg-File.jra");
         EXPECT_EQ(log.substr(19, 2), "01");
         EXPECT_EQ(log.substr(23, 8), "Tk000100");  // entry 1 overwritten
         EXPECT_EQ(log.substr(49, 8), "Tk000002");  // entry 2 from before
         EXPECT_EQ(t.LatestLogEntry().status, "0000");
       }},
      {"behaviour ticket-names=cyclic\nticket-log entries=99",
       [](PatTest& t) {
         t.ToVoteWindow();
         t.Buy({});
         // Tk000099 was the last name: the next is Tk000001 again, in a log that still
         // held an entry of that name until this one shifted it out.
         const std::string log = t.Read("Lg-File.jra");
         EXPECT_EQ(log.substr(19, 2), "99");
         EXPECT_EQ(log.substr(23, 8), "Tk000002");
         EXPECT_EQ(t.LatestLogEntry().name, "Tk000001");
         EXPECT_EQ(t.LatestLogEntry().status, "0000");
       }},
      {"stale-files\nticket-log entries=3",
       [](PatTest& t) {
         // Last year's files of the day's names, dated a year before, until the day
         // writes its own.
         auto year_of = [&](const std::string& name) {
           return t.world().platform().files.WrittenAt("C:\\Pat98\\" + name).value().year;
         };
         const int today = t.world().Now().year;
         const std::string card = RaceCardFileName(t.Kyoto(), 3);
         for (const std::string& name :
              {card, OddsFileName(t.Kyoto(), 3), ResultFileName(t.Kyoto(), 3),
               std::string("Uy-A.jra"), std::string("Tk000002.jra")}) {
           SCOPED_TRACE(name);
           ASSERT_TRUE(t.Exists(name));
           EXPECT_EQ(year_of(name), today - 1);
         }
         EXPECT_EQ(t.Read(ResultFileName(t.Kyoto(), 3)).substr(92, 2), "01");  // not 03
         // The race cards downloaded: the day's own.
         const Information info = t.OpenInformation();
         t.Order(info, 0, [&] {
           t.Key(info.grid, msg::kVkDown, 2);
           t.Key(info.grid, msg::kVkRight, 2);
           t.Key(info.grid, msg::kVkReturn);
         });
         t.Communicate();
         EXPECT_EQ(year_of(card), today);
       }},
      {"ticket-log entries=99",
       [](PatTest& t) {
         t.ToVoteWindow();
         t.Buy({});
         const std::string log = t.Read("Lg-File.jra");
         EXPECT_EQ(log.substr(19, 2), "99");
         EXPECT_EQ(log.substr(23, 8), "Tk000002");  // shifted: the oldest went
         EXPECT_EQ(t.LatestLogEntry().name, "Tk000100");
       }},
      {"ticket-log entries=0",
       [](PatTest& t) {
         // An empty log stays as it is until the first vote.
         const Bytes empty = StartingTicketLog(0);
         t.ToVoteWindow();
         EXPECT_EQ(t.Read("Lg-File.jra"), std::string(empty.begin(), empty.end()));
         t.Buy({});
         EXPECT_EQ(t.Read("Lg-File.jra").substr(19, 2), "01");
         EXPECT_EQ(t.LatestLogEntry().name, "Tk000001");
       }},
      {"behaviour grease=on",
       [](PatTest& t) {
         t.ToVoteWindow();
         t.Buy({});
         const LogEntry entry = t.LatestLogEntry();
         EXPECT_EQ(entry.status, "0000");
         const std::string ticket = t.Read(entry.name + ".jra");
         ASSERT_EQ(ticket.size(), 1009u);
         EXPECT_EQ(ticket.substr(31, 2), "  ");      // a win ticket's pair field
         EXPECT_EQ(ticket.substr(33, 6), "030001");  // horse 3, one unit
         EXPECT_NE(ticket.substr(39, 40), std::string(40, ' '));
         EXPECT_NE(t.Read("Lg-File.jra").substr(0, 19), std::string(19, ' '));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    Reset();
    Launch(std::string("\n") + c.lines + "\n");
    c.check(*this);
  }
}

}  // namespace
}  // namespace velmora::standin::sim

namespace velmora::standin::sim {
namespace {

TEST(SimPatStartTest, ADayThatWouldRunPastMidnightIsRefusedAtItsStart) {
  // Relative times: started at 20:00, the last race would come after midnight.
  ScenarioParseResult parsed = ParseScenario(R"(
date 2026-03-01
meeting 京都 kai=3 nichi=4
  fill races=12 seed=7 first-post=+12m every=30m
)");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  platform::sim::ScratchWorld late(platform::LocalTime{2026, 3, 1, 20, 0, 0, 0});
  auto pat = InstallSimPat(late.world, *parsed.scenario);
  EXPECT_THROW(pat->Launch("C:\\Pat98"), std::invalid_argument);
  EXPECT_FALSE(pat->running());
  EXPECT_TRUE(late.world.TopLevelWindows().empty());

  platform::sim::ScratchWorld morning(platform::LocalTime{2026, 3, 1, 9, 30, 0, 0});
  auto played = InstallSimPat(morning.world, *parsed.scenario);
  played->Launch("C:\\Pat98");
  EXPECT_TRUE(played->running());
}

}  // namespace
}  // namespace velmora::standin::sim
