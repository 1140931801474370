#include "resources/control_column_design.h"

#include "resources/design_builders.h"
#include "resources/main_form_controls.h"
#include "ui/pictures.h"

namespace velmora::resources {

void AppendControlColumnControls(std::vector<ui::ControlDesign>& c) {
  ui::ControlDesign& start = Add(c, controls::kAutoBut, ui::ControlKind::kButton, controls::kPanel1,
                                 8, 32, 137, 81, "AUTO実行");
  start.font = Font(kGothic, 24, true);
  start.cursor = ui::CursorShape::kHand;

  const struct {
    std::string_view name;
    int top;
    const char* caption;
  } buttons[] = {{controls::kBakenBut, 116, "さっきの購入馬券"},
                 {controls::kKekkaBut, 156, "さっきの結果"}};
  for (const auto& button : buttons) {
    ui::ControlDesign& control = Add(c, button.name, ui::ControlKind::kButton, controls::kPanel1, 8,
                                     button.top, 137, 37, button.caption);
    control.font = Font(kPGothic, 12, true);
    control.cursor = ui::CursorShape::kHand;
  }

  ui::ControlDesign& frame =
      AddPanel(c, controls::kPanelTitle, controls::kPanel1, 4, 196, 145, 193);
  frame.background = ui::colors::kSilver;
  frame.bevel_inner = ui::BevelStyle::kLowered;
  ui::ControlDesign& title =
      Add(c, controls::kImageTitle, ui::ControlKind::kImage, controls::kPanelTitle, 5, 4, 138, 184);
  title.picture = ui::pictures::kTitle;
  title.transparent = true;
  title.cursor = ui::CursorShape::kHelp;
}

}  // namespace velmora::resources
