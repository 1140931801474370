// The settings panels, row by row as designed.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/main_form_design.h"
#include "ui/form.h"
#include "ui/pictures.h"

namespace velmora::resources {
namespace {

using ui::ControlKind;
using Bounds = std::array<int, 4>;

struct Row {
  std::string_view name;
  ControlKind kind;
  std::string_view parent;
  Bounds bounds;
  std::string_view caption;
  std::optional<ui::FontSpec> font;  // nullopt: as the panel's
  ui::CursorShape cursor = ui::CursorShape::kDefault;
};

void ExpectRows(const ui::Form& form, const Row* rows, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    const ui::Control& control = form[row.name];
    EXPECT_EQ(control.kind(), row.kind);
    EXPECT_EQ(control.parent(), row.parent);
    EXPECT_EQ((Bounds{control.left(), control.top(), control.width(), control.height()}),
              row.bounds);
    EXPECT_EQ(control.caption(), row.caption);
    if (row.font) {
      EXPECT_EQ(control.font(), *row.font);
    }
    EXPECT_EQ(control.state().cursor, row.cursor);
  }
}

void ExpectTitleBar(const ui::Control& title, std::string_view caption) {
  EXPECT_EQ(title.caption(), caption);
  EXPECT_EQ((Bounds{title.left(), title.top(), title.width(), title.height()}),
            (Bounds{1, 1, 431, 17}));
  EXPECT_EQ(title.state().text_color, ui::colors::kWhite);
  EXPECT_EQ(title.state().background, ui::colors::kNavy);
  EXPECT_EQ(title.state().align, ui::TextAlign::kCenter);
  EXPECT_EQ(title.font(), (ui::FontSpec{"ＭＳ ゴシック", 13, false}));
}

const ui::FontSpec kGothic16Bold{"ＭＳ ゴシック", 16, true};
const ui::FontSpec kGothic19Bold{"ＭＳ ゴシック", 19, true};
constexpr ui::CursorShape kHand = ui::CursorShape::kHand;

TEST(SettingsPanelsDesignTest, TheDirectoryPanelAsLaidOut) {
  const ui::Form form(MainFormDesign());
  ExpectTitleBar(form["StaticText1"], "Pat98 for Win 起動ﾃﾞｨﾚｸﾄﾘ");
  const Row rows[] = {
      {"Label1",
       ControlKind::kLabel,
       "OptPanel",
       {16, 32, 262, 16},
       "Pat98 for Win 起動ディレクトリ",
       kGothic16Bold},
      {"EditPatWinDir", ControlKind::kEdit, "OptPanel", {16, 52, 261, 20}, "", std::nullopt},
      {"BitBtn2",
       ControlKind::kButton,
       "OptPanel",
       {288, 52, 125, 45},
       "ディレクトリ",
       kGothic16Bold,
       kHand},
      {"DirBar", ControlKind::kProgressBar, "OptPanel", {16, 80, 261, 16}, "", std::nullopt},
      {"Image1", ControlKind::kImage, "OptPanel", {68, 104, 149, 29}, "", std::nullopt},
      {"Panel3", ControlKind::kPanel, "OptPanel", {12, 140, 221, 93}, "", std::nullopt},
      {"DirTree", ControlKind::kTreeView, "OptPanel", {240, 100, 177, 129}, "", std::nullopt},
      {"BitSetOK",
       ControlKind::kButton,
       "OptPanel",
       {244, 236, 85, 25},
       "設定",
       std::nullopt,
       kHand},
      {"BitSetNG",
       ControlKind::kButton,
       "OptPanel",
       {332, 236, 85, 25},
       "キャンセル",
       std::nullopt,
       kHand},
  };
  ExpectRows(form, rows, std::size(rows));
  EXPECT_TRUE(form["EditPatWinDir"].state().read_only);
  EXPECT_EQ((std::array{form["DirBar"].state().range_min, form["DirBar"].state().range_max}),
            (std::array{0, 255}));
  EXPECT_EQ(form["Image1"].picture(), ui::pictures::kDirectory);
  EXPECT_TRUE(form["Image1"].state().stretch);
  EXPECT_EQ(form["Panel3"].state().background, ui::colors::kWhite);
  EXPECT_EQ(form["Panel3"].state().bevel_outer, ui::BevelStyle::kLowered);
  EXPECT_FALSE(form["DirTree"].visible());

  // The white box's four lines, in 16-pixel "ＭＳ ゴシック", top to bottom.
  const char* const lines[] = {"JRA PAT for Win 98/95 の", "インストール先", "起動ディレクトリを",
                               "設定してください。"};
  int last_top = -1, line = 0;
  for (const auto& control : form.controls()) {
    if (control->parent() != "Panel3") continue;
    ASSERT_LT(line, 4);
    SCOPED_TRACE(lines[line]);
    EXPECT_EQ(control->caption(), lines[line]);
    EXPECT_EQ(control->font(), (ui::FontSpec{"ＭＳ ゴシック", 16, false}));
    EXPECT_GT(control->top(), last_top);
    EXPECT_LE(control->top() + control->height(), 93);
    last_top = control->top();
    ++line;
  }
  EXPECT_EQ(line, 4);
}

TEST(SettingsPanelsDesignTest, TheLoginPanelAsLaidOut) {
  const ui::Form form(MainFormDesign());
  ExpectTitleBar(form["StaticText6"], "Pat98 for Win 初期設定");
  const Row rows[] = {
      {"Label2",
       ControlKind::kLabel,
       "IDPassPanel",
       {16, 36, 94, 16},
       "ＰＡＴ ＩＤ",
       kGothic16Bold},
      {"PATIDEdit", ControlKind::kEdit, "IDPassPanel", {136, 32, 117, 27}, "", kGothic19Bold},
      {"Label3", ControlKind::kLabel, "IDPassPanel", {16, 68, 85, 16}, "パスワード", kGothic16Bold},
      {"PATPWEdit", ControlKind::kEdit, "IDPassPanel", {136, 64, 117, 27}, "", kGothic19Bold},
      {"ItemBox",
       ControlKind::kGroupBox,
       "IDPassPanel",
       {12, 96, 405, 49},
       "予備アイテム",
       std::nullopt},
      {"CheckNoneGetData1",
       ControlKind::kCheckBox,
       "ItemBox",
       {12, 20, 161, 17},
       "開催データ取得しない。",
       std::nullopt},
      {"CheckKaisaiBox1",
       ControlKind::kCheckBox,
       "ItemBox",
       {204, 20, 193, 17},
       "関西地区(ﾉｰﾁｪｯｸ：関東地区)",
       std::nullopt},
      {"SpeedBox",
       ControlKind::kGroupBox,
       "IDPassPanel",
       {12, 152, 225, 61},
       "Pat98 for Win 制御速度",
       std::nullopt},
      {"ConSpeed1", ControlKind::kRadioButton, "IDPassPanel", {28, 176, 33, 17}, "1", std::nullopt},
      {"ConSpeed2", ControlKind::kRadioButton, "IDPassPanel", {68, 176, 33, 17}, "2", std::nullopt},
      {"ConSpeed3",
       ControlKind::kRadioButton,
       "IDPassPanel",
       {108, 176, 33, 17},
       "3",
       std::nullopt},
      {"ConSpeed4",
       ControlKind::kRadioButton,
       "IDPassPanel",
       {148, 176, 33, 17},
       "4",
       std::nullopt},
      {"ConSpeed5",
       ControlKind::kRadioButton,
       "IDPassPanel",
       {188, 176, 33, 17},
       "5",
       std::nullopt},
      {"StaticText12",
       ControlKind::kStaticText,
       "IDPassPanel",
       {20, 192, 39, 16},
       "はやい",
       std::nullopt},
      {"StaticText13",
       ControlKind::kStaticText,
       "IDPassPanel",
       {180, 192, 37, 16},
       "おそい",
       std::nullopt},
      {"SpeedNote",
       ControlKind::kLabel,
       "IDPassPanel",
       {244, 156, 173, 70},
       "手順の間隔\n1:0.02秒 2:0.1秒 3:0.5秒\n4:1秒 5:3秒\n時刻を待つ手順は、どの速さでも 1 "
       "時間まで"
       "待ちます。",
       std::nullopt},
      {"BitIDSetOK",
       ControlKind::kButton,
       "IDPassPanel",
       {240, 232, 85, 25},
       "設定",
       std::nullopt,
       kHand},
      {"BitIDSetNG",
       ControlKind::kButton,
       "IDPassPanel",
       {332, 232, 85, 25},
       "キャンセル",
       std::nullopt,
       kHand},
  };
  ExpectRows(form, rows, std::size(rows));
  EXPECT_EQ(form["PATIDEdit"].state().max_length, 8);
  EXPECT_EQ(form["PATPWEdit"].state().max_length, 4);
  EXPECT_TRUE(form["PATPWEdit"].state().password);
  EXPECT_FALSE(form["CheckNoneGetData1"].checked());
  EXPECT_TRUE(form["CheckKaisaiBox1"].checked());
  for (int speed = 1; speed <= 5; ++speed) {
    EXPECT_EQ(form["ConSpeed" + std::to_string(speed)].checked(), speed == 3) << speed;
  }
}

TEST(SettingsPanelsDesignTest, TheBetRegistrationPanelAsLaidOut) {
  const ui::Form form(MainFormDesign());
  const ui::Control& title = form["StaticText10"];
  EXPECT_EQ(title.caption(), "単複勝 買い目登録");
  EXPECT_EQ(title.width(), 495);
  EXPECT_EQ(title.state().background, ui::colors::kNavy);
  EXPECT_EQ(title.font(), (ui::FontSpec{"ＭＳ ゴシック", 13, false}));
  const ui::FontSpec pop19{"HG創英角ﾎﾟｯﾌﾟ体", 19, true};
  const Row rows[] = {
      {"ButTanKaiSetNO", ControlKind::kButton, "TanKaiPanel", {475, 2, 20, 16}, "X", std::nullopt},
      {"GroupBox3",
       ControlKind::kGroupBox,
       "TanKaiPanel",
       {15, 30, 171, 41},
       "購入 勝式",
       std::nullopt},
      {"KaiSikiBut1",
       ControlKind::kRadioButton,
       "GroupBox3",
       {14, 20, 67, 17},
       "単勝式",
       std::nullopt},
      {"KaiSikiBut2",
       ControlKind::kRadioButton,
       "GroupBox3",
       {99, 20, 67, 17},
       "複勝式",
       std::nullopt},
      {"GroupBox4",
       ControlKind::kGroupBox,
       "TanKaiPanel",
       {15, 75, 171, 141},
       "買い方",
       std::nullopt},
      {"KaiPtnBut1",
       ControlKind::kRadioButton,
       "GroupBox4",
       {14, 19, 113, 17},
       "指定追い上げ型",
       std::nullopt},
      {"KaiPtnBut2",
       ControlKind::kRadioButton,
       "GroupBox4",
       {14, 39, 113, 17},
       "人気追い上げ型",
       std::nullopt},
      {"UmaRankBox1", ControlKind::kComboBox, "GroupBox4", {75, 56, 57, 20}, "", std::nullopt},
      {"BairitBox", ControlKind::kComboBox, "GroupBox4", {75, 101, 57, 20}, "", std::nullopt},
      {"GroupBox1",
       ControlKind::kGroupBox,
       "TanKaiPanel",
       {16, 222, 169, 49},
       "オッズ取得",
       std::nullopt},
      {"GetTimeBox1", ControlKind::kComboBox, "GroupBox1", {24, 27, 41, 20}, "", std::nullopt},
      {"Panel2", ControlKind::kPanel, "TanKaiPanel", {16, 309, 169, 61}, "", std::nullopt},
      {"GroupBox2",
       ControlKind::kGroupBox,
       "TanKaiPanel",
       {196, 28, 281, 289},
       "単複勝 買い目",
       std::nullopt},
      {"ButTanKaiSetOK",
       ControlKind::kButton,
       "TanKaiPanel",
       {203, 327, 153, 44},
       "設定",
       pop19,
       kHand},
      {"ButTanKaiSetNG",
       ControlKind::kButton,
       "TanKaiPanel",
       {358, 327, 118, 44},
       "ｷｬﾝｾﾙ",
       pop19,
       kHand},
  };
  ExpectRows(form, rows, std::size(rows));
  EXPECT_TRUE(form["KaiSikiBut1"].checked());
  EXPECT_TRUE(form["KaiPtnBut2"].checked());
  EXPECT_EQ(form["GetTimeBox1"].state().items,
            (std::vector<std::string>{"3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(form["BairitBox"].state().items,
            (std::vector<std::string>{"全て", "1.0", "1.5", "2.0", "3.0", "4.0", "5.0", "10.0",
                                      "20.0", "30.0", "50.0", "99.0"}));

  // The twelve rows: lists and edits 20 pixels apart from 40; the lists of rows 11 and 12
  // one pixel lower.
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    const int top = 40 + 20 * (n - 1);
    const ui::Control& horse = form["TanKaiBox" + std::to_string(n)];
    EXPECT_EQ(horse.parent(), "GroupBox2");
    EXPECT_EQ(horse.left(), 40);
    EXPECT_EQ(horse.top(), top + (n >= 11 ? 1 : 0));
    EXPECT_EQ(horse.width(), 53);
    EXPECT_EQ(horse.state().items.size(), 19u);
    const ui::Control& stake = form["TanKinEdit" + std::to_string(n)];
    EXPECT_EQ(stake.parent(), "GroupBox2");
    EXPECT_EQ((std::array{stake.left(), stake.top(), stake.width()}), (std::array{192, top, 65}));
    EXPECT_EQ(form["Label" + std::to_string(13 + n)].caption(), std::to_string(n) + "R");
    EXPECT_EQ(form["Label" + std::to_string(41 + n)].caption(), std::to_string(n) + "R目");
    EXPECT_EQ(form["Label" + std::to_string(27 + n)].caption(), "円");
  }
}

TEST(SettingsPanelsDesignTest, TheResumeAndLimitsPanelAsLaidOut) {
  const ui::Form form(MainFormDesign());
  ExpectTitleBar(form["UnattendedTitle"], "自動再開・本日の上限");
  const Row rows[] = {
      {"ResumeGroup",
       ControlKind::kGroupBox,
       "UnattendedPanel",
       {12, 28, 405, 81},
       "自動再開",
       std::nullopt},
      {"CheckAutoResume",
       ControlKind::kCheckBox,
       "ResumeGroup",
       {16, 20, 377, 17},
       "PAT の障害で止まったとき、自動で再開する",
       std::nullopt},
      {"ResumeCountLabel",
       ControlKind::kLabel,
       "ResumeGroup",
       {16, 51, 80, 16},
       "再開の回数",
       std::nullopt},
      {"ResumeCountBox",
       ControlKind::kComboBox,
       "ResumeGroup",
       {100, 48, 49, 20},
       "",
       std::nullopt},
      {"ResumeCountUnit",
       ControlKind::kLabel,
       "ResumeGroup",
       {156, 51, 237, 16},
       "回まで（AUTO実行 1 回につき）",
       std::nullopt},
      {"LimitGroup",
       ControlKind::kGroupBox,
       "UnattendedPanel",
       {12, 116, 405, 109},
       "本日の上限（0 は上限なし）",
       std::nullopt},
      {"InvestLimitLabel",
       ControlKind::kLabel,
       "LimitGroup",
       {16, 23, 80, 16},
       "投資額",
       std::nullopt},
      {"InvestLimitEdit", ControlKind::kEdit, "LimitGroup", {100, 20, 89, 21}, "", std::nullopt},
      {"InvestLimitUnit", ControlKind::kLabel, "LimitGroup", {196, 23, 17, 16}, "円", std::nullopt},
      {"LossLimitLabel",
       ControlKind::kLabel,
       "LimitGroup",
       {16, 51, 80, 16},
       "損失額",
       std::nullopt},
      {"LossLimitEdit", ControlKind::kEdit, "LimitGroup", {100, 48, 89, 21}, "", std::nullopt},
      {"LossLimitUnit", ControlKind::kLabel, "LimitGroup", {196, 51, 17, 16}, "円", std::nullopt},
      {"LimitNote",
       ControlKind::kLabel,
       "LimitGroup",
       {16, 76, 377, 28},
       "本日 Velmora が入力した馬券を、本日の記録から数えます。\n起動し直しても 0 に戻りません。",
       std::nullopt},
      {"BitLimitSetOK",
       ControlKind::kButton,
       "UnattendedPanel",
       {240, 232, 85, 25},
       "設定",
       std::nullopt,
       kHand},
      {"BitLimitSetNG",
       ControlKind::kButton,
       "UnattendedPanel",
       {332, 232, 85, 25},
       "キャンセル",
       std::nullopt,
       kHand},
  };
  ExpectRows(form, rows, std::size(rows));
  // Off by default, as the settings file reads a missing switch.
  EXPECT_FALSE(form["CheckAutoResume"].checked());
  EXPECT_TRUE(form["ResumeCountBox"].state().pick_only);
  EXPECT_EQ(form["ResumeCountBox"].state().items,
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  // Eight digits: the largest limit the check takes.
  EXPECT_EQ(form["InvestLimitEdit"].state().max_length, 8);
  EXPECT_EQ(form["LossLimitEdit"].state().max_length, 8);
  EXPECT_TRUE(form["BitLimitSetOK"].state().default_button);
  EXPECT_TRUE(form["BitLimitSetNG"].state().cancel_button);
}

}  // namespace
}  // namespace velmora::resources
