#pragma once
// One ui::Form given real windows: the top-level window of the design's class, a
// child window for every control, the menu bar and the timers. It observes the form
// and keeps every window in step, and turns the user's actions into the form's clicks,
// menu commands, ticks and edits. Its parts, each in a file pair of its own: making the
// windows (form_window_creation), painting them (form_window_painter), their keys
// (form_window_keyboard) and keeping them in step with the model (form_window_sync); what
// is left here routes the messages.
//
// Window classes of the controls, for finding them from outside: buttons, check boxes and
// radio buttons "Button"; labels and static texts "Static" (with their caption as window
// text); edits "Edit"; combo boxes "ComboBox"; the tree view "SysTreeView32"; the progress
// bar "msctls_progress32"; panels and group boxes "VelmoraPanel" (with their caption as
// window text; a group box paints its frame and holds its controls); images
// "VelmoraImage". Bevels are painted on their parent and have no window. Among siblings a
// later control lies over an earlier one, so the system lists a parent's children
// last-designed first.

#include <functional>
#include <string>

#include "platform/win32/form_window_creation.h"
#include "platform/win32/form_window_keyboard.h"
#include "platform/win32/form_window_painter.h"
#include "platform/win32/form_window_peers.h"
#include "platform/win32/form_window_sync.h"
#include "platform/win32/gdi_cache.h"
#include "ui/form.h"

namespace velmora::platform::win32 {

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
    const ControlPeer* peer = peers_.Of(control);
    return peer ? peer->window : nullptr;
  }
  void Repaint();

  void ControlChanged(ui::Control& control, ui::Change change) override;
  void MenuItemChanged(ui::MenuItem& item) override;
  void TimerChanged(ui::Timer& timer) override;
  void FormChanged(ui::Form& form, ui::Change change) override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  bool CreateControl(ControlPeer& peer);
  void ArmTimer(const ui::Timer& timer, int index);
  // Presses a control as the user's click would.
  void Press(ui::Control& control);

  void OnCommand(WPARAM wparam, LPARAM lparam);
  LRESULT OnNotify(const NMHDR& header);
  bool OnSetCursor(HWND target);

  ui::Form& form_;
  const bool main_;
  GdiCache& gdi_;
  std::function<void()> on_close_main_;
  HWND window_ = nullptr;
  FormMenu menu_;
  ControlPeers peers_;
  FormPainter painter_;
  FormKeyboard keyboard_;
  FormSync sync_;
  HIMAGELIST tree_icons_ = nullptr;
  std::string error_;
};

}  // namespace velmora::platform::win32
