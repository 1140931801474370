#pragma once
// Where Pat98.exe finds the racing day it plays.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::standin {

// Names a scenario file when no command-line argument does.
inline constexpr std::string_view kScenarioVariable = "VELMORA_STANDIN_SCENARIO";
// The scenario file looked for in the working directory (PAT's directory) last.
inline constexpr std::string_view kDefaultScenarioFile = "standin.scn";

// The scenario file: the first command-line argument (`arguments` without the program's
// own name), else the environment variable when it is set and not empty, else
// "standin.scn" (relative, so in the working directory).
std::string ChooseScenarioPath(const std::vector<std::string>& arguments,
                               const std::optional<std::string>& variable);

}  // namespace velmora::standin
