#pragma once
// Desktop on the real window system: finds and drives any process's windows with the
// W functions. Captions are compared here, code unit for code unit: full-width and
// half-width forms differ, and so do upper and lower case.

#include "platform/desktop.h"

namespace velmora::platform::win32 {

class Win32Desktop : public Desktop {
 public:
  // A window that has not answered a Send within `send_timeout_ms` counts as not ready.
  explicit Win32Desktop(unsigned send_timeout_ms = 3000) : send_timeout_ms_(send_timeout_ms) {}

  WindowHandle FindTopLevel(std::string_view class_name, std::string_view caption) override;
  WindowHandle FindChild(WindowHandle parent, WindowHandle after, std::string_view class_name,
                         std::optional<std::string_view> caption) override;
  std::optional<Rect> GetRect(WindowHandle window) override;
  // Another thread's window is moved by that thread when it next handles messages; the
  // call does not wait for it.
  bool Move(WindowHandle window, int left, int top, int width, int height, bool repaint) override;
  // Windows lets a process take the foreground only while it (or the process that
  // started it) has the user's last input, or was handed the right. Our process
  // usually has it, since the user pressed our start button; when the call is refused
  // the window is only raised. Never waits for the window's thread. True when `window`
  // is the foreground window afterwards.
  bool BringToForeground(WindowHandle window) override;
  std::optional<std::intptr_t> Send(WindowHandle window, unsigned message, std::uintptr_t wparam,
                                    std::intptr_t lparam) override;
  bool Post(WindowHandle window, unsigned message, std::uintptr_t wparam,
            std::intptr_t lparam) override;
  bool IsWindow(WindowHandle window) override;
  std::string GetCaption(WindowHandle window) override;
  std::string GetClassName(WindowHandle window) override;
  std::vector<WindowHandle> TopLevelWindows() override;
  std::vector<WindowHandle> Children(WindowHandle parent) override;
  std::optional<WindowFacts> Facts(WindowHandle window) override;
  // The primary screen through GDI, as a PNG through WIC.
  std::string ScreenPicture() override;

 private:
  unsigned send_timeout_ms_;
};

}  // namespace velmora::platform::win32
