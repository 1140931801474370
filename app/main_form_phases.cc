// The phases of a racing day as the main window runs them.

#include "app/main_form.h"
#include "patdata/info_panel_view.h"
#include "patdata/patwin_def.h"
#include "resources/main_form_controls.h"

namespace velmora::app {

void MainForm::WirePhases() {
  login_phase_ = std::make_unique<sequencer::LoginPhase>(sequencer_);
  login_phase_->Register();
  form_[controls::kButInfoOK].on_click = Guarded(&MainForm::ButInfoOKClick);
}

void MainForm::ButInfoOKClick() { login_phase_->ButInfoOKClick(); }

void MainForm::IDNumberGet() { patdata::IDNumberGet(platform_.files, state_.settings); }

}  // namespace velmora::app
