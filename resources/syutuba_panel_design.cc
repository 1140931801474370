#include "resources/syutuba_panel_design.h"

#include <string>

#include "resources/design_builders.h"
#include "resources/main_form_controls.h"
#include "ui/pictures.h"

namespace velmora::resources {
namespace {

constexpr std::string_view kPanel = controls::kSyutubaPanel;
constexpr int kFirstRowTop = 72;
constexpr int kRowPitch = 16;
constexpr int kRowHeight = 14;

ui::ControlDesign& BoardLabel(std::vector<ui::ControlDesign>& c, std::string_view name, int left,
                              int top, int width, ui::Color color) {
  ui::ControlDesign& label =
      Add(c, name, ui::ControlKind::kLabel, kPanel, left, top, width, kRowHeight);
  label.transparent = true;
  label.text_color = color;
  label.font = Font(kGothic, 12);
  return label;
}

}  // namespace

void AppendSyutubaPanelControls(std::vector<ui::ControlDesign>& c) {
  // Header: date, meeting, race; title lines; post time and distance.
  const struct {
    std::string_view name;
    int left, top, width;
  } headers[] = {
      {controls::kLabelDate, 24, 8, 120},   {controls::kLabelCorse, 152, 8, 200},
      {controls::kLabelRace, 360, 8, 120},  {controls::kLabelMName, 24, 28, 328},
      {controls::kLabelRName, 24, 48, 328}, {controls::kLabelGOpen, 360, 28, 140},
      {controls::kLabelLeng, 360, 48, 140},
  };
  for (const auto& header : headers) {
    ui::ControlDesign& label =
        BoardLabel(c, header.name, header.left, header.top, header.width, ui::colors::kYellow);
    label.font = Font(kGothic, 13, true);
  }

  // Eighteen rows: horse number, horse name, rider, odds.
  for (int row = 1; row <= controls::kBoardRows; ++row) {
    const int top = kFirstRowTop + kRowPitch * (row - 1);
    BoardLabel(c, controls::LabelUmaB(row), 24, top, 20, ui::colors::kWhite).align =
        ui::TextAlign::kRight;
    BoardLabel(c, controls::LabelName(row), 48, top, 120, ui::colors::kWhite);
    BoardLabel(c, controls::LabelRMan(row), 172, top, 132, ui::colors::kWhite);
    BoardLabel(c, controls::LabelPays(row), 308, top, 48, ui::colors::kYellow).align =
        ui::TextAlign::kRight;
  }

  // The purchase mark: its picture beside the odds of the chosen horse, its caption
  // 18 pixels lower; moved to the horse's row when shown.
  ui::ControlDesign& mark =
      Add(c, controls::kImageMark, ui::ControlKind::kImage, kPanel, 364, kFirstRowTop, 24, 16);
  mark.picture = ui::pictures::kPurchaseMark;
  mark.transparent = true;
  mark.visible = false;
  ui::ControlDesign& mark_label =
      BoardLabel(c, controls::kLabelMark, 364, kFirstRowTop + 18, 120, ui::colors::kRed);
  mark_label.caption = "購入 単勝馬券";
  mark_label.font = Font(kPGothic, 12, true);
  mark_label.visible = false;

  // 256 wide, not 185: the longest status the run writes ("12レースは発売されていないため
  // 見送りました") is 256 pixels long; the board is free to the right of it.
  ui::ControlDesign& status =
      Add(c, controls::kLabelGTime, ui::ControlKind::kLabel, kPanel, 24, 368, 256, 16, "未データ");
  status.transparent = true;
  status.text_color = ui::colors::kWhite;
  status.font = Font(kPGothic, 12, true);
}

}  // namespace velmora::resources
