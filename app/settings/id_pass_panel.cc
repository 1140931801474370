#include "app/settings/id_pass_panel.h"

#include "app/settings/settings_file.h"
#include "resources/main_form_controls.h"

namespace velmora::app {

void ShowSpeedButtons(ui::Form& main, int interval_ms) {
  for (int speed = 1; speed <= 5; ++speed) main[controls::ConSpeed(speed)].SetChecked(false);
  main[SpeedButtonForInterval(interval_ms)].SetChecked(true);
}

int IntervalFromSpeedButtons(const ui::Form& main) {
  for (int speed = 1; speed <= 5; ++speed) {
    if (main[controls::ConSpeed(speed)].checked()) return IntervalForSpeed(speed);
  }
  return IntervalForSpeed(settings_defaults::kControlSpeed);
}

}  // namespace velmora::app
