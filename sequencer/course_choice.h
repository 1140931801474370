#pragma once
// The day's meeting, chosen from the meeting table by region: the first of slots 0-2
// whose racecourse lies in the region set by the user (western or eastern).

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "state/program_state.h"

namespace velmora::sequencer {

enum class Region { kEastern, kWestern };

// The racecourse names of a region, in the order they are listed.
std::span<const std::string_view> RegionCourses(Region region);

// The meeting of the first slot (0, 1, 2) whose course name is one of the region's;
// nullopt when no slot matches (the previous choice then stands). Throws
// std::runtime_error naming the field when the chosen slot's meeting or day number is
// not a number.
std::optional<state::ChosenMeeting> ChooseMeeting(const std::array<state::KaisaiSlot, 3>& table,
                                                  Region region);

}  // namespace velmora::sequencer
