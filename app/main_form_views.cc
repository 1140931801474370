// The purchased-ticket view and the result board as the main window shows and hides them.

#include "app/main_form.h"

namespace velmora::app {

void MainForm::BakenHide() { form_["BakenPanel"].Hide(); }

void MainForm::KekkaHide() {
  form_.GetTimer("KekkaTimer").Disarm();
  form_["KekkaPanel"].Hide();
}

// Not built yet: showing the last ticket and the last result does nothing so far.
void MainForm::BakenButClick() {}
void MainForm::KekkaButClick() {}
void MainForm::KekkaTimerTimer() {}

}  // namespace velmora::app
