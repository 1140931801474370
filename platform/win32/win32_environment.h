#pragma once
// The process environment through the W functions; what Set writes is inherited by
// the programs the process starts (the C runtime's copy is not involved).

#include "platform/environment.h"

namespace velmora::platform::win32 {

class Win32Environment : public Environment {
 public:
  std::optional<std::string> Get(std::string_view name) override;
  bool Set(std::string_view name, std::string_view value) override;
};

}  // namespace velmora::platform::win32
