#pragma once

#include <vector>

#include "ui/form_design.h"

namespace velmora::resources {

// Contents of UnattendedPanel: the automatic resume's switch and count, the day's
// investment and loss limits, the save and cancel buttons.
void AppendUnattendedPanelControls(std::vector<ui::ControlDesign>& controls);

}  // namespace velmora::resources
