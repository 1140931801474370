#pragma once
// Writes a scenario in the scenario file format (docs/scenario-format.md), so that
// ParseScenario(FormatScenario(s)) gives back s. Used by the day generator's command.

#include <string>

#include "standin/scenario.h"

namespace velmora::standin {

std::string FormatScenario(const Scenario& scenario);

}  // namespace velmora::standin
