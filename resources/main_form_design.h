#pragma once
// The main window: the race-card board, the control column, the clock, the panels
// that are shown in place, the main menu and the three timers.

#include "ui/form_design.h"

namespace velmora::resources {

// "MainForm", window class "TMainForm". Top-level panels in stacking order, bottom
// first; each panel's contents come from its own design file.
ui::FormDesign MainFormDesign();

}  // namespace velmora::resources
