#pragma once
// Modal message boxes with one OK button.

#include <string_view>

namespace velmora::platform {

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows `text` under `caption` and returns when the user has pressed OK. Window
  // messages (timers included) keep being handled while the box is up.
  virtual void Show(std::string_view text, std::string_view caption) = 0;
};

}  // namespace velmora::platform
