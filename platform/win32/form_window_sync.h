#pragma once
// Keeping a form's control windows in step with the model: a new window starts from its
// control's state, and every change of a control's state (caption, visibility, enabled,
// bounds, font, colours, check mark, items, selection, position, picture, focus) reaches
// its window. While it changes a window, the notifications that window sends are not the
// user's: updating() says so.

#include "platform/win32/form_window_peers.h"
#include "platform/win32/gdi_cache.h"
#include "ui/form.h"

namespace velmora::platform::win32 {

class FormSync {
 public:
  FormSync(const ControlPeers& peers, GdiCache& gdi);
  FormSync(const FormSync&) = delete;
  FormSync& operator=(const FormSync&) = delete;

  // The form's own window, once it is made: the focus goes back to it, and it repaints
  // the bevels of its client area.
  void set_form_window(HWND window) { form_window_ = window; }

  // Puts the state of `peer`'s control into its new window: the check mark of a check box
  // or round button, the items, selection and text of a list, the nodes of a tree.
  void Fill(ControlPeer& peer);
  // Brings `peer`'s window in step with the change of its control.
  void ControlChanged(ControlPeer& peer, ui::Change change);
  void SyncChecked(const ControlPeer& peer);

  bool updating() const { return updating_; }

 private:
  void SyncCaption(const ControlPeer& peer);
  void SyncItems(ControlPeer& peer);
  void SyncSelection(const ControlPeer& peer);
  void SyncBounds(const ControlPeer& peer);
  // Repaints the transparent controls that lie over `peer` (an image or a label).
  void InvalidateTransparentAbove(const ControlPeer& peer);

  const ControlPeers& peers_;
  GdiCache& gdi_;
  HWND form_window_ = nullptr;
  bool updating_ = false;  // while we change a window, its notifications are no user's
};

}  // namespace velmora::platform::win32
