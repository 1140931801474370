#pragma once
// One ui::Form given real windows: the top-level window of the design's class, a
// child window for every control, the menu bar and the timers. It observes the form
// and keeps every window in step, and turns the user's actions into the form's clicks,
// menu commands, ticks and edits.
//
// Window classes of the controls, for finding them from outside: buttons, check boxes,
// radio buttons and group-box frames "Button"; labels and static texts "Static" (with
// their caption as window text); edits "Edit"; combo boxes "ComboBox"; the tree view
// "SysTreeView32"; the progress bar "msctls_progress32"; panels and group boxes
// "VelmoraPanel" (with their caption as window text; a group box paints its frame and
// holds its controls); images "VelmoraImage". Bevels are painted on
// their parent and have no window. Among siblings a later control lies over an earlier one, so the
// system lists a parent's children last-designed first.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/win32/common_controls.h"
#include "platform/win32/gdi_cache.h"
#include "ui/form.h"

namespace velmora::platform::win32 {

// The window style bits of a title bar's buttons. Windows draws a greyed maximise
// button beside a minimise box even without WS_MAXIMIZEBOX: the box is absent all the
// same, and the window cannot be maximised by the user.
inline DWORD BorderIconStyle(const ui::BorderIcons& icons) {
  return (icons.system_menu ? WS_SYSMENU : 0) | (icons.minimize ? WS_MINIMIZEBOX : 0) |
         (icons.maximize ? WS_MAXIMIZEBOX : 0);
}

class FormWindow : public ui::FormObserver {
 public:
  // `on_close_main` runs when the user closes a main form (after form.on_close).
  FormWindow(ui::Form& form, bool main, GdiCache& gdi, std::function<void()> on_close_main);
  ~FormWindow() override;
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // Creates the windows, hidden (unless the form is already visible); false with the
  // reason in error() when the system refuses.
  bool Create();
  const std::string& error() const { return error_; }
  HWND handle() const { return window_; }
  bool main() const { return main_; }
  // The window of one of the form's controls; nullptr for a bevel (painted by its
  // parent) or a control of another form.
  HWND ControlWindow(const ui::Control& control) const {
    auto it = by_control_.find(&control);
    return it == by_control_.end() ? nullptr : it->second->window;
  }
  void Repaint();

  void ControlChanged(ui::Control& control, ui::Change change) override;
  void MenuItemChanged(ui::MenuItem& item) override;
  void TimerChanged(ui::Timer& timer) override;
  void FormChanged(ui::Form& form, ui::Change change) override;

 private:
  struct Peer {
    ui::Control* control = nullptr;
    int index = 0;
    Peer* parent = nullptr;  // nullptr: the form's client area
    HWND window = nullptr;   // nullptr for bevels
    HWND frame = nullptr;    // group boxes: the "Button" frame inside the container
    std::vector<HTREEITEM> tree_items;
  };

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK KeyFilterProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                        UINT_PTR id, DWORD_PTR data);
  // Tab, Shift+Tab, Enter, Esc, the arrows of a radio group and Space on a tree, as
  // platform/panel_keys.h gives them; every focusable control's window has it.
  static LRESULT CALLBACK PanelKeyProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                       UINT_PTR id, DWORD_PTR data);
  // True when the key was one of the panel's.
  bool OnPanelKey(HWND window, WPARAM virtual_key);
  // Presses a control as the user's click would.
  void Press(ui::Control& control);

  bool RegisterClasses();
  bool CreateControl(Peer& peer);
  HMENU BuildMenu();
  void ArmTimer(const ui::Timer& timer, int index);

  Peer* PeerOf(HWND window);
  HWND ParentWindow(const Peer& peer) const;
  COLORREF Background(const Peer* peer) const;  // nullptr: the form
  COLORREF TextColor(const Peer& peer) const;
  RECT Bounds(const Peer& peer) const;  // in the parent's client coordinates

  void Paint(HWND window, Peer* peer);
  void PaintContainer(HDC dc, const RECT& client, Peer* peer);
  void PaintGroupFrame(HDC dc, const RECT& client, const Peer& peer);
  void PaintBevels(HDC dc, Peer* parent);
  // What shows through a transparent control: its parent's colour and the images,
  // bevels and labels designed before it that lie under it.
  void PaintBackdrop(HDC dc, const Peer& peer);
  void PaintImage(HDC dc, const Peer& peer, bool with_backdrop);
  void DrawLabel(const DRAWITEMSTRUCT& item);
  void DrawLabelText(HDC dc, const Peer& peer, RECT area);
  // Repaints the transparent controls that lie over `peer` (an image or a label).
  void InvalidateTransparentAbove(const Peer& peer);
  LRESULT ControlColor(HDC dc, HWND control);

  void OnCommand(WPARAM wparam, LPARAM lparam);
  LRESULT OnNotify(const NMHDR& header);
  bool OnSetCursor(HWND target);

  void SyncCaption(Peer& peer);
  void SyncItems(Peer& peer);
  void SyncSelection(Peer& peer);
  void SyncChecked(Peer& peer);
  void SyncBounds(Peer& peer);

  ui::Form& form_;
  const bool main_;
  GdiCache& gdi_;
  std::function<void()> on_close_main_;
  HWND window_ = nullptr;
  HMENU menu_ = nullptr;
  std::vector<std::unique_ptr<Peer>> peers_;  // in the form's control order
  std::map<const ui::Control*, Peer*> by_control_;
  std::map<HWND, Peer*> by_window_;
  std::map<UINT, ui::MenuItem*> menu_commands_;
  std::map<const ui::MenuItem*, UINT> menu_ids_;
  bool updating_ = false;     // while we change a window, its notifications are no user's
  wchar_t swallow_char_ = 0;  // the character of the last key handled as a panel's
  HIMAGELIST tree_icons_ = nullptr;
  std::string error_;
};

}  // namespace velmora::platform::win32
