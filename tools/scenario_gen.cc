// scenario_gen: writes a made-up racing day as a scenario file for the PAT stand-in.
//
//   scenario_gen --seed N [--start HH:MM] [--meetings 1-3] [--date YYYY-MM-DD] > day.scn
//
// Without --start the post times are relative to the stand-in's start (first race 15
// minutes after it), so the day fits any start early enough for its last race to go
// before midnight. --start is 18:19 at the latest, for the same reason.

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "standin/scenario_generator.h"
#include "standin/scenario_writer.h"

namespace {

constexpr std::string_view kUsage =
    "usage: scenario_gen --seed N [--start HH:MM] [--meetings 1-3] [--date YYYY-MM-DD] > day.scn\n";

int Usage(std::string_view problem) {
  std::fprintf(stderr, "scenario_gen: %.*s\n%.*s", static_cast<int>(problem.size()), problem.data(),
               static_cast<int>(kUsage.size()), kUsage.data());
  return 2;
}

template <typename T>
bool Number(std::string_view text, T& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velmora::standin;
  GeneratorOptions options;
  bool seed_given = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(std::string(kUsage).c_str(), stdout);
      return 0;
    }
    if (i + 1 >= argc) return Usage(std::string(arg) + " needs a value");
    std::string_view value = argv[++i];
    if (arg == "--seed") {
      if (!Number(value, options.seed)) return Usage("--seed needs a whole number");
      seed_given = true;
    } else if (arg == "--start") {
      std::optional<TimeSpec> start = ParseTimeSpec(value);
      if (!start || start->relative) return Usage("--start needs a time of day such as 10:05");
      if (start->seconds > kLatestGeneratedFirstPost) {
        return Usage("--start " + std::string(value) +
                     " is too late: the day's last race would go " + "after midnight (" +
                     FormatTimeSpec({false, kLatestGeneratedFirstPost}) + " at the latest)");
      }
      options.first_post = start;
    } else if (arg == "--meetings") {
      if (!Number(value, options.meetings) || options.meetings < 1 || options.meetings > 3) {
        return Usage("--meetings needs 1, 2 or 3");
      }
    } else if (arg == "--date") {
      if (value.size() != 10 || value[4] != '-' || value[7] != '-' ||
          !Number(value.substr(0, 4), options.year) || !Number(value.substr(5, 2), options.month) ||
          !Number(value.substr(8, 2), options.day) || options.month < 1 || options.month > 12 ||
          options.day < 1 || options.day > 31) {
        return Usage("--date needs a date such as 2026-04-12");
      }
    } else {
      return Usage("unknown option " + std::string(arg));
    }
  }
  if (!seed_given) return Usage("--seed is required");
  std::string text = FormatScenario(GenerateScenario(options));
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    std::fputs("scenario_gen: cannot write the scenario\n", stderr);
    return 1;
  }
  return 0;
}
