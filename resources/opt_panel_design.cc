#include "resources/opt_panel_design.h"

#include <string>

#include "resources/design_builders.h"
#include "resources/main_form_controls.h"
#include "ui/pictures.h"

namespace velmora::resources {
namespace {

constexpr std::string_view kPanel = controls::kOptPanel;
constexpr const char* kGuide = "Panel3";

}  // namespace

void AppendOptPanelControls(std::vector<ui::ControlDesign>& c) {
  ui::ControlDesign& title = Add(c, "StaticText1", ui::ControlKind::kStaticText, kPanel, 1, 1, 431,
                                 17, "Pat98 for Win 起動ﾃﾞｨﾚｸﾄﾘ");
  title.text_color = ui::colors::kWhite;
  title.background = ui::colors::kNavy;
  title.align = ui::TextAlign::kCenter;
  title.font = Font(kGothic, 13);

  Add(c, "Label1", ui::ControlKind::kLabel, kPanel, 16, 32, 262, 16,
      "Pat98 for Win 起動ディレクトリ")
      .font = Font(kGothic, 16, true);
  // Shows the choice; only the tree changes it.
  Add(c, controls::kEditPatWinDir, ui::ControlKind::kEdit, kPanel, 16, 52, 261, 20).read_only =
      true;
  ui::ControlDesign& list = Add(c, controls::kBitBtn2, ui::ControlKind::kButton, kPanel, 288, 52,
                                125, 45, "ディレクトリ");
  list.font = Font(kGothic, 16, true);
  list.cursor = ui::CursorShape::kHand;
  ui::ControlDesign& bar =
      Add(c, controls::kDirBar, ui::ControlKind::kProgressBar, kPanel, 16, 80, 261, 16);
  bar.range_min = 0;
  bar.range_max = 255;

  ui::ControlDesign& image = Add(c, "Image1", ui::ControlKind::kImage, kPanel, 68, 104, 149, 29);
  image.picture = ui::pictures::kDirectory;
  image.stretch = true;

  ui::ControlDesign& guide = Add(c, kGuide, ui::ControlKind::kPanel, kPanel, 12, 140, 221, 93);
  guide.background = ui::colors::kWhite;
  guide.bevel_outer = ui::BevelStyle::kLowered;
  const char* const lines[] = {"JRA PAT for Win 98/95 の", "インストール先", "起動ディレクトリを",
                               "設定してください。"};
  for (int i = 0; i < 4; ++i) {
    ui::ControlDesign& line = Add(c, "Panel3Line" + std::to_string(i + 1), ui::ControlKind::kLabel,
                                  kGuide, 8, 8 + 20 * i, 205, 18, lines[i]);
    line.font = Font(kGothic, 16);
    line.transparent = true;
  }

  // Filled by the first listing: the program's directory and its subdirectories.
  Add(c, controls::kDirTree, ui::ControlKind::kTreeView, kPanel, 240, 100, 177, 129).visible =
      false;

  ui::ControlDesign& ok =
      Add(c, controls::kBitSetOK, ui::ControlKind::kButton, kPanel, 244, 236, 85, 25, "設定");
  ok.cursor = ui::CursorShape::kHand;
  ok.default_button = true;
  ui::ControlDesign& cancel =
      Add(c, controls::kBitSetNG, ui::ControlKind::kButton, kPanel, 332, 236, 85, 25, "キャンセル");
  cancel.cursor = ui::CursorShape::kHand;
  cancel.cancel_button = true;
}

}  // namespace velmora::resources
