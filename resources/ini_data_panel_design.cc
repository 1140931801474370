#include "resources/ini_data_panel_design.h"

#include <string>

#include "resources/design_builders.h"
#include "resources/main_form_controls.h"

namespace velmora::resources {
namespace {

constexpr std::string_view kPanel = controls::kIniDataPanel;
constexpr const char* kAgreement = "InfoAgreementPanel";

// A transparent label in the given font.
ui::ControlDesign& AddLabel(std::vector<ui::ControlDesign>& c, std::string_view name,
                            std::string_view parent, int left, int top, int width, int height,
                            std::string caption, ui::FontSpec font) {
  ui::ControlDesign& label =
      Add(c, name, ui::ControlKind::kLabel, parent, left, top, width, height, std::move(caption));
  label.font = std::move(font);
  label.transparent = true;
  return label;
}

}  // namespace

void AppendIniDataPanelControls(std::vector<ui::ControlDesign>& c) {
  const ui::FontSpec text = Font(kPGothic, 12);
  const ui::FontSpec bold = Font(kPGothic, 12, true);
  const ui::FontSpec small = Font(kPGothic, 11);

  ui::ControlDesign& title = AddLabel(c, "InfoTitleLabel", kPanel, 2, 2, 441, 18,
                                      "開催情報、PAT関連情報およびソフト使用許諾契約確認", bold);
  title.transparent = false;
  title.background = ui::colors::kNavy;
  title.text_color = ui::colors::kWhite;
  title.align = ui::TextAlign::kCenter;

  AddLabel(c, "InfoDateCaption", kPanel, 12, 28, 64, 14, "取得日時：", bold);
  AddLabel(c, controls::kLabelPatDataDate, kPanel, 80, 28, 200, 14, "2000/00/00 00:00:00", text);
  AddLabel(c, "InfoBalanceCaption", kPanel, 12, 46, 64, 14, "銀行残額：", bold);
  AddLabel(c, controls::kLabelPatDataMany, kPanel, 80, 46, 200, 14, "0円（0円）", text);
  AddLabel(c, "InfoMeetingCaption", kPanel, 12, 64, 64, 14, "開催情報：", bold);
  // Six meeting lines in two columns of three, hidden until a meeting file fills them.
  for (int i = 0; i < 6; ++i) {
    AddLabel(c, controls::LabelKaisai(i + 1), kPanel, i < 3 ? 80 : 262, 64 + (i % 3) * 16, 178, 14,
             "", text)
        .visible = false;
  }

  Add(c, kAgreement, ui::ControlKind::kPanel, kPanel, 4, 112, 437, 116).bevel_outer =
      ui::BevelStyle::kLowered;
  ui::ControlDesign& heading =
      AddLabel(c, "InfoAgreementTitle", kAgreement, 8, 4, 96, 15, "使用許諾契約書", bold);
  heading.transparent = false;
  heading.background = ui::colors::kYellow;
  heading.text_color = ui::colors::kRed;
  heading.align = ui::TextAlign::kCenter;

  AddLabel(c, "InfoAgreementLead", kAgreement, 8, 22, 421, 14,
           "本ソフトウェアをご使用になる場合、下記の使用条件をよくお読み下さい。", small)
      .text_color = ui::colors::kBlue;

  const char* const numbers[2] = {"１．", "２．"};
  const char* const conditions[2] = {
      "本ソフトウェアおよびその複製物に関する権利は、すべて製作者に帰属します。",
      "本ソフトウェアの使用によって生じたいかなる損害についても、製作者は一切の保証をいたし"
      "ません。",
  };
  for (int i = 0; i < 2; ++i) {
    const int top = 38 + i * 28;
    AddLabel(c, "InfoCondNo" + std::to_string(i + 1), kAgreement, 8, top, 20, 14, numbers[i], small)
        .text_color = ui::colors::kRed;
    ui::ControlDesign& condition = AddLabel(c, "InfoCondText" + std::to_string(i + 1), kAgreement,
                                            28, top, 401, 28, conditions[i], small);
    condition.text_color = ui::colors::kRed;
    condition.word_wrap = true;
  }
  AddLabel(c, "InfoAgreementAccept", kAgreement, 8, 96, 421, 14,
           "上記内容を承諾した場合のみ「確認」ボタンを押下してください。", small);

  ui::ControlDesign& ok = Add(c, controls::kButInfoOK, ui::ControlKind::kButton, kPanel, 4, 230,
                              437, 26, "確       認");
  ok.font = Font(kPGothic, 21, true);
  ok.cursor = ui::CursorShape::kHand;
}

}  // namespace velmora::resources
