#include "platform/win32/form_window_keyboard.h"

#include <optional>

#include "ui/panel_keys.h"

namespace velmora::platform::win32 {

using ui::ControlKind;

FormKeyboard::FormKeyboard(ui::Form& form, const ControlPeers& peers,
                           std::function<void(ui::Control&)> press)
    : form_(form), peers_(peers), press_(std::move(press)) {}

void FormKeyboard::Attach(const ControlPeer& peer) {
  const ui::Control& control = *peer.control;
  if (control.kind() == ControlKind::kComboBox && control.design().pick_only) {
    // Lists that are only picked from with the mouse: keys do nothing.
    SetWindowSubclass(peer.window, KeyFilterProc, 1, 0);
  }
  switch (control.kind()) {
    case ControlKind::kEdit:
    case ControlKind::kComboBox:
    case ControlKind::kButton:
    case ControlKind::kCheckBox:
    case ControlKind::kRadioButton:
    case ControlKind::kTreeView:
      // Installed last, so it sees the keys before a list's key filter discards them.
      SetWindowSubclass(peer.window, PanelKeyProc, 2, reinterpret_cast<DWORD_PTR>(this));
      break;
    default:
      break;
  }
}

LRESULT CALLBACK FormKeyboard::KeyFilterProc(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam, UINT_PTR, DWORD_PTR) {
  if (message == WM_KEYDOWN || message == WM_CHAR) return 0;
  // The wheel would step through a closed list as the arrow keys would.
  if (message == WM_MOUSEWHEEL && !SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0)) return 0;
  return DefSubclassProc(window, message, wparam, lparam);
}

LRESULT CALLBACK FormKeyboard::PanelKeyProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                            UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<FormKeyboard*>(data);
  if (message == WM_KEYDOWN) {
    if (self->OnPanelKey(window, wparam)) return 0;
  } else if (message == WM_CHAR && self->swallow_char_ && wparam == self->swallow_char_) {
    // The character of a key handled above: an edit would beep at it.
    self->swallow_char_ = 0;
    return 0;
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

bool FormKeyboard::OnPanelKey(HWND window, WPARAM virtual_key) {
  ControlPeer* peer = peers_.Of(window);
  if (!peer) return false;
  const ControlKind kind = peer->control->kind();
  const bool control_down = GetKeyState(VK_CONTROL) < 0;
  std::optional<ui::PanelKey> key;
  wchar_t character = 0;
  switch (virtual_key) {
    case VK_TAB:
      if (!control_down)
        key = GetKeyState(VK_SHIFT) < 0 ? ui::PanelKey::kShiftTab : ui::PanelKey::kTab;
      character = L'\t';
      break;
    case VK_RETURN:
      key = ui::PanelKey::kEnter;
      character = L'\r';
      break;
    case VK_ESCAPE:
      key = ui::PanelKey::kEscape;
      character = 0x1b;
      break;
    case VK_SPACE:
      // Buttons press themselves on Space; a tree node is chosen as by a click.
      if (kind == ControlKind::kTreeView) key = ui::PanelKey::kSpace;
      character = L' ';
      break;
    case VK_DOWN:
    case VK_RIGHT:
      if (kind == ControlKind::kRadioButton) key = ui::PanelKey::kNextRadio;
      break;
    case VK_UP:
    case VK_LEFT:
      if (kind == ControlKind::kRadioButton) key = ui::PanelKey::kPreviousRadio;
      break;
    default:
      break;
  }
  if (!key) return false;
  if (kind == ControlKind::kComboBox && SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0)) {
    // An open list closes first, choosing nothing.
    SendMessageW(window, CB_SHOWDROPDOWN, FALSE, 0);
    if (*key == ui::PanelKey::kEnter || *key == ui::PanelKey::kEscape) {
      swallow_char_ = character;
      return true;
    }
  }
  const ui::PanelKeyAction action = ui::PanelKeyActionFor(form_, *peer->control, *key);
  if (action.kind == ui::PanelKeyAction::Kind::kNone) return false;
  swallow_char_ = character;
  if (action.kind != ui::PanelKeyAction::Kind::kPress) action.control->Focus();
  if (action.kind != ui::PanelKeyAction::Kind::kFocus) press_(*action.control);
  return true;
}

}  // namespace velmora::platform::win32
