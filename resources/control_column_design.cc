#include "resources/control_column_design.h"

#include "resources/design_builders.h"
#include "ui/pictures.h"

namespace velmora::resources {

void AppendControlColumnControls(std::vector<ui::ControlDesign>& controls) {
  ui::ControlDesign& start =
      Add(controls, "AutoBut", ui::ControlKind::kButton, "Panel1", 8, 32, 137, 81, "AUTO実行");
  start.font = Font(kGothic, 24, true);
  start.cursor = ui::CursorShape::kHand;

  const struct {
    const char* name;
    int top;
    const char* caption;
  } buttons[] = {{"BakenBut", 116, "さっきの購入馬券"}, {"KekkaBut", 156, "さっきの結果"}};
  for (const auto& button : buttons) {
    ui::ControlDesign& control = Add(controls, button.name, ui::ControlKind::kButton, "Panel1", 8,
                                     button.top, 137, 37, button.caption);
    control.font = Font(kPGothic, 12, true);
    control.cursor = ui::CursorShape::kHand;
  }

  ui::ControlDesign& frame = AddPanel(controls, "PanelTitle", "Panel1", 4, 196, 145, 193);
  frame.background = ui::colors::kSilver;
  frame.bevel_inner = ui::BevelStyle::kLowered;
  ui::ControlDesign& title =
      Add(controls, "ImageTitle", ui::ControlKind::kImage, "PanelTitle", 5, 4, 138, 184);
  title.picture = ui::pictures::kTitle;
  title.transparent = true;
  title.cursor = ui::CursorShape::kHelp;
}

}  // namespace velmora::resources
