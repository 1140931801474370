#pragma once
// Small helpers for writing window designs as code.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/form_design.h"

namespace velmora::resources {

inline constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* kGothic = "ＭＳ ゴシック";
inline constexpr const char* kPopFace = "HG創英角ﾎﾟｯﾌﾟ体";

inline ui::FontSpec Font(const char* face, int height_px, bool bold = false) {
  return ui::FontSpec{face, height_px, bold};
}

// Appends a control and returns it for the rest of its settings (the reference is
// valid until the next control is appended).
inline ui::ControlDesign& Add(std::vector<ui::ControlDesign>& controls, std::string_view name,
                              ui::ControlKind kind, std::string_view parent, int left, int top,
                              int width, int height, std::string caption = {}) {
  ui::ControlDesign& control = controls.emplace_back();
  control.name = name;
  control.kind = kind;
  control.parent = parent;
  control.left = left;
  control.top = top;
  control.width = width;
  control.height = height;
  control.caption = std::move(caption);
  return control;
}

// A panel with the usual raised outer bevel.
inline ui::ControlDesign& AddPanel(std::vector<ui::ControlDesign>& controls, std::string_view name,
                                   std::string_view parent, int left, int top, int width,
                                   int height) {
  ui::ControlDesign& panel =
      Add(controls, name, ui::ControlKind::kPanel, parent, left, top, width, height);
  panel.bevel_outer = ui::BevelStyle::kRaised;
  return panel;
}

}  // namespace velmora::resources
