#pragma once
// The racecourse and race codes of PAT's files: names for the panels and the course
// choice, and the characters that PAT's per-race file names are built from.

#include <optional>
#include <string_view>

namespace velmora::patdata {

// The racecourse's name for a one-digit course code (0 is 小倉); "不明" for any other.
std::string_view CourseName(int code);
// The racecourse's character in PAT's file names ("a" for 小倉); "0" for any other code.
std::string_view CourseFileChar(int code);
// The race number's character in PAT's file names ("1".."9", "a".."c"); "0" otherwise.
std::string_view RaceFileChar(int race);

// The code (0-9) whose CourseName is `name`; nullopt for "不明" or an unknown name.
std::optional<int> CourseCodeOf(std::string_view name);

}  // namespace velmora::patdata
