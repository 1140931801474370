#pragma once
// Names of PAT's per-race files of one meeting: the race card "De-..." and the odds
// "Zo-...", built from the racecourse's character, the day number and the race's character.

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::patdata {

// "De-" + CourseFileChar(course_code) + day number in decimal (no leading zeros) +
// RaceFileChar(race) + ".jra": course 5, day 3, race 11 give "De-53b.jra".
std::string RaceCardFileName(std::int32_t course_code, std::int32_t kaisai_nichi,
                             std::int32_t race);
// The same name with "Zo-": "Zo-53b.jra".
std::string OddsFileName(std::int32_t course_code, std::int32_t kaisai_nichi, std::int32_t race);

// The same files under PatDir (with or without its trailing "\").
std::string RaceCardFilePath(std::string_view pat_dir, std::int32_t course_code,
                             std::int32_t kaisai_nichi, std::int32_t race);
std::string OddsFilePath(std::string_view pat_dir, std::int32_t course_code,
                         std::int32_t kaisai_nichi, std::int32_t race);

}  // namespace velmora::patdata
