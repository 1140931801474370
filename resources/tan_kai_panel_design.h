#pragma once

#include <vector>

#include "ui/form_design.h"

namespace velmora::resources {

// Contents of TanKaiPanel: the ticket type, the buying method with its popularity rank
// and minimum odds, the odds lead time, the twelve race rows (the horse of race n, the
// stake of chase step n) and the save and cancel buttons.
void AppendTanKaiPanelControls(std::vector<ui::ControlDesign>& controls);

}  // namespace velmora::resources
