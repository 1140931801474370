#pragma once
// The PAT login settings panel's speed buttons: ConSpeed1 … ConSpeed5 stand for
// Mtrix_Timer's intervals 20, 100, 500, 1000 and 3000 ms.

#include "ui/form.h"

namespace velmora::app {

// Checks the one speed button that shows `interval_ms` (ConSpeed3 for an interval of
// none of them) and clears the other four.
void ShowSpeedButtons(ui::Form& main, int interval_ms);

// The interval of the first speed button checked, in the order ConSpeed1 … ConSpeed5;
// 500 ms when none is.
int IntervalFromSpeedButtons(const ui::Form& main);

}  // namespace velmora::app
