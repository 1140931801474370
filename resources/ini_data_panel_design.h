#pragma once

#include <vector>

#include "ui/form_design.h"

namespace velmora::resources {

// Contents of IniDataPanel, the meeting information and confirmation panel.
void AppendIniDataPanelControls(std::vector<ui::ControlDesign>& controls);

}  // namespace velmora::resources
