#pragma once
// Modal message boxes with one OK button, owned by the program's main window.

#include <functional>
#include <string>

#include "platform/desktop.h"
#include "platform/message_boxes.h"

namespace velmora::platform::win32 {

class Win32MessageBoxes : public MessageBoxes {
 public:
  // `owner` names the window that owns the boxes (the main window once there is one;
  // kNoWindow before); `title` gives the caption of a box that has none of its own.
  // The box's own message loop keeps timers and paints going.
  Win32MessageBoxes(std::function<WindowHandle()> owner, std::function<std::string()> title)
      : owner_(std::move(owner)), title_(std::move(title)) {}
  void Show(std::string_view text, std::string_view caption) override;

 private:
  std::function<WindowHandle()> owner_;
  std::function<std::string()> title_;
};

}  // namespace velmora::platform::win32
