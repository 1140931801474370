#pragma once
// The phases of a racing day, added to the step machine in the order a run passes
// through them. A new phase is its file pair under sequencer/ and one line here.

#include "sequencer/sequencer.h"

namespace velmora::sequencer {

void AddRacingDayPhases(Sequencer& sequencer);

}  // namespace velmora::sequencer
