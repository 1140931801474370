#include "standin/scenario_location.h"

namespace velmora::standin {

std::string ChooseScenarioPath(const std::vector<std::string>& arguments,
                               const std::optional<std::string>& variable) {
  for (const std::string& argument : arguments) {
    if (!argument.empty()) return argument;
  }
  if (variable && !variable->empty()) return *variable;
  return std::string(kDefaultScenarioFile);
}

}  // namespace velmora::standin
