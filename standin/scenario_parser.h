#pragma once
// Reads a scenario file (format: docs/scenario-format.md). Errors name the line.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "standin/scenario.h"

namespace velmora::standin {

struct ScenarioParseResult {
  std::optional<Scenario> scenario;  // set when the text was read without error
  int error_line = 0;                // 1-based line of the error; 0 when it concerns the whole file
  std::string error;                 // "line 12: unknown keyword \"hosre\""
  bool ok() const { return scenario.has_value(); }
};

// Parses scenario text (UTF-8, a leading byte-order mark and CR LF line ends accepted).
// Times stay as written: call Resolve() with the stand-in's start time before use, and
// PostTimeOrderError() for that start first (times of different kinds, and relative
// times running past midnight, can only be checked once the start is known).
ScenarioParseResult ParseScenario(std::string_view text);

// Reads and parses a file; a file that cannot be read gives an error naming it.
ScenarioParseResult LoadScenarioFile(const std::filesystem::path& path);

}  // namespace velmora::standin
