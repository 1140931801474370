#pragma once

#include <vector>

#include "ui/form_design.h"

namespace velmora::resources {

// The main window's menu bar, menus left to right, their items top to bottom.
std::vector<ui::MenuItemDesign> MainMenuDesign();

}  // namespace velmora::resources
