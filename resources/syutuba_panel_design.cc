#include "resources/syutuba_panel_design.h"

#include <string>

#include "resources/design_builders.h"
#include "ui/pictures.h"

namespace velmora::resources {
namespace {

constexpr const char* kPanel = "SyutubaPanel";
constexpr int kFirstRowTop = 72;
constexpr int kRowPitch = 16;
constexpr int kRowHeight = 14;

ui::ControlDesign& BoardLabel(std::vector<ui::ControlDesign>& controls, std::string name, int left,
                              int top, int width, ui::Color color) {
  ui::ControlDesign& label =
      Add(controls, std::move(name), ui::ControlKind::kLabel, kPanel, left, top, width, kRowHeight);
  label.transparent = true;
  label.text_color = color;
  label.font = Font(kGothic, 12);
  return label;
}

}  // namespace

void AppendSyutubaPanelControls(std::vector<ui::ControlDesign>& controls) {
  // Header: date, meeting, race; title lines; post time and distance.
  const struct {
    const char* name;
    int left, top, width;
  } headers[] = {
      {"LabelDate", 24, 8, 120},   {"LabelCorse", 152, 8, 200}, {"LabelRace", 360, 8, 120},
      {"LabelMName", 24, 28, 328}, {"LabelRName", 24, 48, 328}, {"LabelGOpen", 360, 28, 140},
      {"LabelLeng", 360, 48, 140},
  };
  for (const auto& header : headers) {
    ui::ControlDesign& label = BoardLabel(controls, header.name, header.left, header.top,
                                          header.width, ui::colors::kYellow);
    label.font = Font(kGothic, 13, true);
  }

  // Eighteen rows: horse number, horse name, rider, odds.
  for (int row = 1; row <= 18; ++row) {
    const int top = kFirstRowTop + kRowPitch * (row - 1);
    const std::string n = std::to_string(row);
    BoardLabel(controls, "LabelUmaB" + n, 24, top, 20, ui::colors::kWhite).align =
        ui::TextAlign::kRight;
    BoardLabel(controls, "LabelName" + n, 48, top, 120, ui::colors::kWhite);
    BoardLabel(controls, "LabelRMan" + n, 172, top, 132, ui::colors::kWhite);
    BoardLabel(controls, "LabelPays" + n, 308, top, 48, ui::colors::kYellow).align =
        ui::TextAlign::kRight;
  }

  // The purchase mark: its picture beside the odds of the chosen horse, its caption
  // 18 pixels lower; moved to the horse's row when shown.
  ui::ControlDesign& mark =
      Add(controls, "ImageMark", ui::ControlKind::kImage, kPanel, 364, kFirstRowTop, 24, 16);
  mark.picture = ui::pictures::kPurchaseMark;
  mark.transparent = true;
  mark.visible = false;
  ui::ControlDesign& mark_label =
      BoardLabel(controls, "LabelMark", 364, kFirstRowTop + 18, 120, ui::colors::kRed);
  mark_label.caption = "購入 単勝馬券";
  mark_label.font = Font(kPGothic, 12, true);
  mark_label.visible = false;

  ui::ControlDesign& status =
      Add(controls, "LabelGTime", ui::ControlKind::kLabel, kPanel, 24, 368, 185, 16, "未データ");
  status.transparent = true;
  status.text_color = ui::colors::kWhite;
  status.font = Font(kPGothic, 12, true);
}

}  // namespace velmora::resources
