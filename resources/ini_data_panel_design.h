#pragma once
// The meeting information panel's controls: when PAT's data was taken, the bank
// balance, the day's meetings, the usage agreement and the confirmation button.

#include "ui/form_design.h"

namespace velmora::resources {

// Appends the children of "IniDataPanel" (which the main window's design holds) to
// `design`.
void AppendIniDataPanel(ui::FormDesign& design);

}  // namespace velmora::resources
