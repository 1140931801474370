#pragma once

#include <vector>

#include "ui/form_design.h"

namespace velmora::resources {

// Contents of KekkaPanel, the result board: its title bar, the board picture, the labels
// laid over the board where its marks are, and the two horses that run along its
// bottom edge.
void AppendKekkaPanelControls(std::vector<ui::ControlDesign>& controls);

}  // namespace velmora::resources
