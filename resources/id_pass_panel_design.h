#pragma once

#include <vector>

#include "ui/form_design.h"

namespace velmora::resources {

// Contents of IDPassPanel: subscriber number and PIN edits, the two log-in switches,
// the five control-speed buttons and the save and cancel buttons.
void AppendIdPassPanelControls(std::vector<ui::ControlDesign>& controls);

}  // namespace velmora::resources
