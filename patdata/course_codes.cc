#include "patdata/course_codes.h"

#include <array>

namespace velmora::patdata {
namespace {

constexpr std::array<std::string_view, 10> kCourseNames = {"小倉", "札幌", "函館", "福島", "新潟",
                                                           "東京", "中山", "中京", "京都", "阪神"};
constexpr std::array<std::string_view, 10> kCourseChars = {"a", "1", "2", "3", "4",
                                                           "5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 13> kRaceChars = {"0", "1", "2", "3", "4", "5", "6",
                                                         "7", "8", "9", "a", "b", "c"};

}  // namespace

std::string_view CourseName(int code) {
  if (code < 0 || code >= static_cast<int>(kCourseNames.size())) return "不明";
  return kCourseNames[code];
}

std::string_view CourseFileChar(int code) {
  if (code < 0 || code >= static_cast<int>(kCourseChars.size())) return "0";
  return kCourseChars[code];
}

std::string_view RaceFileChar(int race) {
  if (race < 0 || race >= static_cast<int>(kRaceChars.size())) return "0";
  return kRaceChars[race];
}

std::optional<int> CourseCodeOf(std::string_view name) {
  for (int code = 0; code < static_cast<int>(kCourseNames.size()); ++code) {
    if (kCourseNames[code] == name) return code;
  }
  return std::nullopt;
}

}  // namespace velmora::patdata
