#include "resources/main_form_design.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "resources/title_form_design.h"
#include "ui/form.h"
#include "ui/pictures.h"

namespace velmora::resources {
namespace {

TEST(MainFormDesignTest, BuildsWithPanelsInStackingOrderAndStartStates) {
  ui::Form form(MainFormDesign());  // throws on a child before its parent or a repeated name
  std::vector<std::string> top_level;
  std::vector<std::string> shown;
  for (const auto& control : form.controls()) {
    if (!control->parent().empty()) continue;
    top_level.push_back(control->name());
    if (control->visible()) shown.push_back(control->name());
  }
  EXPECT_EQ(top_level,
            (std::vector<std::string>{"SyutubaPanel", "Panel1", "TimePanel", "IniDataPanel",
                                      "KekkaPanel", "BakenPanel", "OptPanel", "IDPassPanel",
                                      "TanKaiPanel", "UnattendedPanel"}));
  EXPECT_EQ(shown, (std::vector<std::string>{"SyutubaPanel", "Panel1", "TimePanel"}));

  // The board's last row sits 17 rows of 16 pixels below the first, at y 72.
  for (const char* column : {"LabelUmaB", "LabelName", "LabelRMan", "LabelPays"}) {
    EXPECT_EQ(form[std::string(column) + "1"].top(), 72) << column;
    EXPECT_EQ(form[std::string(column) + "18"].top(), 72 + 16 * 17) << column;
    EXPECT_EQ(form[std::string(column) + "18"].parent(), "SyutubaPanel") << column;
  }
  EXPECT_EQ(form["LabelGTime"].caption(), "未データ");
  EXPECT_FALSE(form["ImageMark"].visible());
  EXPECT_FALSE(form["LabelMark"].visible());
  EXPECT_EQ(form["ImageTitle"].parent(), "PanelTitle");
  EXPECT_TRUE(form["ConSpeed3"].checked());
  EXPECT_TRUE(form["CheckKaisaiBox1"].checked());
  EXPECT_FALSE(form["CheckNoneGetData1"].checked());
  EXPECT_EQ(form["CheckKaisaiBox1"].parent(), "ItemBox");
  EXPECT_EQ(form["ConSpeed5"].parent(), "IDPassPanel");

  for (const char* item : {"N6", "Exit1", "N5", "N4", "SetPat98Dir", "SetPatIDPass", "SetTanKai",
                           "SetUnattended", "N1", "N3", "VerView"}) {
    EXPECT_TRUE(form.Menu(item).enabled()) << item;
  }
  EXPECT_TRUE(form.GetTimer("DateTimer").enabled());
  EXPECT_FALSE(form.GetTimer("Mtrix_Timer").enabled());
  EXPECT_FALSE(form.GetTimer("KekkaTimer").enabled());
}

TEST(TitleFormDesignTest, Builds) {
  ui::Form form(TitleFormDesign());
  EXPECT_EQ(form.design().class_name, "TTitleForm");
  EXPECT_EQ(form["StaticText4"].caption(), "Software Ver1.0d");
}

using Bounds = std::array<int, 4>;
Bounds BoundsOf(const ui::Control& control) {
  return {control.left(), control.top(), control.width(), control.height()};
}

TEST(TitleFormDesignTest, TheSplashAsLaidOut) {
  const ui::Form form(TitleFormDesign());
  const ui::FormDesign& design = form.design();
  EXPECT_EQ(design.caption, "Velmora");
  EXPECT_TRUE(design.centered);
  EXPECT_TRUE(design.topmost);
  EXPECT_EQ(design.frame, ui::FrameStyle::kToolWindowBare);
  EXPECT_EQ(design.border_icons,
            (ui::BorderIcons{.system_menu = false, .minimize = false, .maximize = false}));
  EXPECT_EQ((std::array{design.client_width, design.client_height}), (std::array{331, 154}));
  EXPECT_EQ(design.background, ui::colors::kSilver);
  EXPECT_EQ(design.font, (ui::FontSpec{"ＭＳ Ｐゴシック", 12, true}));

  const ui::Control& image = form["KeibaImage"];
  EXPECT_EQ(BoundsOf(image), (Bounds{0, 0, 331, 96}));
  EXPECT_EQ(image.picture(), ui::pictures::kSplash);
  EXPECT_TRUE(image.state().stretch);
  EXPECT_EQ(BoundsOf(form["Panel1"]), (Bounds{0, 96, 331, 58}));

  const struct {
    const char* name;
    Bounds bounds;
    const char* caption;
  } labels[] = {{"StaticText1", {10, 5, 315, 22}, "Orvane"},
                {"StaticText4", {10, 29, 315, 22}, "Software Ver1.0d"}};
  for (const auto& row : labels) {
    SCOPED_TRACE(row.name);
    const ui::Control& label = form[row.name];
    EXPECT_EQ(label.parent(), "Panel1");
    EXPECT_EQ(BoundsOf(label), row.bounds);
    EXPECT_EQ(label.caption(), row.caption);
    EXPECT_EQ(label.state().border, ui::BorderStyle::kSunken);
    EXPECT_EQ(label.state().background, ui::colors::kNavy);
    EXPECT_EQ(label.state().text_color, ui::colors::kWhite);
    EXPECT_EQ(label.state().align, ui::TextAlign::kCenter);
    EXPECT_EQ(label.font(), (ui::FontSpec{"HG創英角ﾎﾟｯﾌﾟ体", 16, true}));
  }
}

TEST(MainFormDesignTest, TheWindowAndItsTopLevelPanelsAsLaidOut) {
  const ui::Form form(MainFormDesign());
  const ui::FormDesign& design = form.design();
  EXPECT_EQ(design.class_name, "TMainForm");
  EXPECT_EQ(design.caption, "Velmora");
  EXPECT_FALSE(design.centered);
  EXPECT_EQ((std::array{design.left, design.top}), (std::array{319, 191}));
  EXPECT_EQ(design.frame, ui::FrameStyle::kFixedSingle);
  // A system menu and a minimise box; no maximise box on a window that keeps its size.
  EXPECT_EQ(design.border_icons,
            (ui::BorderIcons{.system_menu = true, .minimize = true, .maximize = false}));
  EXPECT_EQ((std::array{design.client_width, design.client_height}), (std::array{688, 401}));
  EXPECT_EQ(design.background, ui::colors::kGreen);
  EXPECT_EQ(design.font, (ui::FontSpec{"ＭＳ Ｐゴシック", 12, false}));

  const std::optional<ui::Color> panel_face;  // a default panel: the system's face colour
  const struct {
    const char* name;
    Bounds bounds;
    std::optional<ui::Color> background;
    bool visible;
  } panels[] = {
      {"SyutubaPanel", {4, 4, 517, 393}, ui::colors::kBlack, true},
      {"Panel1", {528, 4, 153, 393}, ui::colors::kNavy, true},
      {"TimePanel", {536, 8, 137, 25}, ui::colors::kNavy, true},
      {"IniDataPanel", {56, 36, 445, 257}, panel_face, false},
      {"KekkaPanel", {232, 40, 293, 305}, ui::colors::kBlack, false},
      {"BakenPanel", {4, 104, 261, 173}, panel_face, false},
      {"OptPanel", {48, 56, 433, 273}, panel_face, false},
      {"IDPassPanel", {36, 108, 433, 265}, panel_face, false},
      {"TanKaiPanel", {108, 4, 497, 381}, panel_face, false},
      {"UnattendedPanel", {48, 64, 433, 265}, panel_face, false},
  };
  for (const auto& row : panels) {
    SCOPED_TRACE(row.name);
    const ui::Control& panel = form[row.name];
    EXPECT_EQ(panel.kind(), ui::ControlKind::kPanel);
    EXPECT_EQ(panel.parent(), "");
    EXPECT_EQ(BoundsOf(panel), row.bounds);
    EXPECT_EQ(panel.state().background, row.background);
    EXPECT_EQ(panel.visible(), row.visible);
  }
  const ui::Control& clock = form["TimePanel"];
  EXPECT_EQ(clock.state().align, ui::TextAlign::kCenter);
  EXPECT_EQ(clock.state().text_color, ui::colors::kWhite);
  EXPECT_EQ(clock.font(), (ui::FontSpec{"ＭＳ Ｐゴシック", 19, true}));
  EXPECT_EQ(BoundsOf(form["LabelGTime"]), (Bounds{24, 368, 256, 16}));

  const struct {
    const char* name;
    int interval_ms;
    bool enabled;
  } timers[] = {{"Mtrix_Timer", 500, false},
                {"DateTimer", 300, true},
                {"KekkaTimer", 100, false},
                {"ResumeTimer", 1000, false},
                {"TrialTimer", 500, false}};
  EXPECT_EQ(form.design().timers.size(), std::size(timers));
  for (const auto& row : timers) {
    SCOPED_TRACE(row.name);
    const ui::TimerDesign* timer = nullptr;
    for (const auto& t : form.design().timers) {
      if (t.name == row.name) timer = &t;
    }
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval_ms, row.interval_ms);
    EXPECT_EQ(timer->enabled, row.enabled);
  }
}

TEST(MainFormDesignTest, TheControlColumnAsLaidOut) {
  const ui::Form form(MainFormDesign());
  const ui::CursorShape hand = ui::CursorShape::kHand;
  const struct {
    const char* name;
    ui::ControlKind kind;
    const char* parent;
    Bounds bounds;
    const char* caption;
    ui::FontSpec font;
    ui::CursorShape cursor;
  } rows[] = {
      {"AutoBut",
       ui::ControlKind::kButton,
       "Panel1",
       {8, 32, 137, 81},
       "AUTO実行",
       {"ＭＳ ゴシック", 24, true},
       hand},
      {"BakenBut",
       ui::ControlKind::kButton,
       "Panel1",
       {8, 116, 137, 37},
       "さっきの購入馬券",
       {"ＭＳ Ｐゴシック", 12, true},
       hand},
      {"KekkaBut",
       ui::ControlKind::kButton,
       "Panel1",
       {8, 156, 137, 37},
       "さっきの結果",
       {"ＭＳ Ｐゴシック", 12, true},
       hand},
      {"PanelTitle",
       ui::ControlKind::kPanel,
       "Panel1",
       {4, 196, 145, 193},
       "",
       {"ＭＳ Ｐゴシック", 12, false},
       ui::CursorShape::kDefault},
      {"ImageTitle",
       ui::ControlKind::kImage,
       "PanelTitle",
       {5, 4, 138, 184},
       "",
       {"ＭＳ Ｐゴシック", 12, false},
       ui::CursorShape::kHelp},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const ui::Control& control = form[row.name];
    EXPECT_EQ(control.kind(), row.kind);
    EXPECT_EQ(control.parent(), row.parent);
    EXPECT_EQ(BoundsOf(control), row.bounds);
    EXPECT_EQ(control.caption(), row.caption);
    EXPECT_EQ(control.font(), row.font);
    EXPECT_EQ(control.state().cursor, row.cursor);
  }
  EXPECT_EQ(form["PanelTitle"].state().background, ui::colors::kSilver);
  EXPECT_EQ(form["PanelTitle"].state().bevel_inner, ui::BevelStyle::kLowered);
  EXPECT_EQ(form["ImageTitle"].picture(), ui::pictures::kTitle);
  EXPECT_TRUE(form["ImageTitle"].state().transparent);
}

TEST(MainFormDesignTest, TheMenusInTheirOrder) {
  const ui::Form form(MainFormDesign());
  const struct {
    const char* menu_name;
    const char* menu_caption;
    std::vector<std::pair<std::string, std::string>> items;
  } menus[] = {
      // The day's report, the rehearsal, the check before the day, the trial and the resume
      // and limits panel are this program's own additions.
      {"Manu",
       "メニュー",
       {{"N6", "初めてお使いになる方へ(必読)"},
        {"ReportView", "本日のレポート"},
        {"Rehearsal", "リハーサル実行"},
        {"PatCheck", "PAT接続チェック"},
        {"PatTrial", "PAT試走（購入しない）"},
        {"Exit1", "終了"}}},
      {"N2", "サポート", {{"N5", "最新データ更新"}, {"N4", "Brevik ﾎｰﾑﾍﾟｰｼﾞ"}}},
      {"Option",
       "オプション",
       {{"SetPat98Dir", "Pat98 for Win 起動ﾃﾞｨﾚｸﾄﾘ"},
        {"SetPatIDPass", "Pat98 for Win 初期設定"},
        {"SetTanKai", "単複勝 買い目登録"},
        {"SetUnattended", "自動再開・本日の上限"}}},
      {"Help",
       "ヘルプ",
       {{"N1", "画面説明"}, {"N3", "Orvane ﾎｰﾑﾍﾟｰｼﾞ"}, {"VerView", "バージョン(&V)"}}},
  };
  ASSERT_EQ(form.menu_bar().size(), std::size(menus));
  for (std::size_t i = 0; i < std::size(menus); ++i) {
    SCOPED_TRACE(menus[i].menu_name);
    const ui::MenuItem& menu = *form.menu_bar()[i];
    EXPECT_EQ(menu.name(), menus[i].menu_name);
    EXPECT_EQ(menu.caption(), menus[i].menu_caption);
    std::vector<std::pair<std::string, std::string>> items;
    for (const ui::MenuItem* item : menu.items()) items.emplace_back(item->name(), item->caption());
    EXPECT_EQ(items, menus[i].items);
  }
}

}  // namespace
}  // namespace velmora::resources
