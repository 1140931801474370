#include "standin/scenario_location.h"

#include <gtest/gtest.h>

namespace velmora::standin {
namespace {

TEST(ScenarioLocationTest, ArgumentThenVariableThenTheWorkingDirectory) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> variable;
    std::string expected;
  };
  const Case cases[] = {
      {{"C:\\days\\sunday.scn"}, "D:\\other.scn", "C:\\days\\sunday.scn"},
      {{}, "D:\\other.scn", "D:\\other.scn"},
      {{""}, "D:\\other.scn", "D:\\other.scn"},
      {{}, "", "standin.scn"},
      {{}, std::nullopt, "standin.scn"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseScenarioPath(c.arguments, c.variable), c.expected);
  }
}

}  // namespace
}  // namespace velmora::standin
