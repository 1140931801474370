#pragma once

#include <vector>

#include "ui/form_design.h"

namespace velmora::resources {

// Contents of BakenPanel, the purchased ticket: its title bar, the ticket picture, and
// the labels laid over the picture like the print of a betting ticket.
void AppendBakenPanelControls(std::vector<ui::ControlDesign>& controls);

}  // namespace velmora::resources
