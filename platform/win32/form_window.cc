#include "platform/win32/form_window.h"

#include <algorithm>

#include "platform/win32/tree_icons.h"
#include "platform/win32/wide_text.h"

namespace velmora::platform::win32 {
namespace {

using ui::ControlKind;

constexpr UINT kDeferredClick = WM_APP + 1;  // wparam: the control's index

std::wstring Text(HWND window) {
  int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

}  // namespace

FormWindow::FormWindow(ui::Form& form, bool main, GdiCache& gdi,
                       std::function<void()> on_close_main)
    : form_(form),
      main_(main),
      gdi_(gdi),
      on_close_main_(std::move(on_close_main)),
      painter_(form, peers_, gdi),
      keyboard_(form, peers_, [this](ui::Control& control) { Press(control); }),
      sync_(peers_, gdi) {}

FormWindow::~FormWindow() {
  if (form_.observer() == this) form_.SetObserver(nullptr);
  if (window_) {
    for (std::size_t i = 0; i < form_.timers().size(); ++i) KillTimer(window_, i + 1);
    // Our windows stop reporting to us before they go: destroying the children sends
    // notifications that must not reach a form that is being taken apart.
    for (const auto& peer : peers_.all()) {
      if (peer->window) SetWindowLongPtrW(peer->window, GWLP_USERDATA, 0);
    }
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);  // the children and the menu go with it
  }
  if (tree_icons_) ImageList_Destroy(tree_icons_);
}

bool FormWindow::Create() {
  if (!RegisterFormClasses(form_.design(), WindowProc, error_)) return false;
  menu_ = BuildMenuBar(form_);
  window_ = CreateFormFrame(form_, menu_.bar, this, error_);
  if (!window_) {
    if (menu_.bar) DestroyMenu(menu_.bar);
    return false;
  }
  sync_.set_form_window(window_);
  for (const auto& control : form_.controls()) {
    ControlPeer* parent = control->parent().empty() ? nullptr : peers_.Of(form_[control->parent()]);
    if (!CreateControl(peers_.Add(*control, parent))) return false;
  }
  for (std::size_t i = 0; i < form_.timers().size(); ++i) {
    if (form_.timers()[i]->enabled()) ArmTimer(*form_.timers()[i], static_cast<int>(i));
  }
  form_.SetObserver(this);
  if (form_.visible()) ShowWindow(window_, SW_SHOW);
  return true;
}

bool FormWindow::CreateControl(ControlPeer& peer) {
  const ui::Control& control = *peer.control;
  if (control.kind() == ControlKind::kBevel) return true;  // painted by the parent
  HWND window = CreateControlWindow(peer, ParentWindowOf(peer, window_), this, error_);
  if (!window) return false;
  peers_.SetWindow(peer, window);
  if (control.kind() == ControlKind::kTreeView && !tree_icons_) {
    tree_icons_ = CreateDirectoryIcons();
  }
  SetUpControlWindow(peer, gdi_.Font(control.font()), tree_icons_);
  sync_.Fill(peer);
  keyboard_.Attach(peer);
  return true;
}

void FormWindow::ArmTimer(const ui::Timer& timer, int index) {
  SetTimer(window_, static_cast<UINT_PTR>(index + 1),
           static_cast<UINT>(std::max(timer.interval_ms(), 1)), nullptr);
}

LRESULT CALLBACK FormWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  return self->Handle(window, message, wparam, lparam);
}

void FormWindow::Press(ui::Control& control) {
  ControlPeer* peer = peers_.Of(control);
  if (!peer || !peer->window) return;
  if (control.kind() == ControlKind::kTreeView) {
    form_.Click(control.name());
    return;
  }
  // As the button's own click would report it.
  OnCommand(MAKEWPARAM(ControlIdOf(*peer), BN_CLICKED), reinterpret_cast<LPARAM>(peer->window));
}

LRESULT FormWindow::Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  ControlPeer* peer = window == window_ ? nullptr : peers_.Of(window);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT paints every pixel
    case WM_PAINT:
      painter_.Paint(window, peer);
      return 0;
    case WM_COMMAND:
      OnCommand(wparam, lparam);
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<const NMHDR*>(lparam));
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item.CtlType != ODT_STATIC) break;
      painter_.DrawLabel(item);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
      LRESULT brush =
          painter_.ControlColor(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
      if (brush) return brush;
      break;
    }
    case WM_SETCURSOR:
      if (LOWORD(lparam) == HTCLIENT && OnSetCursor(reinterpret_cast<HWND>(wparam))) return TRUE;
      break;
    case WM_LBUTTONUP:
      if (peer) form_.Click(peer->control->name());  // panels and images
      return 0;
    case kDeferredClick:
      if (window == window_ && wparam < peers_.all().size()) {
        form_.Click(peers_.all()[wparam]->control->name());
      }
      return 0;
    case WM_TIMER:
      if (window == window_ && wparam >= 1 && wparam <= form_.timers().size()) {
        form_.TimerTick(form_.timers()[wparam - 1]->name());
        return 0;
      }
      break;
    case WM_CLOSE:
      if (window != window_) break;
      if (form_.on_close) form_.on_close();
      if (main_) {
        if (on_close_main_) on_close_main_();
      } else {
        form_.SetVisible(false);
      }
      return 0;  // the window stays until the program destroys the form
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

bool FormWindow::OnSetCursor(HWND target) {
  ControlPeer* peer = peers_.Of(target);
  if (!peer) peer = peers_.Of(GetParent(target));  // a combo box's inner edit
  if (!peer) return false;
  switch (peer->control->design().cursor) {
    case ui::CursorShape::kHand:
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return true;
    case ui::CursorShape::kHelp:
      SetCursor(LoadCursorW(nullptr, IDC_HELP));
      return true;
    case ui::CursorShape::kDefault:
      break;
  }
  return false;
}

void FormWindow::OnCommand(WPARAM wparam, LPARAM lparam) {
  if (lparam == 0) {
    if (HIWORD(wparam) != 0) return;  // accelerators: we have none
    auto it = menu_.commands.find(LOWORD(wparam));
    if (it != menu_.commands.end() && !it->second->name().empty()) {
      form_.MenuClick(it->second->name());
    }
    return;
  }
  if (sync_.updating()) return;
  ControlPeer* peer = peers_.Of(reinterpret_cast<HWND>(lparam));
  if (!peer) return;
  ui::Control& control = *peer->control;
  const std::string name = control.name();  // the handlers may change the form
  UINT code = HIWORD(wparam);
  switch (control.kind()) {
    case ControlKind::kButton:
      if (code == BN_CLICKED) form_.Click(name);
      break;
    case ControlKind::kCheckBox:
      if (code == BN_CLICKED) {
        control.UserSetChecked(!control.checked());
        sync_.SyncChecked(*peer);
        form_.Click(name);
      }
      break;
    case ControlKind::kRadioButton:
      if (code == BN_CLICKED) {
        if (!control.checked()) control.UserSetChecked(true);
        for (const auto& other : peers_.all()) {
          if (other->control->kind() == ControlKind::kRadioButton &&
              other->parent == peer->parent) {
            sync_.SyncChecked(*other);
          }
        }
        form_.Click(name);
      }
      break;
    case ControlKind::kLabel:
    case ControlKind::kStaticText:
      if (code == STN_CLICKED) form_.Click(name);
      break;
    case ControlKind::kEdit:
      if (code == EN_CHANGE) control.UserSetCaption(ToUtf8(Text(peer->window)));
      break;
    case ControlKind::kComboBox:
      if (code == CBN_SELCHANGE) {
        control.UserSetSelectedIndex(
            static_cast<int>(SendMessageW(peer->window, CB_GETCURSEL, 0, 0)));
      } else if (code == CBN_EDITCHANGE) {
        control.UserSetCaption(ToUtf8(Text(peer->window)));
      }
      break;
    default:
      break;
  }
}

LRESULT FormWindow::OnNotify(const NMHDR& header) {
  ControlPeer* peer = peers_.Of(header.hwndFrom);
  if (!peer || peer->control->kind() != ControlKind::kTreeView) return 0;
  if (header.code == TVN_SELCHANGEDW && !sync_.updating()) {
    const auto& change = reinterpret_cast<const NMTREEVIEWW&>(header);
    int index = change.itemNew.hItem ? static_cast<int>(change.itemNew.lParam) : -1;
    peer->control->UserSetSelectedIndex(index);
  } else if (header.code == NM_CLICK) {
    // The tree selects the clicked node only after telling us of the click: report
    // the click once the selection has followed.
    PostMessageW(window_, kDeferredClick, static_cast<WPARAM>(peer->index), 0);
  }
  return 0;
}

void FormWindow::ControlChanged(ui::Control& control, ui::Change change) {
  if (ControlPeer* peer = peers_.Of(control)) sync_.ControlChanged(*peer, change);
}

void FormWindow::MenuItemChanged(ui::MenuItem& item) {
  auto it = menu_.ids.find(&item);
  if (it == menu_.ids.end() || !menu_.bar) return;
  UINT flags = item.enabled() ? MF_ENABLED : MF_GRAYED;
  bool top_level = false;
  for (std::size_t i = 0; i < form_.menu_bar().size(); ++i) {
    if (form_.menu_bar()[i] == &item) {
      EnableMenuItem(menu_.bar, static_cast<UINT>(i), MF_BYPOSITION | flags);
      top_level = true;
    }
  }
  if (top_level) {
    DrawMenuBar(window_);
    return;
  }
  EnableMenuItem(menu_.bar, it->second, MF_BYCOMMAND | flags);  // searches the popups too
}

void FormWindow::TimerChanged(ui::Timer& timer) {
  for (std::size_t i = 0; i < form_.timers().size(); ++i) {
    if (form_.timers()[i].get() != &timer) continue;
    // Setting a running timer's interval starts it over, as SetTimer does.
    if (timer.enabled()) {
      ArmTimer(timer, static_cast<int>(i));
    } else {
      KillTimer(window_, i + 1);
    }
  }
}

void FormWindow::FormChanged(ui::Form& form, ui::Change change) {
  if (change == ui::Change::kCaption) {
    SetWindowTextW(window_, ToWide(form.caption()).c_str());
  } else if (change == ui::Change::kVisible) {
    ShowWindow(window_, form.visible() ? SW_SHOW : SW_HIDE);
  }
}

void FormWindow::Repaint() {
  RedrawWindow(window_, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

}  // namespace velmora::platform::win32
