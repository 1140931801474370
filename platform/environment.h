#pragma once
// Process environment variables (UTF-8), inherited by the programs the process starts.

#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

class Environment {
 public:
  virtual ~Environment() = default;
  virtual std::optional<std::string> Get(std::string_view name) = 0;
  virtual bool Set(std::string_view name, std::string_view value) = 0;
};

}  // namespace velmora::platform
