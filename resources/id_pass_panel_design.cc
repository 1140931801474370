#include "resources/id_pass_panel_design.h"

#include <string>

#include "resources/design_builders.h"
#include "resources/main_form_controls.h"

namespace velmora::resources {
namespace {

constexpr std::string_view kPanel = controls::kIDPassPanel;

}  // namespace

void AppendIdPassPanelControls(std::vector<ui::ControlDesign>& c) {
  ui::ControlDesign& title = Add(c, "StaticText6", ui::ControlKind::kStaticText, kPanel, 1, 1, 431,
                                 17, "Pat98 for Win 初期設定");
  title.text_color = ui::colors::kWhite;
  title.background = ui::colors::kNavy;
  title.align = ui::TextAlign::kCenter;
  title.font = Font(kGothic, 13);

  Add(c, "Label2", ui::ControlKind::kLabel, kPanel, 16, 36, 94, 16, "ＰＡＴ ＩＤ").font =
      Font(kGothic, 16, true);
  ui::ControlDesign& id =
      Add(c, controls::kPATIDEdit, ui::ControlKind::kEdit, kPanel, 136, 32, 117, 27);
  id.max_length = 8;
  id.font = Font(kGothic, 19, true);
  Add(c, "Label3", ui::ControlKind::kLabel, kPanel, 16, 68, 85, 16, "パスワード").font =
      Font(kGothic, 16, true);
  ui::ControlDesign& pin =
      Add(c, controls::kPATPWEdit, ui::ControlKind::kEdit, kPanel, 136, 64, 117, 27);
  pin.max_length = 4;
  pin.password = true;
  pin.font = Font(kGothic, 19, true);

  // The two switches read by the log-in phase; never saved, so every start begins
  // with these states.
  Add(c, "ItemBox", ui::ControlKind::kGroupBox, kPanel, 12, 96, 405, 49, "予備アイテム");
  Add(c, controls::kCheckNoneGetData1, ui::ControlKind::kCheckBox, "ItemBox", 12, 20, 161, 17,
      "開催データ取得しない。")
      .checked = false;
  Add(c, controls::kCheckKaisaiBox1, ui::ControlKind::kCheckBox, "ItemBox", 204, 20, 193, 17,
      "関西地区(ﾉｰﾁｪｯｸ：関東地区)")
      .checked = true;

  // The frame only surrounds the speed buttons; they belong to the panel itself, so
  // that the five form one group.
  Add(c, "SpeedBox", ui::ControlKind::kGroupBox, kPanel, 12, 152, 225, 61,
      "Pat98 for Win 制御速度");
  for (int speed = 1; speed <= 5; ++speed) {
    Add(c, controls::ConSpeed(speed), ui::ControlKind::kRadioButton, kPanel, 28 + 40 * (speed - 1),
        176, 33, 17, std::to_string(speed))
        .checked = speed == 3;
  }
  Add(c, "StaticText12", ui::ControlKind::kStaticText, kPanel, 20, 192, 39, 16, "はやい");
  Add(c, "StaticText13", ui::ControlKind::kStaticText, kPanel, 180, 192, 37, 16, "おそい");
  // What each speed does, beside the buttons.
  ui::ControlDesign& speeds =
      Add(c, "SpeedNote", ui::ControlKind::kLabel, kPanel, 244, 156, 173, 70,
          "手順の間隔\n1:0.02秒 2:0.1秒 3:0.5秒\n4:1秒 5:3秒\n時刻を待つ手順は、どの速さでも 1 "
          "時間まで待ちます。");
  speeds.word_wrap = true;

  ui::ControlDesign& ok =
      Add(c, controls::kBitIDSetOK, ui::ControlKind::kButton, kPanel, 240, 232, 85, 25, "設定");
  ok.cursor = ui::CursorShape::kHand;
  ok.default_button = true;
  ui::ControlDesign& cancel = Add(c, controls::kBitIDSetNG, ui::ControlKind::kButton, kPanel, 332,
                                  232, 85, 25, "キャンセル");
  cancel.cursor = ui::CursorShape::kHand;
  cancel.cancel_button = true;
}

}  // namespace velmora::resources
