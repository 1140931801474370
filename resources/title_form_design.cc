#include "resources/title_form_design.h"

#include "resources/design_builders.h"
#include "ui/pictures.h"

namespace velmora::resources {

ui::FormDesign TitleFormDesign() {
  ui::FormDesign form;
  form.name = "TitleForm";
  form.class_name = "TTitleForm";
  form.caption = "Velmora";
  form.centered = true;
  form.client_width = 331;
  form.client_height = 154;
  form.background = ui::colors::kSilver;
  form.font = Font(kPGothic, 12, true);
  form.frame = ui::FrameStyle::kToolWindowBare;
  form.border_icons = {.system_menu = false, .minimize = false, .maximize = false};
  form.topmost = true;

  auto& c = form.controls;
  ui::ControlDesign& image = Add(c, "KeibaImage", ui::ControlKind::kImage, "", 0, 0, 331, 96);
  image.picture = ui::pictures::kSplash;
  image.stretch = true;
  AddPanel(c, "Panel1", "", 0, 96, 331, 58);
  const struct {
    const char* name;
    int top;
    const char* caption;
  } labels[] = {{"StaticText1", 5, "Orvane"}, {"StaticText4", 29, "Software Ver1.0d"}};
  for (const auto& label : labels) {
    ui::ControlDesign& text = Add(c, label.name, ui::ControlKind::kStaticText, "Panel1", 10,
                                  label.top, 315, 22, label.caption);
    text.border = ui::BorderStyle::kSunken;
    text.background = ui::colors::kNavy;
    text.text_color = ui::colors::kWhite;
    text.align = ui::TextAlign::kCenter;
    text.font = Font(kPopFace, 16, true);
  }
  return form;
}

}  // namespace velmora::resources
