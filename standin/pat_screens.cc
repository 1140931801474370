#include "standin/pat_screens.h"

#include <array>

namespace velmora::standin {
namespace {

Node Make(NodeKind kind, std::string_view class_name, std::string_view caption, Box box) {
  Node node;
  node.kind = kind;
  node.class_name = class_name;
  node.caption = caption;
  node.box = box;
  return node;
}

int Frame(Screen& screen, int parent, std::string_view caption, Box box) {
  return screen.Add(parent, Make(NodeKind::kFrame, kFrameClass, caption, box));
}

int Button(Screen& screen, int parent, std::string_view caption, Box box) {
  return screen.Add(parent, Make(NodeKind::kButton, kButtonClass, caption, box));
}

int Option(Screen& screen, int parent, std::string_view caption, Box box) {
  return screen.Add(parent, Make(NodeKind::kOption, kOptionClass, caption, box));
}

int Label(Screen& screen, int parent, std::string_view text, Box box) {
  return screen.Add(parent, Make(NodeKind::kLabel, "", text, box));
}

int TextBox(Screen& screen, int parent, Box box, bool secret) {
  Node node = Make(NodeKind::kTextBox, kTextBoxClass, "", box);
  node.secret = secret;
  return screen.Add(parent, std::move(node));
}

int Combo(Screen& screen, int parent, const std::vector<std::string>& items, Box box) {
  Node node = Make(NodeKind::kCombo, kComboClass, "", box);
  node.items = items;
  node.list = ListSelection(static_cast<int>(items.size()), 0);
  if (!items.empty()) node.caption = items.front();
  return screen.Add(parent, std::move(node));
}

constexpr std::array<std::string_view, 10> kFullWidthDigits = {"０", "１", "２", "３", "４",
                                                               "５", "６", "７", "８", "９"};
constexpr std::array<std::string_view, 10> kHalfWidthDigits = {"0", "1", "2", "3", "4",
                                                               "5", "6", "7", "8", "9"};

}  // namespace

Box LoginBox() { return {180, 140, 420, 260}; }
Box QuestionBox() { return {200, 180, 380, 170}; }
Box CommunicationBox() { return {220, 200, 340, 160}; }
Box GuideBox(int courses) { return {200, 160, 400, 150 + 40 * ((courses + 2) / 3)}; }
Box MainMenuBox() { return {60, 60, 300, 340}; }
Box InformationBox() { return {120, 80, 660, 440}; }
Box VoteBox() { return {140, 60, 600, 470}; }
Box AmountBox() { return {200, 120, 400, 330}; }
Box VoteResultBox() { return {220, 160, 360, 200}; }
Box MessageWindowBox() { return {260, 220, 320, 140}; }

LoginScreen BuildLogin(Screen& screen) {
  LoginScreen ids;
  int f1 = Frame(screen, Screen::kRoot, "", {8, 8, 396, 210});
  int f2 = Frame(screen, f1, "ログイン", {10, 10, 376, 140});
  int f3 = Frame(screen, f2, "加入者情報", {10, 24, 356, 104});
  Label(screen, f3, "加入者番号", {16, 28, 100, 20});
  ids.number = TextBox(screen, f3, {130, 24, 150, 24}, false);
  Label(screen, f3, "暗証番号", {16, 64, 100, 20});
  ids.pin = TextBox(screen, f3, {130, 60, 90, 24}, true);
  ids.ok = Button(screen, f1, "ＯＫ", {100, 162, 90, 32});
  ids.quit = Button(screen, f1, "終了", {206, 162, 90, 32});
  return ids;
}

QuestionScreen BuildQuestion(Screen& screen) {
  QuestionScreen ids;
  Label(screen, Screen::kRoot, "本日の開催データを取得しますか？", {20, 16, 340, 24});
  Node picture = Make(NodeKind::kPicture, kPictureClass, "", {20, 52, 330, 60});
  int box = screen.Add(Screen::kRoot, std::move(picture));
  ids.fetch = Button(screen, box, "取得する", {14, 12, 140, 34});
  ids.no_fetch = Button(screen, box, "取得しない", {174, 12, 140, 34});
  return ids;
}

CommunicationScreen BuildCommunication(Screen& screen) {
  CommunicationScreen ids;
  ids.status = Label(screen, Screen::kRoot, "ホストと通信します。", {20, 18, 300, 24});
  ids.ok = Button(screen, Screen::kRoot, "ＯＫ", {50, 64, 100, 34});
  ids.cancel = Button(screen, Screen::kRoot, "ｷｬﾝｾﾙ", {170, 64, 100, 34});
  return ids;
}

GuideScreen BuildGuide(Screen& screen, const std::vector<std::string>& course_names) {
  GuideScreen ids;
  Label(screen, Screen::kRoot, "本日の開催場を選んでください。", {20, 12, 360, 24});
  int rows = (static_cast<int>(course_names.size()) + 2) / 3;
  int frame = Frame(screen, Screen::kRoot, "", {16, 44, 360, 30 + 40 * rows});
  for (std::size_t i = 0; i < course_names.size(); ++i) {
    int column = static_cast<int>(i % 3);
    int row = static_cast<int>(i / 3);
    ids.courses.push_back(
        Button(screen, frame, course_names[i], {14 + 114 * column, 18 + 40 * row, 104, 32}));
  }
  return ids;
}

MainMenuScreen BuildMainMenu(Screen& screen) {
  MainMenuScreen ids;
  Label(screen, Screen::kRoot, "メインメニュー", {20, 10, 260, 24});
  Node menu = Make(NodeKind::kMenu, kPictureClass, "", {20, 40, 250, 250});
  menu.items = {"投票", "パドック", "照会", "入出金", "開催場案内", "設定", "終了"};
  menu.menu = MenuFocus(kMenuPositions, 0);
  ids.menu = screen.Add(Screen::kRoot, std::move(menu));
  return ids;
}

InformationScreen BuildInformation(Screen& screen, const std::vector<std::string>& course_names) {
  InformationScreen ids;
  int outer = Frame(screen, Screen::kRoot, "", {8, 8, 636, 390});
  int course = Frame(screen, outer, "場名", {10, 10, 150, 56});
  ids.course = Combo(screen, course, course_names, {10, 20, 128, 24});
  int kind = Frame(screen, outer, "情報", {170, 10, 220, 56});
  ids.fetch_option = Option(screen, kind, "情報取得", {10, 22, 96, 22});
  ids.show_option = Option(screen, kind, "情報表示", {112, 22, 96, 22});
  screen.node(ids.show_option).checked = true;
  int show = Frame(screen, outer, "表示", {400, 10, 110, 56});
  Label(screen, show, "一覧", {10, 24, 80, 20});
  int order = Frame(screen, outer, "並び順", {520, 10, 106, 56});
  Label(screen, order, "馬番順", {10, 24, 80, 20});
  int print = Frame(screen, outer, "印刷", {10, 72, 150, 40});
  Label(screen, print, "しない", {10, 16, 80, 20});
  int state = Frame(screen, outer, "状態", {170, 72, 456, 40});
  ids.status = Label(screen, state, "", {10, 16, 430, 20});
  int data = Frame(screen, outer, "データ選択", {10, 118, 616, 200});
  Node grid = Make(NodeKind::kGrid, kGridClass, "", {10, 20, 596, 170});
  grid.grid = GridState(kInfoRows, kInfoColumns);
  grid.row_headings = {"単複ｵｯｽﾞ", "馬体重", "出馬表", "連勝ｵｯｽﾞ", "確定成績"};
  for (int race = 1; race <= kInfoColumns; ++race) {
    grid.column_headings.push_back(std::to_string(race) + "R");
  }
  ids.grid = screen.Add(data, std::move(grid));
  ids.communicate = Button(screen, outer, "通信", {380, 330, 110, 40});
  ids.close = Button(screen, outer, "閉じる", {506, 330, 110, 40});
  return ids;
}

VoteScreen BuildVote(Screen& screen, const std::vector<std::string>& course_names) {
  VoteScreen ids;
  int first = Frame(screen, Screen::kRoot, "", {8, 376, 576, 56});
  ids.vote = Button(screen, first, "投  票", {300, 14, 120, 34});
  ids.close = Button(screen, first, "閉じる", {440, 14, 120, 34});
  int second = Frame(screen, Screen::kRoot, "", {8, 8, 576, 364});
  int course = Frame(screen, second, "場名", {10, 10, 140, 56});
  ids.course = Combo(screen, course, course_names, {10, 20, 118, 24});
  int race = Frame(screen, second, "ﾚｰｽ番号", {160, 10, 120, 56});
  ids.race = Combo(screen, race, {}, {10, 20, 98, 24});
  int type = Frame(screen, second, "式別", {290, 10, 276, 56});
  // The bet types PAT's vote window offers, one option each, side by side.
  constexpr state::BetType kOffered[] = {state::BetType::kWin, state::BetType::kPlace};
  for (std::size_t i = 0; i < std::size(kOffered); ++i) {
    const int left = 10 + 90 * static_cast<int>(i);
    ids.bet_types.emplace_back(
        kOffered[i], Option(screen, type, state::BetTypeWords(kOffered[i]), {left, 22, 80, 22}));
  }
  int horses = Frame(screen, second, "馬番／枠番", {10, 72, 556, 130});
  ids.ordinary = Option(screen, horses, "通常", {10, 20, 80, 22});
  Node grid = Make(NodeKind::kGrid, kGridClass, "", {10, 48, 536, 72});
  grid.grid = GridState(2, 9);
  for (int horse = 1; horse <= 18; ++horse) grid.column_headings.push_back(std::to_string(horse));
  ids.horses = screen.Add(horses, std::move(grid));
  int keypad = Frame(screen, second, "投票枚数", {10, 208, 556, 146});
  ids.units_label = Label(screen, keypad, "000枚", {14, 24, 120, 24});
  ids.clear = Button(screen, keypad, "Ｃ", {150, 20, 50, 30});
  for (int digit = 0; digit <= 9; ++digit) {
    int column = digit % 5;
    int row = digit / 5;
    ids.digits[digit] = Button(screen, keypad, kFullWidthDigits[static_cast<std::size_t>(digit)],
                               {210 + 56 * column, 20 + 40 * row, 50, 30});
  }
  ids.units_ok = Button(screen, keypad, "Ｏ Ｋ", {210, 100, 106, 30});
  return ids;
}

AmountScreen BuildAmount(Screen& screen) {
  AmountScreen ids;
  int outer = Frame(screen, Screen::kRoot, "", {8, 8, 376, 230});
  ids.summary = Label(screen, outer, "", {12, 16, 350, 40});
  int keypad = Frame(screen, outer, "金額", {12, 60, 352, 160});
  ids.amount_label = Label(screen, keypad, "0円", {12, 24, 120, 24});
  ids.clear = Button(screen, keypad, "C", {140, 20, 44, 30});
  for (int digit = 0; digit <= 9; ++digit) {
    int column = digit % 5;
    int row = digit / 5;
    ids.digits[digit] = Button(screen, keypad, kHalfWidthDigits[static_cast<std::size_t>(digit)],
                               {12 + 50 * column, 60 + 40 * row, 44, 30});
  }
  ids.yen = Button(screen, keypad, "円", {270, 60, 70, 70});
  ids.confirm = Button(screen, Screen::kRoot, "通常投票", {80, 248, 110, 36});
  ids.cancel = Button(screen, Screen::kRoot, "取消", {210, 248, 110, 36});
  return ids;
}

VoteResultScreen BuildVoteResult(Screen& screen) {
  VoteResultScreen ids;
  ids.summary = Label(screen, Screen::kRoot, "", {16, 14, 320, 80});
  ids.close = Button(screen, Screen::kRoot, "閉じる", {120, 110, 110, 34});
  return ids;
}

MessageScreen BuildMessage(Screen& screen, std::string_view text) {
  MessageScreen ids;
  ids.text =
      screen.Add(Screen::kRoot, Make(NodeKind::kLabel, kStaticClass, text, {16, 16, 280, 40}));
  ids.ok = screen.Add(Screen::kRoot,
                      Make(NodeKind::kButton, kDialogButtonClass, "OK", {110, 64, 90, 30}));
  return ids;
}

}  // namespace velmora::standin
