// The phases of a racing day as the main window runs them.

#include "app/main_window/main_form.h"
#include "patdata/info_panel_view.h"
#include "patdata/patwin_def.h"
#include "resources/main_form_controls.h"
#include "sequencer/login_phase.h"
#include "sequencer/racing_day.h"

namespace velmora::app {

void MainForm::WirePhases() {
  sequencer::AddRacingDayPhases(sequencer_);
  form_[controls::kButInfoOK].on_click = Guarded(&MainForm::ButInfoOKClick);
}

void MainForm::ButInfoOKClick() { sequencer_.GetPhase<sequencer::LoginPhase>().ButInfoOKClick(); }

void MainForm::IDNumberGet() { patdata::IDNumberGet(platform_.files, state_.settings); }

}  // namespace velmora::app
