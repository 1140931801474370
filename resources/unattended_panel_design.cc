#include "resources/unattended_panel_design.h"

#include <string>

#include "resources/design_builders.h"
#include "resources/main_form_controls.h"

namespace velmora::resources {
namespace {

constexpr std::string_view kPanel = controls::kUnattendedPanel;
constexpr const char* kResumeGroup = "ResumeGroup";
constexpr const char* kLimitGroup = "LimitGroup";

ui::ControlDesign& AddLabel(std::vector<ui::ControlDesign>& c, const char* name,
                            std::string_view parent, int left, int top, int width,
                            std::string caption) {
  ui::ControlDesign& label =
      Add(c, name, ui::ControlKind::kLabel, parent, left, top, width, 16, std::move(caption));
  label.transparent = true;
  return label;
}

void AddLimitRow(std::vector<ui::ControlDesign>& c, const char* label, const char* unit,
                 std::string_view edit, int top, std::string caption) {
  AddLabel(c, label, kLimitGroup, 16, top + 3, 80, std::move(caption));
  ui::ControlDesign& amount = Add(c, edit, ui::ControlKind::kEdit, kLimitGroup, 100, top, 89, 21);
  amount.max_length = 8;
  AddLabel(c, unit, kLimitGroup, 196, top + 3, 17, "円");
}

}  // namespace

void AppendUnattendedPanelControls(std::vector<ui::ControlDesign>& c) {
  ui::ControlDesign& title = Add(c, "UnattendedTitle", ui::ControlKind::kStaticText, kPanel, 1, 1,
                                 431, 17, "自動再開・本日の上限");
  title.text_color = ui::colors::kWhite;
  title.background = ui::colors::kNavy;
  title.align = ui::TextAlign::kCenter;
  title.font = Font(kGothic, 13);

  Add(c, kResumeGroup, ui::ControlKind::kGroupBox, kPanel, 12, 28, 405, 81, "自動再開");
  Add(c, controls::kCheckAutoResume, ui::ControlKind::kCheckBox, kResumeGroup, 16, 20, 377, 17,
      "PAT の障害で止まったとき、自動で再開する")
      .checked = false;
  AddLabel(c, "ResumeCountLabel", kResumeGroup, 16, 51, 80, "再開の回数");
  ui::ControlDesign& count =
      Add(c, controls::kResumeCountBox, ui::ControlKind::kComboBox, kResumeGroup, 100, 48, 49, 20);
  count.pick_only = true;
  for (int n = 1; n <= 10; ++n) count.items.push_back(std::to_string(n));
  AddLabel(c, "ResumeCountUnit", kResumeGroup, 156, 51, 237, "回まで（AUTO実行 1 回につき）");

  Add(c, kLimitGroup, ui::ControlKind::kGroupBox, kPanel, 12, 116, 405, 109,
      "本日の上限（0 は上限なし）");
  AddLimitRow(c, "InvestLimitLabel", "InvestLimitUnit", controls::kInvestLimitEdit, 20, "投資額");
  AddLimitRow(c, "LossLimitLabel", "LossLimitUnit", controls::kLossLimitEdit, 48, "損失額");
  // What the limits count, said exactly: the day's journal outlives the program.
  ui::ControlDesign& note = AddLabel(c, "LimitNote", kLimitGroup, 16, 76, 377,
                                     "本日 Velmora が入力した馬券を、本日の記録から数えます。\n"
                                     "起動し直しても 0 に戻りません。");
  note.height = 28;
  note.word_wrap = true;

  ui::ControlDesign& ok =
      Add(c, controls::kBitLimitSetOK, ui::ControlKind::kButton, kPanel, 240, 232, 85, 25, "設定");
  ok.cursor = ui::CursorShape::kHand;
  ok.default_button = true;
  ui::ControlDesign& cancel = Add(c, controls::kBitLimitSetNG, ui::ControlKind::kButton, kPanel,
                                  332, 232, 85, 25, "キャンセル");
  cancel.cursor = ui::CursorShape::kHand;
  cancel.cancel_button = true;
}

}  // namespace velmora::resources
