#include "patdata/race_file_names.h"

#include "patdata/course_codes.h"
#include "patdata/pat_paths.h"

namespace velmora::patdata {
namespace {

std::string RaceFileName(std::string_view prefix, std::int32_t course_code,
                         std::int32_t kaisai_nichi, std::int32_t race) {
  std::string name(prefix);
  name += CourseFileChar(course_code);
  name += std::to_string(kaisai_nichi);
  name += RaceFileChar(race);
  name += ".jra";
  return name;
}

}  // namespace

std::string RaceCardFileName(std::int32_t course_code, std::int32_t kaisai_nichi,
                             std::int32_t race) {
  return RaceFileName("De-", course_code, kaisai_nichi, race);
}

std::string OddsFileName(std::int32_t course_code, std::int32_t kaisai_nichi, std::int32_t race) {
  return RaceFileName("Zo-", course_code, kaisai_nichi, race);
}

std::string RaceCardFilePath(std::string_view pat_dir, std::int32_t course_code,
                             std::int32_t kaisai_nichi, std::int32_t race) {
  return PatFilePath(pat_dir, RaceCardFileName(course_code, kaisai_nichi, race));
}

std::string OddsFilePath(std::string_view pat_dir, std::int32_t course_code,
                         std::int32_t kaisai_nichi, std::int32_t race) {
  return PatFilePath(pat_dir, OddsFileName(course_code, kaisai_nichi, race));
}

}  // namespace velmora::patdata
