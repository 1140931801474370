#pragma once
// The program itself, on whichever platform it is given: sets the application title,
// shows the splash, then the main window, and runs the event loop until the main
// window is closed or "終了" is chosen.

#include "platform/platform.h"
#include "ui/form_host.h"

namespace velmora::app {

// Returns the program's exit code.
int VelmoraMain(platform::Platform& platform, ui::FormHost& host);

}  // namespace velmora::app
