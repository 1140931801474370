#include "app/rehearsal/rehearsal.h"

#include <algorithm>
#include <cstdio>

#include "app/settings/settings_file.h"
#include "standin/standin_identity.h"

namespace velmora::app {

bool IsRehearsal(platform::Environment& environment) {
  const std::optional<std::string> value = environment.Get(kRehearsalVariable);
  return value && *value == "1";
}

RehearsalPlace RehearsalPlaceOf(std::string_view program_path) {
  std::string directory = ProgramDirectory(program_path);
  if (!directory.ends_with('\\')) directory += '\\';
  RehearsalPlace place;
  place.folder = directory + "Rehearsal";
  place.settings_file = place.folder + "\\Velmora.set";
  place.pat_dir = place.folder + "\\Pat98";
  place.standin_source = directory + VELMORA_STANDIN_FILE_NAME;
  place.standin_target = place.pat_dir + "\\Pat98.exe";
  return place;
}

std::string RehearsalScenario(unsigned seed, int year, int month, int day) {
  char date[32];
  std::snprintf(date, sizeof date, "date %04d-%02d-%02d\n", year, month, day);
  return "# A rehearsal day, made up by Velmora's rehearsal command.\n"
         "title リハーサル\n" +
         std::string(date) + "account subscriber=" + std::string(kRehearsalSubscriber) +
         " pin=" + std::string(kRehearsalPin) +
         " balance=100000 second=0\n"
         "timing communication=3s window=300ms\n"
         "meeting 阪神 kai=1 nichi=1\n"
         "  fill races=12 seed=" +
         std::to_string(seed) + " first-post=+35m every=10m\n";
}

std::string RehearsalClock(int rate) { return "09:30@" + std::to_string(std::clamp(rate, 1, 60)); }

}  // namespace velmora::app
