#pragma once

#include <vector>

#include "ui/form_design.h"

namespace velmora::resources {

// Contents of SyutubaPanel, the race-card board: header labels, eighteen rows of
// horse number, name, rider and odds, the purchase mark and the status line.
void AppendSyutubaPanelControls(std::vector<ui::ControlDesign>& controls);

}  // namespace velmora::resources
