#pragma once
// The phases of a racing day, added to the step machine in the order a run passes
// through them. A new phase is its step numbers (step_numbers.h), its file pair under
// sequencer/, one line here, its entries in sequencer/CMakeLists.txt, its rows in the step
// table of racing_day_test.cc, and the exits of the phase before it that lead into it.

#include "sequencer/sequencer.h"

namespace velmora::sequencer {

void AddRacingDayPhases(Sequencer& sequencer);

}  // namespace velmora::sequencer
