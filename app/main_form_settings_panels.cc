// The menu commands that open the three settings panels.

#include "app/main_form.h"

namespace velmora::app {

// Not built yet: these menu items do nothing so far.
void MainForm::SetPat98DirClick() {}
void MainForm::SetPatIDPassClick() {}
void MainForm::SetTanKaiClick() {}

}  // namespace velmora::app
