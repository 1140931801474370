#include <algorithm>

#include "platform/sim/sim_world_impl.h"

namespace velmora::platform::sim {
namespace {

bool ClassMatches(const SimWindow& window, std::string_view class_name) {
  return class_name.empty() || window.class_name == class_name;
}

bool CaptionMatches(const SimWindow& window, std::optional<std::string_view> caption) {
  return !caption || window.caption == *caption;
}

}  // namespace

WindowHandle SimDesktop::FindTopLevel(std::string_view class_name, std::string_view caption) {
  for (WindowHandle handle : world_.z_order) {
    const SimWindow& window = world_.windows.at(handle);
    if (ClassMatches(window, class_name) && window.caption == caption) return handle;
  }
  return kNoWindow;
}

WindowHandle SimDesktop::FindChild(WindowHandle parent, WindowHandle after,
                                   std::string_view class_name,
                                   std::optional<std::string_view> caption) {
  // As FindWindowEx: no parent searches the top-level windows in z-order; `after`
  // must be one of the searched windows, else nothing is found.
  const std::vector<WindowHandle>* siblings = &world_.z_order;
  if (parent != kNoWindow) {
    SimWindow* found = world_.Find(parent);
    if (!found) return kNoWindow;
    siblings = &found->children;
  }
  auto it = siblings->begin();
  if (after != kNoWindow) {
    it = std::find(siblings->begin(), siblings->end(), after);
    if (it == siblings->end()) return kNoWindow;
    ++it;
  }
  for (; it != siblings->end(); ++it) {
    const SimWindow& window = world_.windows.at(*it);
    if (ClassMatches(window, class_name) && CaptionMatches(window, caption)) return *it;
  }
  return kNoWindow;
}

std::optional<Rect> SimDesktop::GetRect(WindowHandle window) {
  SimWindow* found = world_.Find(window);
  if (!found) return std::nullopt;
  Rect rect = found->rect;
  // Children keep parent-relative rectangles; the answer is in screen coordinates.
  for (WindowHandle up = found->parent; up != kNoWindow;) {
    const SimWindow& parent = world_.windows.at(up);
    rect.left += parent.rect.left;
    rect.right += parent.rect.left;
    rect.top += parent.rect.top;
    rect.bottom += parent.rect.top;
    up = parent.parent;
  }
  return rect;
}

bool SimDesktop::Move(WindowHandle window, int left, int top, int width, int height, bool) {
  SimWindow* found = world_.Find(window);
  if (!found) return false;
  found->rect = Rect{left, top, left + width, top + height};
  world_.window_actions.push_back(WindowAction{WindowAction::Kind::kMove, window, found->rect,
                                               world_.now_ms, world_.messages.size()});
  return true;
}

bool SimDesktop::BringToForeground(WindowHandle window) {
  SimWindow* found = world_.Find(window);
  if (!found) return false;
  while (found->parent != kNoWindow) found = world_.Find(found->parent);
  world_.Raise(found->handle);
  world_.foreground = found->handle;
  world_.window_actions.push_back(WindowAction{
      WindowAction::Kind::kForeground, window, {}, world_.now_ms, world_.messages.size()});
  return true;
}

std::optional<std::intptr_t> SimDesktop::Send(WindowHandle window, unsigned message,
                                              std::uintptr_t wparam, std::intptr_t lparam) {
  SimWindow* found = world_.Find(window);
  if (!found) return std::nullopt;
  if (found->hung) {
    // The caller is blocked until the send gives up; nothing is handled meanwhile.
    world_.now_ms += kSendTimeoutMs;
    return std::nullopt;
  }
  return world_.Deliver(window, message, wparam, lparam, false);
}

bool SimDesktop::Post(WindowHandle window, unsigned message, std::uintptr_t wparam,
                      std::intptr_t lparam) {
  if (!world_.Find(window)) return false;
  world_.posted.push_back(PostedMessage{window, message, wparam, lparam});
  return true;
}

bool SimDesktop::IsWindow(WindowHandle window) { return world_.Find(window) != nullptr; }

std::string SimDesktop::GetCaption(WindowHandle window) {
  SimWindow* found = world_.Find(window);
  return found ? found->caption : std::string();
}

std::string SimDesktop::GetClassName(WindowHandle window) {
  SimWindow* found = world_.Find(window);
  return found ? found->class_name : std::string();
}

std::vector<WindowHandle> SimDesktop::TopLevelWindows() { return world_.z_order; }

std::vector<WindowHandle> SimDesktop::Children(WindowHandle parent) {
  SimWindow* found = world_.Find(parent);
  return found ? found->children : std::vector<WindowHandle>{};
}

std::optional<WindowFacts> SimDesktop::Facts(WindowHandle window) {
  SimWindow* found = world_.Find(window);
  if (!found) return std::nullopt;
  WindowFacts facts;
  facts.class_name = found->class_name;
  facts.caption = found->caption;
  facts.rect = *GetRect(window);
  facts.visible = found->visible;
  facts.enabled = true;
  facts.parent = found->parent;
  return facts;
}

}  // namespace velmora::platform::sim
