#pragma once

#include <vector>

#include "ui/form_design.h"

namespace velmora::resources {

// Contents of OptPanel: the chosen directory, the button that lists the program's
// directory and its subdirectories, their tree and progress bar, the save and cancel
// buttons.
void AppendOptPanelControls(std::vector<ui::ControlDesign>& controls);

}  // namespace velmora::resources
