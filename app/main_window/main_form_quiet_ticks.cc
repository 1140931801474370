// The main window's timers on a virtual clock: which of their ticks would change nothing
// that can not be done at once, so that the simulated machine passes over them instead
// of running a racing day's hundred thousand ticks one by one. A real host never asks.

#include <algorithm>
#include <limits>

#include "app/main_window/main_form.h"
#include "resources/main_form_controls.h"
#include "sequencer/clock_text.h"

namespace velmora::app {

void MainForm::WireQuietTicks() {
  constexpr std::int64_t kAlways = std::numeric_limits<std::int64_t>::max();
  // The clock: only its last tick shows.
  ui::Timer& date = form_.GetTimer(controls::kDateTimer);
  date.quiet_for_ms = [] { return kAlways; };
  date.on_ticks_passed = [tick = Guarded(&MainForm::DateTimerTimer)](int) { tick(); };
  // The result board: its frames, one by one, until it closes itself.
  ui::Timer& board = form_.GetTimer(controls::kKekkaTimer);
  board.quiet_for_ms = [] { return kAlways; };
  board.on_ticks_passed = [&board, tick = Guarded(&MainForm::KekkaTimerTimer)](int count) {
    for (int i = 0; i < count && board.enabled(); ++i) tick();
  };
  // The step machine: only while it waits for the clock.
  ui::Timer& mtrix = form_.GetTimer(controls::kMtrixTimer);
  mtrix.quiet_for_ms = [this, &mtrix] { return ClockWaitQuietMs(mtrix.interval_ms()); };
  mtrix.on_ticks_passed = [this](int count) { sequencer_.PassClockWaitTicks(count); };
}

std::int64_t MainForm::ClockWaitQuietMs(std::int64_t interval_ms) {
  const std::optional<sequencer::Sequencer::ClockWait> wait = sequencer_.WaitingForClock();
  if (!wait || wait->passable_ticks <= 0) return 0;
  // The wait read the clock text. It shows the same minute until the clock's next minute
  // only if it shows the present one already (it lags the clock by up to a tick).
  const platform::LocalTime now = platform_.clock.Now();
  const std::optional<sequencer::HourMinute> shown =
      sequencer::ReadClockText(time_panel_.caption());
  if (!shown || *shown != wait->minute || shown->hour != now.hour || shown->minute != now.minute) {
    return 0;
  }
  const std::int64_t to_next_minute = (60 - now.second) * 1000LL - now.millisecond;
  // Short of the tick that would end the step with its time-out: the next tick is due
  // within one interval, so this many intervals hold at most that many ticks.
  return std::min(to_next_minute, wait->passable_ticks * interval_ms);
}

}  // namespace velmora::app
