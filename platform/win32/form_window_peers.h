#pragma once
// The windows of one form's controls: a peer for every control, in the form's control
// order, found by its control or by its window. The units of FormWindow (creation,
// keyboard, painting, keeping in step) share it.

#include <map>
#include <memory>
#include <vector>

#include "platform/win32/common_controls.h"
#include "ui/form.h"

namespace velmora::platform::win32 {

struct ControlPeer {
  ui::Control* control = nullptr;
  int index = 0;                  // in the form's control order
  ControlPeer* parent = nullptr;  // nullptr: the form's client area
  HWND window = nullptr;          // nullptr for bevels, which their parent paints
  std::vector<HTREEITEM> tree_items;
};

class ControlPeers {
 public:
  ControlPeers() = default;
  ControlPeers(const ControlPeers&) = delete;
  ControlPeers& operator=(const ControlPeers&) = delete;

  // Adds the peer of `control`, the next in the form's order, under `parent` (nullptr: the
  // form's client area).
  ControlPeer& Add(ui::Control& control, ControlPeer* parent);
  // `peer`'s control has been given `window`.
  void SetWindow(ControlPeer& peer, HWND window);

  // nullptr when the window or the control is none of the form's controls'.
  ControlPeer* Of(HWND window) const;
  ControlPeer* Of(const ui::Control& control) const;
  // In the form's control order.
  const std::vector<std::unique_ptr<ControlPeer>>& all() const { return peers_; }

 private:
  std::vector<std::unique_ptr<ControlPeer>> peers_;
  std::map<const ui::Control*, ControlPeer*> by_control_;
  std::map<HWND, ControlPeer*> by_window_;
};

// The peer's bounds in its parent's client coordinates.
RECT BoundsOf(const ControlPeer& peer);

// The window that holds `peer`'s window (or paints it, for a bevel).
inline HWND ParentWindowOf(const ControlPeer& peer, HWND form_window) {
  return peer.parent ? peer.parent->window : form_window;
}

}  // namespace velmora::platform::win32
