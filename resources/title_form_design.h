#pragma once
// The splash window, also shown as the version box.

#include "ui/form_design.h"

namespace velmora::resources {

// "TitleForm", window class "TTitleForm".
ui::FormDesign TitleFormDesign();

}  // namespace velmora::resources
