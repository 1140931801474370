#pragma once
// Making the windows of a form: its window classes, its top-level window with the exact
// client area its design gives, a child window for every control in the style its design
// asks for, and the menu bar. What a new window then takes from the model (check marks,
// list items, selection) is form_window_sync's; its keys are form_window_keyboard's.

#include <map>
#include <string>

#include "platform/win32/form_window_peers.h"
#include "ui/form.h"

namespace velmora::platform::win32 {

// The window style bits of a title bar's buttons. Windows draws a greyed maximise
// button beside a minimise box even without WS_MAXIMIZEBOX: the box is absent all the
// same, and the window cannot be maximised by the user.
inline DWORD BorderIconStyle(const ui::BorderIcons& icons) {
  return (icons.system_menu ? WS_SYSMENU : 0) | (icons.minimize ? WS_MINIMIZEBOX : 0) |
         (icons.maximize ? WS_MAXIMIZEBOX : 0);
}

// The classes of the forms' own windows: panels and group boxes, and images.
inline constexpr wchar_t kPanelClass[] = L"VelmoraPanel";
inline constexpr wchar_t kImageClass[] = L"VelmoraImage";

// Registers the design's own class, kPanelClass and kImageClass, all answered by
// `procedure` (a class registered before is kept), after making the common controls
// ready. False with the reason in `error`.
bool RegisterFormClasses(const ui::FormDesign& design, WNDPROC procedure, std::string& error);

// The menu bar of a form and the command id of each of its items.
struct FormMenu {
  HMENU bar = nullptr;  // nullptr: the form has no menu
  std::map<UINT, ui::MenuItem*> commands;
  std::map<const ui::MenuItem*, UINT> ids;
};
// Builds the form's menu bar (none when its design has no menu).
FormMenu BuildMenuBar(ui::Form& form);

// The form's top-level window, hidden, with `menu` and exactly the client area of its
// design; `owner` reaches the window procedure at creation. nullptr with the reason in
// `error`.
HWND CreateFormFrame(const ui::Form& form, HMENU menu, void* owner, std::string& error);

// The window of `peer`'s control (not a bevel) under `parent`, in the class and style its
// kind and design ask for; `owner` reaches the window procedure of the forms' own classes
// at creation. nullptr with the reason in `error`.
HWND CreateControlWindow(const ControlPeer& peer, HWND parent, void* owner, std::string& error);

// Puts a new control window over the ones before it and gives it `font` and what its
// design sets once: an edit's limit and password character, a tree's indent and icons
// (`tree_icons`, may be null), a progress bar's range and position.
void SetUpControlWindow(const ControlPeer& peer, HFONT font, HIMAGELIST tree_icons);

// The height of a control's window: a combo box's holds its drop-down list.
int WindowHeightOf(const ui::Control& control);

// The command id of a control's window, as its WM_COMMAND notifications carry it.
UINT ControlIdOf(const ControlPeer& peer);

}  // namespace velmora::platform::win32
