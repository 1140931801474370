#pragma once
// Operations on top-level windows and their children, including other processes'
// windows: the way the sequencer sees and drives PAT.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

// An opaque window handle; 0 means "no window".
using WindowHandle = std::uintptr_t;
inline constexpr WindowHandle kNoWindow = 0;

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// What the system keeps of a window, read without a message to it.
struct WindowFacts {
  std::string class_name;
  std::string caption;  // the caption as the system keeps it (a control's own text may differ)
  Rect rect;            // screen coordinates
  bool visible = false;
  bool enabled = false;
  WindowHandle parent = kNoWindow;  // kNoWindow for a top-level window
};

// The screen's picture is made no larger than this on its longer side: a picture of a very
// large screen would be many megabytes, for a record that only shows what was up.
inline constexpr int kLongestPictureSide = 1920;

class Desktop {
 public:
  virtual ~Desktop() = default;

  // The first top-level window, in the system's order, whose caption equals `caption`
  // exactly (UTF-8; full-width and half-width forms differ, and so does letter case).
  // An empty `class_name` matches any class. Returns kNoWindow when there is none.
  virtual WindowHandle FindTopLevel(std::string_view class_name, std::string_view caption) = 0;

  // The first direct child of `parent` that comes after `after` (kNoWindow: from the
  // first child) and has class `class_name`; when `caption` is given, the caption must
  // also equal it exactly (an empty caption matches only children without a caption).
  virtual WindowHandle FindChild(WindowHandle parent, WindowHandle after,
                                 std::string_view class_name,
                                 std::optional<std::string_view> caption) = 0;

  // The window's rectangle in screen coordinates; nullopt if the window is gone.
  virtual std::optional<Rect> GetRect(WindowHandle window) = 0;
  // Moves and sizes the window (screen coordinates for top-level windows).
  virtual bool Move(WindowHandle window, int left, int top, int width, int height,
                    bool repaint) = 0;
  virtual bool BringToForeground(WindowHandle window) = 0;

  // Sends a message and waits for the answer. A window that does not answer within
  // a few seconds (hung, or gone) gives nullopt, which callers treat as "PAT is not
  // ready yet".
  virtual std::optional<std::intptr_t> Send(WindowHandle window, unsigned message,
                                            std::uintptr_t wparam, std::intptr_t lparam) = 0;
  // Queues a message without waiting; false when the window is gone.
  virtual bool Post(WindowHandle window, unsigned message, std::uintptr_t wparam,
                    std::intptr_t lparam) = 0;

  virtual bool IsWindow(WindowHandle window) = 0;
  // The top-level windows in the system's order (the order FindTopLevel searches).
  virtual std::vector<WindowHandle> TopLevelWindows() = 0;
  // The direct children of `parent` in the order FindChild searches them, which is the
  // order they were made in.
  virtual std::vector<WindowHandle> Children(WindowHandle parent) = 0;
  // The window's class, caption, rectangle and state, read without a message to it, so
  // that a hung window holds nothing up; nullopt when it is gone.
  virtual std::optional<WindowFacts> Facts(WindowHandle window) = 0;
  // The whole screen as the bytes of a PNG file, scaled down to at most
  // kLongestPictureSide pixels on its longer side; empty when no picture can be taken.
  virtual std::string ScreenPicture() = 0;
  virtual std::string GetCaption(WindowHandle window) = 0;
  virtual std::string GetClassName(WindowHandle window) = 0;
};

}  // namespace velmora::platform
