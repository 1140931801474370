#pragma once
// Modal message boxes with one OK button.

#include <string>
#include <string_view>

namespace velmora::platform {

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows `text` under `caption` and returns when the user has pressed OK. Window
  // messages (timers included) keep being handled while the box is up.
  virtual void Show(std::string_view text, std::string_view caption) = 0;
  // The same with `note` set apart below the text (PAT's own words, where a stop's record
  // lies). The default shows them as one text with a blank line between.
  virtual void ShowWithNote(std::string_view text, std::string_view note,
                            std::string_view caption) {
    Show(std::string(text) + "\n\n" + std::string(note), caption);
  }
};

}  // namespace velmora::platform
