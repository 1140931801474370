// The purchased-ticket view and the result board as the main window shows and hides them.

#include "app/main_window/main_form.h"
#include "patdata/baken_view.h"
#include "patdata/kekka_view.h"
#include "resources/main_form_controls.h"

namespace velmora::app {

void MainForm::BakenHide() { form_[controls::kBakenPanel].Hide(); }

void MainForm::ImageBakenClick() { BakenHide(); }

// Shows the last accepted ticket again; with none to show the panel stays as it is.
void MainForm::BakenButClick() {
  patdata::BakenView(platform_.files, form_, state_, platform_.clock.Now());
}

void MainForm::KekkaHide() { patdata::KekkaHide(form_); }

// Shows the last result again (the race of ResultRace). Only the result phase moves the
// ladder by the answer; here it is of no use.
void MainForm::KekkaButClick() {
  const std::int32_t race = state_.run[state::run_index::kResultRace];
  patdata::FileDay day{platform_.clock.Now(), std::nullopt};
  if (race >= 1 && race <= state::kMaxRaces) {
    day.ordered = state_.orders.result[static_cast<std::size_t>(race)];
  }
  patdata::KekkaView(platform_.files, form_, state_, day);
}

void MainForm::KekkaTimerTimer() { patdata::KekkaTimerTimer(form_, state_.run); }

}  // namespace velmora::app
