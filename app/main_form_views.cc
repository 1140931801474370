// The purchased-ticket view and the result board as the main window shows and hides them.

#include "app/main_form.h"
#include "patdata/baken_view.h"
#include "resources/main_form_controls.h"

namespace velmora::app {

void MainForm::BakenHide() { form_[controls::kBakenPanel].Hide(); }

void MainForm::ImageBakenClick() { BakenHide(); }

// Shows the last accepted ticket again; with none to show the panel stays as it is.
void MainForm::BakenButClick() { patdata::BakenView(platform_.files, form_, state_); }

void MainForm::KekkaHide() {
  form_.GetTimer(controls::kKekkaTimer).Disarm();
  form_[controls::kKekkaPanel].Hide();
}

// Not built yet: showing the last result does nothing so far.
void MainForm::KekkaButClick() {}
void MainForm::KekkaTimerTimer() {}

}  // namespace velmora::app
