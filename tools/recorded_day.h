#pragma once
// A racing day recorded from a real PAT installation (a folder of PAT's data files) as a
// scenario the stand-in can play: the meetings, races, post times, horses, odds and
// results read with the program's own readers, and the folder named so that the stand-in
// serves its files verbatim.

#include <filesystem>
#include <optional>
#include <string>

#include "standin/scenario.h"

namespace velmora::tools {

struct RecordedDay {
  std::optional<standin::Scenario> scenario;
  std::string error;  // why the folder does not hold a day, naming the file
};

// Reads "Uy-A.jra".."Uy-F.jra" (at least one), and for each meeting the race cards
// ("De-…"), odds ("Zo-…") and results ("Ks-…") of its races. A race without a race card
// ends the meeting's races; a missing odds or result file leaves the race without odds or
// result (the stand-in then serves none, as PAT would have none).
RecordedDay ReadRecordedDay(const std::filesystem::path& folder);

}  // namespace velmora::tools
