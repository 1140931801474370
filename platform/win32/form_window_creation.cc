#include "platform/win32/form_window_creation.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_error.h"

namespace velmora::platform::win32 {
namespace {

using ui::ControlKind;

constexpr UINT kFirstControlId = 1000;
constexpr UINT kFirstMenuId = 100;
constexpr int kComboListHeight = 200;  // the drop-down list below a combo box

// The window class and styles of a control's window.
struct WindowKind {
  const wchar_t* window_class = kPanelClass;
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  DWORD ex_style = 0;
};

WindowKind WindowKindOf(const ui::Control& control) {
  const ui::ControlDesign& design = control.design();
  WindowKind kind;
  if (control.visible()) kind.style |= WS_VISIBLE;
  if (!control.enabled()) kind.style |= WS_DISABLED;
  if (design.border == ui::BorderStyle::kSingle) kind.style |= WS_BORDER;
  if (design.border == ui::BorderStyle::kSunken) kind.ex_style |= WS_EX_STATICEDGE;
  switch (control.kind()) {
    case ControlKind::kPanel:
    case ControlKind::kGroupBox:
      kind.style |= WS_CLIPCHILDREN;
      break;
    case ControlKind::kImage:
      kind.window_class = kImageClass;
      break;
    case ControlKind::kLabel:
    case ControlKind::kStaticText:
      // Drawn by us: colours, transparency over pictures, alignment and wrapping alike.
      kind.window_class = WC_STATICW;
      kind.style |= SS_OWNERDRAW | SS_NOTIFY;
      break;
    case ControlKind::kButton:
      kind.window_class = WC_BUTTONW;
      kind.style |= (design.default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP;
      break;
    case ControlKind::kCheckBox:
      kind.window_class = WC_BUTTONW;
      kind.style |= BS_CHECKBOX | WS_TABSTOP;  // the model decides the state, not the button
      break;
    case ControlKind::kRadioButton:
      kind.window_class = WC_BUTTONW;
      kind.style |= BS_RADIOBUTTON | WS_TABSTOP;
      break;
    case ControlKind::kEdit:
      kind.window_class = WC_EDITW;
      kind.style |= ES_AUTOHSCROLL | WS_TABSTOP;
      if (design.password) kind.style |= ES_PASSWORD;
      if (design.read_only) kind.style |= ES_READONLY;
      if (design.align == ui::TextAlign::kCenter) kind.style |= ES_CENTER;
      if (design.align == ui::TextAlign::kRight) kind.style |= ES_RIGHT;
      kind.ex_style |= WS_EX_CLIENTEDGE;
      break;
    case ControlKind::kComboBox:
      kind.window_class = WC_COMBOBOXW;
      kind.style |= (design.pick_only ? CBS_DROPDOWNLIST : CBS_DROPDOWN) | WS_VSCROLL | WS_TABSTOP;
      break;
    case ControlKind::kTreeView:
      kind.window_class = WC_TREEVIEWW;
      kind.style |= TVS_HASLINES | TVS_HASBUTTONS | TVS_SHOWSELALWAYS | WS_TABSTOP;
      kind.ex_style |= WS_EX_CLIENTEDGE;
      break;
    case ControlKind::kProgressBar:
      kind.window_class = PROGRESS_CLASSW;
      break;
    case ControlKind::kBevel:
      break;
  }
  return kind;
}

}  // namespace

bool RegisterFormClasses(const ui::FormDesign& design, WNDPROC procedure, std::string& error) {
  static const bool common_controls = [] {
    INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX),
                              ICC_TREEVIEW_CLASSES | ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
    return InitCommonControlsEx(&init) != FALSE;
  }();
  (void)common_controls;  // without them only the tree and the bar would be missing
  HINSTANCE instance = GetModuleHandleW(nullptr);
  std::wstring form_class = ToWide(design.class_name);
  const wchar_t* names[] = {form_class.c_str(), kPanelClass, kImageClass};
  for (const wchar_t* name : names) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    if (GetClassInfoExW(instance, name, &window_class)) continue;
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    window_class.lpszClassName = name;
    if (!RegisterClassExW(&window_class)) {
      error = LastErrorText("RegisterClassExW");
      return false;
    }
  }
  return true;
}

FormMenu BuildMenuBar(ui::Form& form) {
  FormMenu menu;
  if (form.design().menu.empty()) return menu;
  menu.bar = CreateMenu();
  if (!menu.bar) return menu;
  UINT next_id = kFirstMenuId;
  auto add = [&](HMENU parent, ui::MenuItem& item, HMENU popup) {
    std::wstring caption = ToWide(item.caption());
    UINT flags = item.enabled() ? MF_ENABLED : MF_GRAYED;
    if (item.caption() == "-") {
      AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);
      return;
    }
    UINT id = next_id++;
    menu.commands[id] = &item;
    menu.ids[&item] = id;
    if (popup) {
      AppendMenuW(parent, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(popup), caption.c_str());
    } else {
      AppendMenuW(parent, flags | MF_STRING, id, caption.c_str());
    }
  };
  for (ui::MenuItem* top : form.menu_bar()) {
    HMENU popup = nullptr;
    if (!top->items().empty()) {
      popup = CreatePopupMenu();
      for (ui::MenuItem* item : top->items()) add(popup, *item, nullptr);
    }
    add(menu.bar, *top, popup);
  }
  return menu;
}

HWND CreateFormFrame(const ui::Form& form, HMENU menu, void* owner, std::string& error) {
  const ui::FormDesign& design = form.design();
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
  DWORD ex_style = 0;
  if (design.frame == ui::FrameStyle::kFixedSingle) {
    style |= BorderIconStyle(design.border_icons);
  } else {
    ex_style |= WS_EX_TOOLWINDOW;  // no border icons: no system menu
  }
  if (design.topmost) ex_style |= WS_EX_TOPMOST;
  RECT rect{0, 0, design.client_width, design.client_height};
  if (!AdjustWindowRectEx(&rect, style, menu != nullptr, ex_style)) {
    error = LastErrorText("AdjustWindowRectEx");
    return nullptr;
  }
  int width = rect.right - rect.left;
  int height = rect.bottom - rect.top;
  int left = design.left;
  int top = design.top;
  if (design.centered) {
    left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  }
  HWND window = CreateWindowExW(ex_style, ToWide(design.class_name).c_str(),
                                ToWide(form.caption()).c_str(), style, left, top, width, height,
                                nullptr, menu, GetModuleHandleW(nullptr), owner);
  if (!window) {
    error = LastErrorText("CreateWindowExW");
    return nullptr;
  }
  // The frame the system actually drew may differ from what it predicted (a menu bar
  // that wrapped, a window manager's frame under Wine): make the client area exact.
  RECT client;
  GetClientRect(window, &client);
  int dw = design.client_width - client.right;
  int dh = design.client_height - client.bottom;
  if (dw != 0 || dh != 0) {
    SetWindowPos(window, nullptr, 0, 0, width + dw, height + dh,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return window;
}

HWND CreateControlWindow(const ControlPeer& peer, HWND parent, void* owner, std::string& error) {
  const ui::Control& control = *peer.control;
  const WindowKind kind = WindowKindOf(control);
  bool caption_is_text =
      control.kind() != ControlKind::kImage && control.kind() != ControlKind::kProgressBar &&
      control.kind() != ControlKind::kTreeView && control.kind() != ControlKind::kComboBox;
  std::wstring caption = caption_is_text ? ToWide(control.caption()) : std::wstring();
  HWND window =
      CreateWindowExW(kind.ex_style, kind.window_class, caption.c_str(), kind.style, control.left(),
                      control.top(), control.width(), WindowHeightOf(control), parent,
                      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(ControlIdOf(peer))),
                      GetModuleHandleW(nullptr), owner);
  if (!window) error = LastErrorText("CreateWindowExW") + " for " + control.name();
  return window;
}

void SetUpControlWindow(const ControlPeer& peer, HFONT font, HIMAGELIST tree_icons) {
  const ui::Control& control = *peer.control;
  const ui::ControlDesign& design = control.design();
  // A later control lies over an earlier one.
  SetWindowPos(peer.window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SendMessageW(peer.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  switch (control.kind()) {
    case ControlKind::kEdit:
      if (design.max_length > 0) SendMessageW(peer.window, EM_SETLIMITTEXT, design.max_length, 0);
      if (design.password) SendMessageW(peer.window, EM_SETPASSWORDCHAR, L'*', 0);
      break;
    case ControlKind::kTreeView:
      SendMessageW(peer.window, TVM_SETINDENT, 19, 0);
      SendMessageW(peer.window, TVM_SETIMAGELIST, TVSIL_NORMAL,
                   reinterpret_cast<LPARAM>(tree_icons));
      break;
    case ControlKind::kProgressBar:
      SendMessageW(peer.window, PBM_SETRANGE32, design.range_min, design.range_max);
      SendMessageW(peer.window, PBM_SETPOS, control.position(), 0);
      break;
    default:
      break;
  }
}

int WindowHeightOf(const ui::Control& control) {
  return control.height() + (control.kind() == ControlKind::kComboBox ? kComboListHeight : 0);
}

UINT ControlIdOf(const ControlPeer& peer) {
  return kFirstControlId + static_cast<UINT>(peer.index);
}

}  // namespace velmora::platform::win32
