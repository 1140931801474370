// The scenario parser, and what is done next with a scenario it accepts: the post-time
// check, resolving relative times, and writing it back out.
#include "fuzz/fuzz_input.h"
#include "standin/scenario.h"
#include "standin/scenario_parser.h"
#include "standin/scenario_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::standin;
  ScenarioParseResult parsed = ParseScenario(velmora::fuzz::Text(data, size));
  if (!parsed.ok()) return 0;
  Scenario scenario = *parsed.scenario;
  constexpr int kTenOClock = 10 * 3600;
  if (PostTimeOrderError(scenario, kTenOClock).empty()) Resolve(scenario, kTenOClock);
  (void)FormatScenario(*parsed.scenario);
  return 0;
}
