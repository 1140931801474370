#include "platform/win32/form_window.h"

#include "platform/panel_keys.h"
#include "platform/win32/picture_painter.h"
#include "platform/win32/scoped_win.h"
#include "platform/win32/tree_icons.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_error.h"

namespace velmora::platform::win32 {
namespace {

using ui::ControlKind;

constexpr wchar_t kPanelClass[] = L"VelmoraPanel";
constexpr wchar_t kImageClass[] = L"VelmoraImage";
constexpr UINT kDeferredClick = WM_APP + 1;  // wparam: the control's index
constexpr UINT kFirstControlId = 1000;
constexpr UINT kFirstMenuId = 100;
constexpr int kComboListHeight = 200;  // the drop-down list below a combo box

std::wstring Text(HWND window) {
  int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

// Paints into a memory bitmap and copies it to the target at the end, so that
// animated pictures do not flicker.
class BufferedDc {
 public:
  BufferedDc(HDC target, const RECT& area)
      : target_(target),
        area_(area),
        dc_(CreateCompatibleDC(target)),
        bitmap_(CreateCompatibleBitmap(target, std::max(1L, area.right - area.left),
                                       std::max(1L, area.bottom - area.top))),
        use_bitmap_(dc_.get(), bitmap_.get()) {
    SetViewportOrgEx(dc_.get(), -area.left, -area.top, nullptr);
  }
  ~BufferedDc() {
    SetViewportOrgEx(dc_.get(), 0, 0, nullptr);
    BitBlt(target_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top,
           dc_.get(), 0, 0, SRCCOPY);
  }
  BufferedDc(const BufferedDc&) = delete;
  BufferedDc& operator=(const BufferedDc&) = delete;
  HDC get() const { return dc_.get(); }

 private:
  HDC target_;
  RECT area_;
  // In this order: the bitmap leaves the DC before either is deleted.
  ScopedMemoryDc dc_;
  ScopedBitmap bitmap_;
  SelectedObject use_bitmap_;
};

// A 1-pixel 3-D frame: `light` along the top and left, `dark` along the bottom and right.
void Frame3d(HDC dc, RECT& rect, COLORREF light, COLORREF dark) {
  auto line = [&](int left, int top, int right, int bottom, COLORREF color) {
    SetBkColor(dc, color);
    RECT r{left, top, right, bottom};
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
  };
  line(rect.left, rect.top, rect.right - 1, rect.top + 1, light);
  line(rect.left, rect.top, rect.left + 1, rect.bottom - 1, light);
  line(rect.right - 1, rect.top, rect.right, rect.bottom, dark);
  line(rect.left, rect.bottom - 1, rect.right, rect.bottom, dark);
  InflateRect(&rect, -1, -1);
}

void Bevel(HDC dc, RECT& rect, ui::BevelStyle style) {
  if (style == ui::BevelStyle::kNone) return;
  COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  if (style == ui::BevelStyle::kRaised) {
    Frame3d(dc, rect, highlight, shadow);
  } else {
    Frame3d(dc, rect, shadow, highlight);
  }
}

UINT AlignFormat(ui::TextAlign align) {
  switch (align) {
    case ui::TextAlign::kCenter:
      return DT_CENTER;
    case ui::TextAlign::kRight:
      return DT_RIGHT;
    case ui::TextAlign::kLeft:
      break;
  }
  return DT_LEFT;
}

}  // namespace

FormWindow::FormWindow(ui::Form& form, bool main, GdiCache& gdi,
                       std::function<void()> on_close_main)
    : form_(form), main_(main), gdi_(gdi), on_close_main_(std::move(on_close_main)) {}

FormWindow::~FormWindow() {
  if (form_.observer() == this) form_.SetObserver(nullptr);
  if (window_) {
    for (std::size_t i = 0; i < form_.timers().size(); ++i) KillTimer(window_, i + 1);
    // Our windows stop reporting to us before they go: destroying the children sends
    // notifications that must not reach a form that is being taken apart.
    for (const auto& peer : peers_) {
      if (peer->window) SetWindowLongPtrW(peer->window, GWLP_USERDATA, 0);
    }
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);  // the children and the menu go with it
  }
  if (tree_icons_) ImageList_Destroy(tree_icons_);
}

bool FormWindow::RegisterClasses() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  std::wstring form_class = ToWide(form_.design().class_name);
  const wchar_t* names[] = {form_class.c_str(), kPanelClass, kImageClass};
  for (const wchar_t* name : names) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    if (GetClassInfoExW(instance, name, &window_class)) continue;
    window_class.lpfnWndProc = WindowProc;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    window_class.lpszClassName = name;
    if (!RegisterClassExW(&window_class)) {
      error_ = LastErrorText("RegisterClassExW");
      return false;
    }
  }
  return true;
}

bool FormWindow::Create() {
  static const bool common_controls = [] {
    INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX),
                              ICC_TREEVIEW_CLASSES | ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
    return InitCommonControlsEx(&init) != FALSE;
  }();
  (void)common_controls;  // without them only the tree and the bar would be missing
  if (!RegisterClasses()) return false;
  const ui::FormDesign& design = form_.design();
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
  DWORD ex_style = 0;
  if (design.frame == ui::FrameStyle::kFixedSingle) {
    style |= BorderIconStyle(design.border_icons);
  } else {
    ex_style |= WS_EX_TOOLWINDOW;  // no border icons: no system menu
  }
  if (design.topmost) ex_style |= WS_EX_TOPMOST;
  menu_ = design.menu.empty() ? nullptr : BuildMenu();
  RECT rect{0, 0, design.client_width, design.client_height};
  if (!AdjustWindowRectEx(&rect, style, menu_ != nullptr, ex_style)) {
    error_ = LastErrorText("AdjustWindowRectEx");
    return false;
  }
  int width = rect.right - rect.left;
  int height = rect.bottom - rect.top;
  int left = design.left;
  int top = design.top;
  if (design.centered) {
    left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  }
  window_ = CreateWindowExW(ex_style, ToWide(design.class_name).c_str(),
                            ToWide(form_.caption()).c_str(), style, left, top, width, height,
                            nullptr, menu_, GetModuleHandleW(nullptr), this);
  if (!window_) {
    error_ = LastErrorText("CreateWindowExW");
    if (menu_) DestroyMenu(menu_);
    return false;
  }
  // The frame the system actually drew may differ from what it predicted (a menu bar
  // that wrapped, a window manager's frame under Wine): make the client area exact.
  RECT client;
  GetClientRect(window_, &client);
  int dw = design.client_width - client.right;
  int dh = design.client_height - client.bottom;
  if (dw != 0 || dh != 0) {
    SetWindowPos(window_, nullptr, 0, 0, width + dw, height + dh,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  for (const auto& control : form_.controls()) {
    auto peer = std::make_unique<Peer>();
    peer->control = control.get();
    peer->index = static_cast<int>(peers_.size());
    if (!control->parent().empty()) peer->parent = by_control_.at(&form_[control->parent()]);
    by_control_[control.get()] = peer.get();
    peers_.push_back(std::move(peer));
    if (!CreateControl(*peers_.back())) return false;
  }
  for (std::size_t i = 0; i < form_.timers().size(); ++i) {
    if (form_.timers()[i]->enabled()) ArmTimer(*form_.timers()[i], static_cast<int>(i));
  }
  form_.SetObserver(this);
  if (form_.visible()) ShowWindow(window_, SW_SHOW);
  return true;
}

HWND FormWindow::ParentWindow(const Peer& peer) const {
  return peer.parent ? peer.parent->window : window_;
}

bool FormWindow::CreateControl(Peer& peer) {
  const ui::Control& control = *peer.control;
  const ui::ControlDesign& design = control.design();
  if (control.kind() == ControlKind::kBevel) return true;  // painted by the parent
  const wchar_t* window_class = kPanelClass;
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  DWORD ex_style = 0;
  if (control.visible()) style |= WS_VISIBLE;
  if (!control.enabled()) style |= WS_DISABLED;
  if (design.border == ui::BorderStyle::kSingle) style |= WS_BORDER;
  if (design.border == ui::BorderStyle::kSunken) ex_style |= WS_EX_STATICEDGE;
  int height = control.height();
  switch (control.kind()) {
    case ControlKind::kPanel:
    case ControlKind::kGroupBox:
      style |= WS_CLIPCHILDREN;
      break;
    case ControlKind::kImage:
      window_class = kImageClass;
      break;
    case ControlKind::kLabel:
    case ControlKind::kStaticText:
      // Drawn by us: colours, transparency over pictures, alignment and wrapping alike.
      window_class = WC_STATICW;
      style |= SS_OWNERDRAW | SS_NOTIFY;
      break;
    case ControlKind::kButton:
      window_class = WC_BUTTONW;
      style |= (design.default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP;
      break;
    case ControlKind::kCheckBox:
      window_class = WC_BUTTONW;
      style |= BS_CHECKBOX | WS_TABSTOP;  // the model decides the state, not the button
      break;
    case ControlKind::kRadioButton:
      window_class = WC_BUTTONW;
      style |= BS_RADIOBUTTON | WS_TABSTOP;
      break;
    case ControlKind::kEdit:
      window_class = WC_EDITW;
      style |= ES_AUTOHSCROLL | WS_TABSTOP;
      if (design.password) style |= ES_PASSWORD;
      if (design.read_only) style |= ES_READONLY;
      if (design.align == ui::TextAlign::kCenter) style |= ES_CENTER;
      if (design.align == ui::TextAlign::kRight) style |= ES_RIGHT;
      ex_style |= WS_EX_CLIENTEDGE;
      break;
    case ControlKind::kComboBox:
      window_class = WC_COMBOBOXW;
      style |= (design.pick_only ? CBS_DROPDOWNLIST : CBS_DROPDOWN) | WS_VSCROLL | WS_TABSTOP;
      height += kComboListHeight;
      break;
    case ControlKind::kTreeView:
      window_class = WC_TREEVIEWW;
      style |= TVS_HASLINES | TVS_HASBUTTONS | TVS_SHOWSELALWAYS | WS_TABSTOP;
      ex_style |= WS_EX_CLIENTEDGE;
      break;
    case ControlKind::kProgressBar:
      window_class = PROGRESS_CLASSW;
      break;
    case ControlKind::kBevel:
      return true;
  }
  bool caption_is_text =
      control.kind() != ControlKind::kImage && control.kind() != ControlKind::kProgressBar &&
      control.kind() != ControlKind::kTreeView && control.kind() != ControlKind::kComboBox;
  std::wstring caption = caption_is_text ? ToWide(control.caption()) : std::wstring();
  HWND parent = ParentWindow(peer);
  peer.window =
      CreateWindowExW(ex_style, window_class, caption.c_str(), style, control.left(), control.top(),
                      control.width(), height, parent,
                      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kFirstControlId + peer.index)),
                      GetModuleHandleW(nullptr), this);
  if (!peer.window) {
    error_ = LastErrorText("CreateWindowExW") + " for " + control.name();
    return false;
  }
  by_window_[peer.window] = &peer;
  // A later control lies over an earlier one.
  SetWindowPos(peer.window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  HFONT font = gdi_.Font(control.font());
  SendMessageW(peer.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

  switch (control.kind()) {
    case ControlKind::kEdit:
      if (design.max_length > 0) SendMessageW(peer.window, EM_SETLIMITTEXT, design.max_length, 0);
      if (design.password) SendMessageW(peer.window, EM_SETPASSWORDCHAR, L'*', 0);
      break;
    case ControlKind::kCheckBox:
    case ControlKind::kRadioButton:
      SyncChecked(peer);
      break;
    case ControlKind::kComboBox:
      if (design.pick_only) {
        // Lists that are only picked from with the mouse: keys do nothing.
        SetWindowSubclass(peer.window, KeyFilterProc, 1, 0);
      }
      SyncItems(peer);
      SyncCaption(peer);
      break;
    case ControlKind::kTreeView:
      SendMessageW(peer.window, TVM_SETINDENT, 19, 0);
      if (!tree_icons_) tree_icons_ = CreateDirectoryIcons();
      SendMessageW(peer.window, TVM_SETIMAGELIST, TVSIL_NORMAL,
                   reinterpret_cast<LPARAM>(tree_icons_));
      SyncItems(peer);
      break;
    case ControlKind::kProgressBar:
      SendMessageW(peer.window, PBM_SETRANGE32, design.range_min, design.range_max);
      SendMessageW(peer.window, PBM_SETPOS, control.position(), 0);
      break;
    default:
      break;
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
  return true;
}

HMENU FormWindow::BuildMenu() {
  HMENU bar = CreateMenu();
  if (!bar) return nullptr;
  UINT next_id = kFirstMenuId;
  auto add = [&](HMENU menu, ui::MenuItem& item, HMENU popup) {
    std::wstring caption = ToWide(item.caption());
    UINT flags = item.enabled() ? MF_ENABLED : MF_GRAYED;
    if (item.caption() == "-") {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      return;
    }
    UINT id = next_id++;
    menu_commands_[id] = &item;
    menu_ids_[&item] = id;
    if (popup) {
      AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(popup), caption.c_str());
    } else {
      AppendMenuW(menu, flags | MF_STRING, id, caption.c_str());
    }
  };
  for (ui::MenuItem* top : form_.menu_bar()) {
    HMENU popup = nullptr;
    if (!top->items().empty()) {
      popup = CreatePopupMenu();
      for (ui::MenuItem* item : top->items()) add(popup, *item, nullptr);
    }
    add(bar, *top, popup);
  }
  return bar;
}

void FormWindow::ArmTimer(const ui::Timer& timer, int index) {
  SetTimer(window_, static_cast<UINT_PTR>(index + 1),
           static_cast<UINT>(std::max(timer.interval_ms(), 1)), nullptr);
}

FormWindow::Peer* FormWindow::PeerOf(HWND window) {
  auto it = by_window_.find(window);
  return it == by_window_.end() ? nullptr : it->second;
}

COLORREF FormWindow::Background(const Peer* peer) const {
  if (!peer) return ToColorRef(form_.design().background);
  const ui::ControlDesign& design = peer->control->design();
  if (design.background) return ToColorRef(*design.background);
  switch (peer->control->kind()) {
    case ControlKind::kPanel:
      return GetSysColor(COLOR_BTNFACE);  // a panel has its own face colour
    case ControlKind::kEdit:
    case ControlKind::kComboBox:
    case ControlKind::kTreeView:
      return GetSysColor(COLOR_WINDOW);
    default:
      return Background(peer->parent);
  }
}

COLORREF FormWindow::TextColor(const Peer& peer) const {
  if (!peer.control->enabled()) return GetSysColor(COLOR_GRAYTEXT);
  const auto& color = peer.control->state().text_color;
  return color ? ToColorRef(*color) : GetSysColor(COLOR_WINDOWTEXT);
}

RECT FormWindow::Bounds(const Peer& peer) const {
  const ui::Control& c = *peer.control;
  return RECT{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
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

LRESULT CALLBACK FormWindow::KeyFilterProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                           UINT_PTR, DWORD_PTR) {
  if (message == WM_KEYDOWN || message == WM_CHAR) return 0;
  // The wheel would step through a closed list as the arrow keys would.
  if (message == WM_MOUSEWHEEL && !SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0)) return 0;
  return DefSubclassProc(window, message, wparam, lparam);
}

LRESULT CALLBACK FormWindow::PanelKeyProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                          UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<FormWindow*>(data);
  if (message == WM_KEYDOWN) {
    if (self->OnPanelKey(window, wparam)) return 0;
  } else if (message == WM_CHAR && self->swallow_char_ && wparam == self->swallow_char_) {
    // The character of a key handled above: an edit would beep at it.
    self->swallow_char_ = 0;
    return 0;
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

bool FormWindow::OnPanelKey(HWND window, WPARAM virtual_key) {
  Peer* peer = PeerOf(window);
  if (!peer) return false;
  const ControlKind kind = peer->control->kind();
  const bool control_down = GetKeyState(VK_CONTROL) < 0;
  std::optional<PanelKey> key;
  wchar_t character = 0;
  switch (virtual_key) {
    case VK_TAB:
      if (!control_down) key = GetKeyState(VK_SHIFT) < 0 ? PanelKey::kShiftTab : PanelKey::kTab;
      character = L'\t';
      break;
    case VK_RETURN:
      key = PanelKey::kEnter;
      character = L'\r';
      break;
    case VK_ESCAPE:
      key = PanelKey::kEscape;
      character = 0x1b;
      break;
    case VK_SPACE:
      // Buttons press themselves on Space; a tree node is chosen as by a click.
      if (kind == ControlKind::kTreeView) key = PanelKey::kSpace;
      character = L' ';
      break;
    case VK_DOWN:
    case VK_RIGHT:
      if (kind == ControlKind::kRadioButton) key = PanelKey::kNextRadio;
      break;
    case VK_UP:
    case VK_LEFT:
      if (kind == ControlKind::kRadioButton) key = PanelKey::kPreviousRadio;
      break;
    default:
      break;
  }
  if (!key) return false;
  if (kind == ControlKind::kComboBox && SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0)) {
    // An open list closes first, choosing nothing.
    SendMessageW(window, CB_SHOWDROPDOWN, FALSE, 0);
    if (*key == PanelKey::kEnter || *key == PanelKey::kEscape) {
      swallow_char_ = character;
      return true;
    }
  }
  const PanelKeyAction action = PanelKeyActionFor(form_, *peer->control, *key);
  if (action.kind == PanelKeyAction::Kind::kNone) return false;
  swallow_char_ = character;
  if (action.kind != PanelKeyAction::Kind::kPress) action.control->Focus();
  if (action.kind != PanelKeyAction::Kind::kFocus) Press(*action.control);
  return true;
}

void FormWindow::Press(ui::Control& control) {
  auto it = by_control_.find(&control);
  if (it == by_control_.end() || !it->second->window) return;
  Peer& peer = *it->second;
  if (control.kind() == ControlKind::kTreeView) {
    form_.Click(control.name());
    return;
  }
  // As the button's own click would report it.
  OnCommand(MAKEWPARAM(kFirstControlId + peer.index, BN_CLICKED),
            reinterpret_cast<LPARAM>(peer.window));
}

LRESULT FormWindow::Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Peer* peer = window == window_ ? nullptr : PeerOf(window);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT paints every pixel
    case WM_PAINT:
      Paint(window, peer);
      return 0;
    case WM_COMMAND:
      OnCommand(wparam, lparam);
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<const NMHDR*>(lparam));
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item.CtlType != ODT_STATIC) break;
      DrawLabel(item);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
      LRESULT brush = ControlColor(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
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
      if (window == window_ && wparam < peers_.size()) {
        form_.Click(peers_[wparam]->control->name());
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

void FormWindow::Paint(HWND window, Peer* peer) {
  PaintScope paint(window);
  if (!paint.get()) return;
  RECT client;
  GetClientRect(window, &client);
  BufferedDc buffer(paint.get(), client);
  if (peer && peer->control->kind() == ControlKind::kImage) {
    PaintImage(buffer.get(), *peer, true);
  } else {
    PaintContainer(buffer.get(), client, peer);
  }
}

void FormWindow::PaintContainer(HDC dc, const RECT& client, Peer* peer) {
  RECT rect = client;
  FillRect(dc, &rect, gdi_.Brush(Background(peer)));
  if (peer && peer->control->kind() == ControlKind::kPanel) {
    const ui::ControlDesign& design = peer->control->design();
    Bevel(dc, rect, design.bevel_outer);
    Bevel(dc, rect, design.bevel_inner);
    std::wstring caption = ToWide(peer->control->caption());
    if (!caption.empty()) {
      SelectedObject use_font(dc, gdi_.Font(peer->control->font()));
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, TextColor(*peer));
      DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &rect,
                AlignFormat(design.align) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
  }
  if (peer && peer->control->kind() == ControlKind::kGroupBox) PaintGroupFrame(dc, client, *peer);
  PaintBevels(dc, peer);
}

void FormWindow::PaintGroupFrame(HDC dc, const RECT& client, const Peer& peer) {
  SelectedObject use_font(dc, gdi_.Font(peer.control->font()));
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  RECT frame = client;
  frame.top += metrics.tmHeight / 2;
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  std::wstring caption = ToWide(peer.control->caption());
  if (!caption.empty()) {
    RECT text{8, 0, client.right - 8, metrics.tmHeight};
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    InflateRect(&text, 2, 0);
    FillRect(dc, &text, gdi_.Brush(Background(&peer)));
    InflateRect(&text, -2, 0);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColor(peer));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_SINGLELINE | DT_NOPREFIX);
  }
}

void FormWindow::PaintBevels(HDC dc, Peer* parent) {
  for (const auto& child : peers_) {
    if (child->parent != parent || child->control->kind() != ControlKind::kBevel ||
        !child->control->visible()) {
      continue;
    }
    RECT rect = Bounds(*child);
    Bevel(dc, rect,
          child->control->design().bevel_outer == ui::BevelStyle::kNone
              ? ui::BevelStyle::kLowered
              : child->control->design().bevel_outer);
  }
}

void FormWindow::PaintBackdrop(HDC dc, const Peer& peer) {
  RECT own = Bounds(peer);
  RECT area{0, 0, own.right - own.left, own.bottom - own.top};
  FillRect(dc, &area, gdi_.Brush(Background(peer.parent)));
  for (const auto& sibling : peers_) {
    if (sibling.get() == &peer) break;  // only what lies under it
    if (sibling->parent != peer.parent || !sibling->control->visible()) continue;
    ControlKind kind = sibling->control->kind();
    if (kind != ControlKind::kImage && kind != ControlKind::kBevel && kind != ControlKind::kLabel) {
      continue;
    }
    RECT other = Bounds(*sibling);
    RECT overlap;
    if (!IntersectRect(&overlap, &own, &other)) continue;
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    SetViewportOrgEx(dc, origin.x + other.left - own.left, origin.y + other.top - own.top, nullptr);
    if (kind == ControlKind::kImage) {
      PaintImage(dc, *sibling, false);
    } else if (kind == ControlKind::kLabel) {
      // A label under this one (the ticket's number boxes under the numbers) shows too.
      RECT rect{0, 0, other.right - other.left, other.bottom - other.top};
      if (!sibling->control->design().transparent) {
        FillRect(dc, &rect, gdi_.Brush(Background(sibling.get())));
      }
      DrawLabelText(dc, *sibling, rect);
    } else {
      RECT rect{0, 0, other.right - other.left, other.bottom - other.top};
      Bevel(dc, rect, ui::BevelStyle::kLowered);
    }
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  }
}

void FormWindow::PaintImage(HDC dc, const Peer& peer, bool with_backdrop) {
  const ui::Control& control = *peer.control;
  RECT area{0, 0, control.width(), control.height()};
  if (with_backdrop) {
    if (control.design().transparent) {
      PaintBackdrop(dc, peer);
    } else {
      FillRect(dc, &area, gdi_.Brush(Background(&peer)));
    }
  }
  // A picture keeps its own size (and stays sharp) unless the control stretches it.
  RECT picture_area = area;
  if (!control.design().stretch) {
    SIZE natural = PictureSize(control.picture());
    picture_area.right = natural.cx;
    picture_area.bottom = natural.cy;
  }
  POINT origin;
  GetViewportOrgEx(dc, &origin);
  PaintPicture(dc, control.picture(), picture_area, gdi_);
  SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

void FormWindow::DrawLabel(const DRAWITEMSTRUCT& item) {
  Peer* peer = PeerOf(item.hwndItem);
  if (!peer) return;
  const ui::Control& control = *peer->control;
  RECT client = item.rcItem;
  BufferedDc buffer(item.hDC, client);
  HDC dc = buffer.get();
  if (control.design().transparent) {
    // The backdrop is laid out in the control's own coordinates; the client area may
    // sit inside a border.
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    RECT window_rect;
    GetWindowRect(item.hwndItem, &window_rect);
    POINT client_origin{0, 0};
    ClientToScreen(item.hwndItem, &client_origin);
    SetViewportOrgEx(dc, origin.x - (client_origin.x - window_rect.left),
                     origin.y - (client_origin.y - window_rect.top), nullptr);
    PaintBackdrop(dc, *peer);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  } else {
    FillRect(dc, &client, gdi_.Brush(Background(peer)));
  }
  DrawLabelText(dc, *peer, client);
}

void FormWindow::DrawLabelText(HDC dc, const Peer& peer, RECT area) {
  const ui::Control& control = *peer.control;
  std::wstring caption = ToWide(control.caption());
  SelectedObject use_font(dc, gdi_.Font(control.font()));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, TextColor(peer));
  UINT format = AlignFormat(control.design().align) | DT_NOPREFIX | DT_EXPANDTABS;
  format |= control.design().word_wrap ? DT_WORDBREAK : DT_SINGLELINE;
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area, format);
}

LRESULT FormWindow::ControlColor(HDC dc, HWND control) {
  Peer* peer = PeerOf(control);
  if (!peer) {
    // The edit inside an editable combo box answers for its combo box.
    peer = PeerOf(GetParent(control));
    if (!peer) return 0;
  }
  const ui::ControlDesign& design = peer->control->design();
  ControlKind kind = peer->control->kind();
  bool text_field = kind == ControlKind::kEdit || kind == ControlKind::kComboBox;
  if (text_field && !design.background && !peer->control->state().text_color) return 0;
  COLORREF background = Background(peer);
  if (kind == ControlKind::kEdit && design.read_only && !design.background) {
    background = GetSysColor(COLOR_WINDOW);  // read-only text stays on white
  }
  if (peer->control->enabled() && peer->control->state().text_color) {
    SetTextColor(dc, ToColorRef(*peer->control->state().text_color));
  }
  SetBkColor(dc, background);
  return reinterpret_cast<LRESULT>(gdi_.Brush(background));
}

bool FormWindow::OnSetCursor(HWND target) {
  Peer* peer = PeerOf(target);
  if (!peer) peer = PeerOf(GetParent(target));  // a combo box's inner edit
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
    auto it = menu_commands_.find(LOWORD(wparam));
    if (it != menu_commands_.end() && !it->second->name().empty()) {
      form_.MenuClick(it->second->name());
    }
    return;
  }
  if (updating_) return;
  Peer* peer = PeerOf(reinterpret_cast<HWND>(lparam));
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
        SyncChecked(*peer);
        form_.Click(name);
      }
      break;
    case ControlKind::kRadioButton:
      if (code == BN_CLICKED) {
        if (!control.checked()) control.UserSetChecked(true);
        for (auto& other : peers_) {
          if (other->control->kind() == ControlKind::kRadioButton &&
              other->parent == peer->parent) {
            SyncChecked(*other);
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
  Peer* peer = PeerOf(header.hwndFrom);
  if (!peer || peer->control->kind() != ControlKind::kTreeView) return 0;
  if (header.code == TVN_SELCHANGEDW && !updating_) {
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

void FormWindow::SyncCaption(Peer& peer) {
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

void FormWindow::SyncItems(Peer& peer) {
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

void FormWindow::SyncSelection(Peer& peer) {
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

void FormWindow::SyncChecked(Peer& peer) {
  SendMessageW(peer.window, BM_SETCHECK, peer.control->checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void FormWindow::SyncBounds(Peer& peer) {
  const ui::Control& control = *peer.control;
  if (!peer.window) return;
  int height = control.height();
  if (control.kind() == ControlKind::kComboBox) height += kComboListHeight;
  MoveWindow(peer.window, control.left(), control.top(), control.width(), height, TRUE);
}

void FormWindow::ControlChanged(ui::Control& control, ui::Change change) {
  auto it = by_control_.find(&control);
  if (it == by_control_.end()) return;
  Peer& peer = *it->second;
  if (!peer.window) {  // a bevel: its parent repaints it
    InvalidateRect(ParentWindow(peer), nullptr, FALSE);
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
        if (focus && (focus == peer.window || IsChild(peer.window, focus))) SetFocus(window_);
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

void FormWindow::InvalidateTransparentAbove(const Peer& peer) {
  const ui::ControlKind kind = peer.control->kind();
  if (kind != ControlKind::kImage && kind != ControlKind::kLabel) return;
  // Transparent controls over this one show it: they repaint with it.
  RECT own = Bounds(peer);
  for (const auto& other : peers_) {
    RECT overlap, theirs = Bounds(*other);
    if (other->parent == peer.parent && other->index > peer.index && other->window &&
        other->control->design().transparent && IntersectRect(&overlap, &own, &theirs)) {
      InvalidateRect(other->window, nullptr, FALSE);
    }
  }
}

void FormWindow::MenuItemChanged(ui::MenuItem& item) {
  auto it = menu_ids_.find(&item);
  if (it == menu_ids_.end() || !menu_) return;
  UINT flags = item.enabled() ? MF_ENABLED : MF_GRAYED;
  bool top_level = false;
  for (std::size_t i = 0; i < form_.menu_bar().size(); ++i) {
    if (form_.menu_bar()[i] == &item) {
      EnableMenuItem(menu_, static_cast<UINT>(i), MF_BYPOSITION | flags);
      top_level = true;
    }
  }
  if (top_level) {
    DrawMenuBar(window_);
    return;
  }
  EnableMenuItem(menu_, it->second, MF_BYCOMMAND | flags);  // searches the popups too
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
