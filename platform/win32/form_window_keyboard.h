#pragma once
// The keyboard on a form's controls: Tab, Shift+Tab, Enter, Esc, the arrows of a radio
// group and Space on a tree, as ui/panel_keys.h gives them, on every control that
// takes the focus; and lists that are only picked with the mouse, on which keys (and the
// wheel) change nothing.

#include <functional>

#include "platform/win32/form_window_peers.h"
#include "ui/form.h"

namespace velmora::platform::win32 {

class FormKeyboard {
 public:
  // `press` presses a control as the user's click would.
  FormKeyboard(ui::Form& form, const ControlPeers& peers, std::function<void(ui::Control&)> press);
  FormKeyboard(const FormKeyboard&) = delete;
  FormKeyboard& operator=(const FormKeyboard&) = delete;

  // Gives `peer`'s new window the keys its control's kind takes.
  void Attach(const ControlPeer& peer);

 private:
  static LRESULT CALLBACK KeyFilterProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                        UINT_PTR id, DWORD_PTR data);
  static LRESULT CALLBACK PanelKeyProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                       UINT_PTR id, DWORD_PTR data);
  // True when the key was one of the panel's.
  bool OnPanelKey(HWND window, WPARAM virtual_key);

  ui::Form& form_;
  const ControlPeers& peers_;
  std::function<void(ui::Control&)> press_;
  wchar_t swallow_char_ = 0;  // the character of the last key handled as a panel's
};

}  // namespace velmora::platform::win32
