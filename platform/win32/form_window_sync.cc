#include "platform/win32/form_window_sync.h"

#include "platform/win32/form_window_creation.h"
#include "platform/win32/tree_icons.h"
#include "platform/win32/wide_text.h"

namespace velmora::platform::win32 {

using ui::ControlKind;

FormSync::FormSync(const ControlPeers& peers, GdiCache& gdi) : peers_(peers), gdi_(gdi) {}

void FormSync::Fill(ControlPeer& peer) {
  switch (peer.control->kind()) {
    case ControlKind::kCheckBox:
    case ControlKind::kRadioButton:
      SyncChecked(peer);
      break;
    case ControlKind::kComboBox:
      SyncItems(peer);
      SyncCaption(peer);
      break;
    case ControlKind::kTreeView:
      SyncItems(peer);
      break;
    default:
      break;
  }
}

void FormSync::SyncCaption(const ControlPeer& peer) {
  const ui::Control& control = *peer.control;
  updating_ = true;
  switch (control.kind()) {
    case ControlKind::kGroupBox:
      SetWindowTextW(peer.window, ToWide(control.caption()).c_str());
      InvalidateRect(peer.window, nullptr, FALSE);
      break;
    case ControlKind::kComboBox:
      if (!control.design().pick_only) {
        SetWindowTextW(peer.window, ToWide(control.caption()).c_str());
      }
      break;
    case ControlKind::kImage:
    case ControlKind::kTreeView:
    case ControlKind::kProgressBar:
    case ControlKind::kBevel:
      break;
    default:
      SetWindowTextW(peer.window, ToWide(control.caption()).c_str());
      if (control.kind() == ControlKind::kPanel) InvalidateRect(peer.window, nullptr, FALSE);
      break;
  }
  updating_ = false;
}

void FormSync::SyncItems(ControlPeer& peer) {
  const ui::Control& control = *peer.control;
  updating_ = true;
  if (control.kind() == ControlKind::kComboBox) {
    SendMessageW(peer.window, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : control.items()) {
      SendMessageW(peer.window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
    }
  } else if (control.kind() == ControlKind::kTreeView) {
    // The first item is the root, the others its children, in the model's order.
    SendMessageW(peer.window, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    peer.tree_items.clear();
    for (std::size_t i = 0; i < control.items().size(); ++i) {
      std::wstring text = ToWide(control.items()[i]);
      TVINSERTSTRUCTW insert{};
      insert.hParent = i == 0 ? TVI_ROOT : peer.tree_items[0];
      insert.hInsertAfter = TVI_LAST;
      insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
      insert.item.pszText = text.data();
      insert.item.lParam = static_cast<LPARAM>(i);
      insert.item.iImage = i == 0 ? kRootIcon : kFolderIcon;
      insert.item.iSelectedImage = i == 0 ? kRootIcon : kOpenFolderIcon;
      peer.tree_items.push_back(reinterpret_cast<HTREEITEM>(
          SendMessageW(peer.window, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert))));
    }
    if (!peer.tree_items.empty()) {
      SendMessageW(peer.window, TVM_EXPAND, TVE_EXPAND,
                   reinterpret_cast<LPARAM>(peer.tree_items[0]));
    }
  }
  updating_ = false;
  SyncSelection(peer);
}

void FormSync::SyncSelection(const ControlPeer& peer) {
  const ui::Control& control = *peer.control;
  int index = control.selected_index();
  updating_ = true;
  if (control.kind() == ControlKind::kComboBox) {
    SendMessageW(peer.window, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  } else if (control.kind() == ControlKind::kTreeView) {
    HTREEITEM item = index >= 0 && index < static_cast<int>(peer.tree_items.size())
                         ? peer.tree_items[static_cast<std::size_t>(index)]
                         : nullptr;
    SendMessageW(peer.window, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
  }
  updating_ = false;
}

void FormSync::SyncChecked(const ControlPeer& peer) {
  SendMessageW(peer.window, BM_SETCHECK, peer.control->checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void FormSync::SyncBounds(const ControlPeer& peer) {
  const ui::Control& control = *peer.control;
  if (!peer.window) return;
  MoveWindow(peer.window, control.left(), control.top(), control.width(), WindowHeightOf(control),
             TRUE);
}

void FormSync::ControlChanged(ControlPeer& peer, ui::Change change) {
  const ui::Control& control = *peer.control;
  if (!peer.window) {  // a bevel: its parent repaints it
    InvalidateRect(ParentWindowOf(peer, form_window_), nullptr, FALSE);
    return;
  }
  switch (change) {
    case ui::Change::kCaption:
      SyncCaption(peer);
      InvalidateTransparentAbove(peer);
      break;
    case ui::Change::kVisible:
      if (!control.visible()) {
        // Keys must not go on reaching a control that is gone from sight.
        HWND focus = GetFocus();
        if (focus && (focus == peer.window || IsChild(peer.window, focus))) SetFocus(form_window_);
      }
      ShowWindow(peer.window, control.visible() ? SW_SHOWNA : SW_HIDE);
      InvalidateTransparentAbove(peer);
      break;
    case ui::Change::kEnabled:
      EnableWindow(peer.window, control.enabled());
      InvalidateRect(peer.window, nullptr, FALSE);
      break;
    case ui::Change::kBounds:
      SyncBounds(peer);
      break;
    case ui::Change::kFont: {
      HFONT font = gdi_.Font(control.font());
      SendMessageW(peer.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
      InvalidateRect(peer.window, nullptr, FALSE);
      break;
    }
    case ui::Change::kColors:
      RedrawWindow(peer.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
      break;
    case ui::Change::kChecked:
      SyncChecked(peer);
      break;
    case ui::Change::kItems:
      SyncItems(peer);
      break;
    case ui::Change::kSelection:
      SyncSelection(peer);
      break;
    case ui::Change::kPosition:
      SendMessageW(peer.window, PBM_SETPOS, control.position(), 0);
      break;
    case ui::Change::kPicture:
      InvalidateRect(peer.window, nullptr, FALSE);
      InvalidateTransparentAbove(peer);
      break;
    case ui::Change::kFocus:
      SetFocus(peer.window);
      break;
  }
}

void FormSync::InvalidateTransparentAbove(const ControlPeer& peer) {
  const ui::ControlKind kind = peer.control->kind();
  if (kind != ControlKind::kImage && kind != ControlKind::kLabel) return;
  // Transparent controls over this one show it: they repaint with it.
  RECT own = BoundsOf(peer);
  for (const auto& other : peers_.all()) {
    RECT overlap, theirs = BoundsOf(*other);
    if (other->parent == peer.parent && other->index > peer.index && other->window &&
        other->control->design().transparent && IntersectRect(&overlap, &own, &theirs)) {
      InvalidateRect(other->window, nullptr, FALSE);
    }
  }
}

}  // namespace velmora::platform::win32
