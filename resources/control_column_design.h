#pragma once

#include <vector>

#include "ui/form_design.h"

namespace velmora::resources {

// Contents of Panel1, the control column: the start/stop button, the buttons that show
// the last ticket and the last result, and the title picture.
void AppendControlColumnControls(std::vector<ui::ControlDesign>& controls);

}  // namespace velmora::resources
