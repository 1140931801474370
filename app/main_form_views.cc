// The purchased-ticket view and the result board as the main window shows and hides them.

#include "app/main_form.h"
#include "resources/main_form_controls.h"

namespace velmora::app {

void MainForm::BakenHide() { form_[controls::kBakenPanel].Hide(); }

void MainForm::KekkaHide() {
  form_.GetTimer(controls::kKekkaTimer).Disarm();
  form_[controls::kKekkaPanel].Hide();
}

// Not built yet: showing the last ticket and the last result does nothing so far.
void MainForm::BakenButClick() {}
void MainForm::KekkaButClick() {}
void MainForm::KekkaTimerTimer() {}

}  // namespace velmora::app
