#include "resources/ini_data_panel_design.h"

namespace velmora::resources {

void AppendIniDataPanelControls(std::vector<ui::ControlDesign>&) {}

}  // namespace velmora::resources
