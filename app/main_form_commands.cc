// The menu commands that open documents and web pages, and the version box.

#include "app/main_form.h"

namespace velmora::app {

// Not built yet: these commands do nothing so far.
void MainForm::N6Click() {}
void MainForm::N5Click() {}
void MainForm::N4Click() {}
void MainForm::N1Click() {}
void MainForm::N3Click() {}
void MainForm::VerViewClick() {}
void MainForm::ImageTitleClick() {}

}  // namespace velmora::app
