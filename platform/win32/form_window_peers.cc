#include "platform/win32/form_window_peers.h"

namespace velmora::platform::win32 {

ControlPeer& ControlPeers::Add(ui::Control& control, ControlPeer* parent) {
  auto peer = std::make_unique<ControlPeer>();
  peer->control = &control;
  peer->index = static_cast<int>(peers_.size());
  peer->parent = parent;
  by_control_[&control] = peer.get();
  peers_.push_back(std::move(peer));
  return *peers_.back();
}

void ControlPeers::SetWindow(ControlPeer& peer, HWND window) {
  peer.window = window;
  if (window) by_window_[window] = &peer;
}

ControlPeer* ControlPeers::Of(HWND window) const {
  auto it = by_window_.find(window);
  return it == by_window_.end() ? nullptr : it->second;
}

ControlPeer* ControlPeers::Of(const ui::Control& control) const {
  auto it = by_control_.find(&control);
  return it == by_control_.end() ? nullptr : it->second;
}

RECT BoundsOf(const ControlPeer& peer) {
  const ui::Control& c = *peer.control;
  return RECT{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
}

}  // namespace velmora::platform::win32
