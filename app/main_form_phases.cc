// The phases of a racing day as the main window runs them.

#include "app/main_form.h"

namespace velmora::app {

void MainForm::WirePhases() {}

void MainForm::IDNumberGet() {}

}  // namespace velmora::app
