#include "resources/tan_kai_panel_design.h"

#include <string>

#include "resources/design_builders.h"
#include "resources/main_form_controls.h"
#include "state/ticket.h"

namespace velmora::resources {
namespace {

constexpr std::string_view kPanel = controls::kTanKaiPanel;
constexpr const char* kBetKindGroup = "GroupBox3";
constexpr const char* kMethodGroup = "GroupBox4";
constexpr const char* kOddsGroup = "GroupBox1";
constexpr const char* kNotePanel = "Panel2";
constexpr const char* kRowsGroup = "GroupBox2";

std::vector<std::string> Numbers(int first, int last) {
  std::vector<std::string> items;
  for (int n = first; n <= last; ++n) items.push_back(std::to_string(n));
  return items;
}

// The lists are picked from with the mouse only: keys change nothing.
ui::ControlDesign& AddList(std::vector<ui::ControlDesign>& c, std::string_view name,
                           std::string_view parent, int left, int top, int width,
                           std::vector<std::string> items) {
  ui::ControlDesign& list = Add(c, name, ui::ControlKind::kComboBox, parent, left, top, width, 20);
  list.pick_only = true;
  list.items = std::move(items);
  return list;
}

ui::ControlDesign& AddLabel(std::vector<ui::ControlDesign>& c, std::string_view name,
                            std::string_view parent, int left, int top, int width,
                            std::string caption) {
  ui::ControlDesign& label =
      Add(c, name, ui::ControlKind::kLabel, parent, left, top, width, 12, std::move(caption));
  label.transparent = true;
  return label;
}

void AppendRaceRows(std::vector<ui::ControlDesign>& c) {
  // Thirteen pixels high where the Japanese fonts' kanji reach below twelve.
  AddLabel(c, "Label26", kRowsGroup, 35, 24, 60, "馬番単複勝").height = 13;
  AddLabel(c, "Label27", kRowsGroup, 163, 24, 96, "追い上げ用掛け金");
  Add(c, "Bevel2", ui::ControlKind::kBevel, kRowsGroup, 130, 22, 2, 262);
  std::vector<std::string> horses = Numbers(1, 18);
  horses.insert(horses.begin(), "なし");
  // One row per race, which is also one row per step of the ladder.
  static_assert(state::kMaxRaces == state::kLadderSteps);
  for (int n = 1; n <= state::kMaxRaces; ++n) {
    const int top = 40 + 20 * (n - 1);
    const int list_top = top + (n >= 11 ? 1 : 0);
    const int label_top = top + 4 + (n == 12 ? 1 : 0);
    AddLabel(c, "Label" + std::to_string(13 + n), kRowsGroup, 8, label_top, 28,
             std::to_string(n) + "R")
        .align = ui::TextAlign::kRight;
    AddList(c, controls::TanKaiBox(n), kRowsGroup, 40, list_top, 53, horses);
    AddLabel(c, "Label" + std::to_string(41 + n), kRowsGroup, 152, label_top, 38,
             std::to_string(n) + "R目")
        .align = ui::TextAlign::kRight;
    Add(c, controls::TanKinEdit(n), ui::ControlKind::kEdit, kRowsGroup, 192, top, 65, 20);
    AddLabel(c, "Label" + std::to_string(27 + n), kRowsGroup, 260, label_top, 12, "円");
  }
}

}  // namespace

void AppendTanKaiPanelControls(std::vector<ui::ControlDesign>& c) {
  ui::ControlDesign& title = Add(c, "StaticText10", ui::ControlKind::kStaticText, kPanel, 1, 1, 495,
                                 17, "単複勝 買い目登録");
  title.text_color = ui::colors::kWhite;
  title.background = ui::colors::kNavy;
  title.align = ui::TextAlign::kCenter;
  title.font = Font(kGothic, 13);

  Add(c, kBetKindGroup, ui::ControlKind::kGroupBox, kPanel, 15, 30, 171, 41, "購入 勝式");
  Add(c, controls::kKaiSikiBut1, ui::ControlKind::kRadioButton, kBetKindGroup, 14, 20, 67, 17,
      "単勝式")
      .checked = true;
  Add(c, controls::kKaiSikiBut2, ui::ControlKind::kRadioButton, kBetKindGroup, 99, 20, 67, 17,
      "複勝式");

  Add(c, kMethodGroup, ui::ControlKind::kGroupBox, kPanel, 15, 75, 171, 141, "買い方");
  Add(c, controls::kKaiPtnBut1, ui::ControlKind::kRadioButton, kMethodGroup, 14, 19, 113, 17,
      "指定追い上げ型");
  Add(c, controls::kKaiPtnBut2, ui::ControlKind::kRadioButton, kMethodGroup, 14, 39, 113, 17,
      "人気追い上げ型")
      .checked = true;
  AddList(c, controls::kUmaRankBox1, kMethodGroup, 75, 56, 57, Numbers(1, 18));
  AddLabel(c, "StaticText11", kMethodGroup, 135, 60, 30, "人気");
  AddLabel(c, "Label56", kMethodGroup, 15, 85, 95, "その他の購入条件").height = 13;
  AddList(
      c, controls::kBairitBox, kMethodGroup, 75, 101, 57,
      {"全て", "1.0", "1.5", "2.0", "3.0", "4.0", "5.0", "10.0", "20.0", "30.0", "50.0", "99.0"});
  AddLabel(c, "StaticText14", kMethodGroup, 135, 105, 20, "倍");
  ui::ControlDesign& condition =
      AddLabel(c, "Label57", kMethodGroup, 10, 125, 153, "上記条件を満たす場合購入");
  condition.text_color = ui::colors::kRed;
  condition.font = Font(kPGothic, 12, true);
  condition.height = 13;

  Add(c, kOddsGroup, ui::ControlKind::kGroupBox, kPanel, 16, 222, 169, 49, "オッズ取得");
  AddLabel(c, "Label54", kOddsGroup, 11, 14, 150, "オッズ獲得時刻を出走の");
  AddList(c, controls::kGetTimeBox1, kOddsGroup, 24, 27, 41, Numbers(3, 9));
  AddLabel(c, "Label55", kOddsGroup, 72, 30, 90, "分前に設定する。").height = 13;

  ui::ControlDesign& note = Add(c, kNotePanel, ui::ControlKind::kPanel, kPanel, 16, 309, 169, 61);
  note.background = ui::colors::kDarkGray;
  note.bevel_outer = ui::BevelStyle::kLowered;
  ui::ControlDesign& note_text =
      Add(c, "Label40", ui::ControlKind::kLabel, kNotePanel, 6, 6, 157, 49,
          "買い目なしの場合、馬番単複勝をなしに設定するか、掛け金を0に設定してください。");
  note_text.text_color = ui::colors::kWhite;
  note_text.transparent = true;
  note_text.word_wrap = true;

  Add(c, kRowsGroup, ui::ControlKind::kGroupBox, kPanel, 196, 28, 281, 289, "単複勝 買い目");
  AppendRaceRows(c);

  ui::ControlDesign& ok = Add(c, controls::kButTanKaiSetOK, ui::ControlKind::kButton, kPanel, 203,
                              327, 153, 44, "設定");
  ok.font = Font(kPopFace, 19, true);
  ok.cursor = ui::CursorShape::kHand;
  ok.default_button = true;
  ui::ControlDesign& cancel = Add(c, controls::kButTanKaiSetNG, ui::ControlKind::kButton, kPanel,
                                  358, 327, 118, 44, "ｷｬﾝｾﾙ");
  cancel.font = Font(kPopFace, 19, true);
  cancel.cursor = ui::CursorShape::kHand;
  cancel.cancel_button = true;
  // Last in the design: it lies over the title bar and comes last when tabbing.
  Add(c, controls::kButTanKaiSetNO, ui::ControlKind::kButton, kPanel, 475, 2, 20, 16, "X").font =
      Font(kPGothic, 13, true);
}

}  // namespace velmora::resources
