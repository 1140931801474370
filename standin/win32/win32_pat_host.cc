#include "standin/win32/win32_pat_host.h"

#include <algorithm>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_error.h"
#include "platform/window_messages.h"
#include "standin/pat_screens.h"

namespace velmora::standin::win32 {
namespace {

using platform::win32::LastErrorText;
using platform::win32::PaintScope;
using platform::win32::ScopedBrush;
using platform::win32::ScopedHandle;
using platform::win32::ScopedPen;
using platform::win32::SelectedObject;
using platform::win32::ToWide;

constexpr UINT kRunPendingMessage = WM_APP + 1;
constexpr wchar_t kHostClass[] = L"VelmoraPat98Host";

// The classes PAT's forms and controls have; all painted by ControlProc.
constexpr std::string_view kOwnClasses[] = {kFormClass,  kFrameClass,  kTextBoxClass, kButtonClass,
                                            kComboClass, kOptionClass, kPictureClass, kGridClass};

bool IsOwnClass(std::string_view name) {
  return std::find(std::begin(kOwnClasses), std::end(kOwnClasses), name) != std::end(kOwnClasses);
}

RECT RectOf(const Box& box) { return RECT{box.x, box.y, box.x + box.width, box.y + box.height}; }

void Text(HDC dc, std::string_view text, RECT rect, UINT format, COLORREF color) {
  std::wstring wide = ToWide(text);
  SetTextColor(dc, color);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, format | DT_NOPREFIX);
}

void Fill(HDC dc, RECT rect, COLORREF color) {
  ScopedBrush brush(CreateSolidBrush(color));
  FillRect(dc, &rect, brush.get());
}

void Outline(HDC dc, RECT rect, COLORREF color, int width) {
  ScopedPen pen(CreatePen(PS_SOLID, width, color));
  SelectedObject use_pen(dc, pen.get());
  SelectedObject use_brush(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

[[noreturn]] void HangForever() {
  for (;;) Sleep(INFINITE);
}

// The host that a window of Pat98.exe belongs to, as its creation left it in the
// window's user data; null before that (and for windows that are not ours).
Win32PatHost* HostOf(HWND window) {
  return reinterpret_cast<Win32PatHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void KeepHost(HWND window, void* host) {
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
}

// WM_NCCREATE carries the host given to CreateWindowExW; every later message finds it.
void KeepHostAtCreation(HWND window, UINT message, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    KeepHost(window, reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
  }
}

}  // namespace

Win32PatHost::Win32PatHost(HINSTANCE instance, platform::Clock& clock,
                           platform::Clipboard& clipboard, std::wstring directory)
    : instance_(instance), clock_(clock), clipboard_(clipboard), directory_(std::move(directory)) {}

Win32PatHost::~Win32PatHost() {
  for (auto& [id, windows] : windows_) {
    if (!windows.empty() && windows.front()) DestroyWindow(windows.front());
  }
  if (host_window_) DestroyWindow(host_window_);
}

bool Win32PatHost::Initialize(std::string& error) {
  for (std::string_view name : kOwnClasses) {
    std::wstring wide = ToWide(name);
    WNDCLASSEXW window_class = {};
    window_class.cbSize = sizeof window_class;
    window_class.style = CS_HREDRAW | CS_VREDRAW;
    window_class.lpfnWndProc = ControlProc;
    window_class.hInstance = instance_;
    window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    window_class.lpszClassName = wide.c_str();
    if (!RegisterClassExW(&window_class)) {
      error = LastErrorText("RegisterClassExW");
      return false;
    }
  }
  WNDCLASSEXW host_class = {};
  host_class.cbSize = sizeof host_class;
  host_class.lpfnWndProc = HostProc;
  host_class.hInstance = instance_;
  host_class.lpszClassName = kHostClass;
  if (!RegisterClassExW(&host_class)) {
    error = LastErrorText("RegisterClassExW");
    return false;
  }
  host_window_ =
      CreateWindowExW(0, kHostClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance_, this);
  if (!host_window_) {
    error = LastErrorText("CreateWindowExW");
    return false;
  }
  // The faces PAT's forms use; Wine maps them to an installed Japanese font.
  font_.reset(CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_DONTCARE, L"ＭＳ Ｐゴシック"));
  bold_font_.reset(CreateFontW(-14, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH | FF_DONTCARE, L"ＭＳ Ｐゴシック"));
  if (!font_ || !bold_font_) {
    error = LastErrorText("CreateFontW");
    return false;
  }
  return true;
}

// --- windows

HWND Win32PatHost::CreateRoot(const Screen& screen) {
  const Node& root = screen.node(Screen::kRoot);
  HWND window = nullptr;
  if (root.class_name == kDialogClass) {
    // A real dialog, as message boxes are. The template only makes the frame; the size
    // in pixels and the controls follow.
    struct {
      DLGTEMPLATE dialog;
      WORD menu, window_class, title;
    } empty = {};
    empty.dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    window = CreateDialogIndirectParamW(instance_, &empty.dialog, nullptr, DialogProc,
                                        reinterpret_cast<LPARAM>(this));
    if (window) {
      SetWindowPos(window, HWND_TOP, root.box.x, root.box.y, root.box.width, root.box.height,
                   SWP_NOACTIVATE);
    }
  } else {
    std::wstring class_name = ToWide(root.class_name);
    window = CreateWindowExW(
        0, class_name.c_str(), L"",
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, root.box.x,
        root.box.y, root.box.width, root.box.height, nullptr, nullptr, instance_, this);
  }
  if (!window) last_error_ = LastErrorText("CreateWindowExW");
  return window;
}

HWND Win32PatHost::CreateChild(const Screen& screen, int index, HWND parent) {
  const Node& node = screen.node(index);
  std::wstring class_name = ToWide(node.class_name);
  std::wstring caption = ToWide(node.caption);
  DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  if (node.class_name == kDialogButtonClass) {
    style |= BS_DEFPUSHBUTTON | WS_TABSTOP;
  } else if (node.class_name == kStaticClass) {
    style |= SS_LEFT;
  } else {
    style |= WS_CLIPCHILDREN;
  }
  // Our own classes learn their host at creation; the system's keep their creation data.
  const bool own = IsOwnClass(node.class_name);
  HWND window = CreateWindowExW(0, class_name.c_str(), caption.c_str(), style, node.box.x,
                                node.box.y, node.box.width, node.box.height, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + index)),
                                instance_, own ? this : nullptr);
  if (!window) {
    last_error_ = LastErrorText("CreateWindowExW");
    return nullptr;
  }
  if (!own) SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  if (node.class_name == kDialogButtonClass) {
    // Clicks sent by another program reach the stand-in directly, whatever the focus.
    KeepHost(window, this);
    WNDPROC original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ButtonProc)));
    if (original) button_proc_ = original;
  }
  return window;
}

void Win32PatHost::Show(const Screen& screen) {
  std::vector<HWND> windows(screen.nodes().size(), nullptr);
  windows[0] = CreateRoot(screen);
  if (!windows[0]) return;
  slots_[windows[0]] = Slot{screen.id(), Screen::kRoot};
  screens_[screen.id()] = &screen;
  // Node order is creation order, so each parent exists before its children and siblings
  // come in PAT's order.
  for (std::size_t i = 1; i < screen.nodes().size(); ++i) {
    const Node& node = screen.node(static_cast<int>(i));
    if (node.class_name.empty()) continue;  // windowless label: painted by its parent
    HWND parent = windows[static_cast<std::size_t>(node.parent)];
    if (!parent) continue;
    windows[i] = CreateChild(screen, static_cast<int>(i), parent);
    if (windows[i]) slots_[windows[i]] = Slot{screen.id(), static_cast<int>(i)};
  }
  windows_[screen.id()] = windows;
  // The caption last: a search by caption finds the window only once it is complete.
  SetWindowTextW(windows[0], ToWide(screen.node(Screen::kRoot).caption).c_str());
  ShowWindow(windows[0], SW_SHOWNORMAL);
  SetForegroundWindow(windows[0]);
  UpdateWindow(windows[0]);
  if (!hang_caption_.empty() && screen.node(Screen::kRoot).caption == hang_caption_) {
    HangForever();
  }
}

void Win32PatHost::Close(const Screen& screen) {
  auto it = windows_.find(screen.id());
  if (it == windows_.end()) return;
  for (HWND window : it->second) {
    if (window) slots_.erase(window);
  }
  if (!it->second.empty() && it->second.front()) DestroyWindow(it->second.front());
  windows_.erase(it);
  screens_.erase(screen.id());
}

void Win32PatHost::Refresh(const Screen& screen) {
  auto it = windows_.find(screen.id());
  if (it == windows_.end()) return;
  for (std::size_t i = 0; i < it->second.size(); ++i) {
    HWND window = it->second[i];
    if (!window) continue;
    const Node& node = screen.node(static_cast<int>(i));
    wchar_t current[256] = L"";
    GetWindowTextW(window, current, 256);
    std::wstring wanted = ToWide(node.caption);
    if (wanted != current) SetWindowTextW(window, wanted.c_str());
    InvalidateRect(window, nullptr, FALSE);
  }
}

const Win32PatHost::Slot* Win32PatHost::SlotOf(HWND window) const {
  auto it = slots_.find(window);
  return it == slots_.end() ? nullptr : &it->second;
}

const Screen* Win32PatHost::ScreenOf(ScreenId id) const {
  auto it = screens_.find(id);
  return it == screens_.end() ? nullptr : it->second;
}

// --- messages

LRESULT CALLBACK Win32PatHost::ControlProc(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
  KeepHostAtCreation(window, message, lparam);
  if (Win32PatHost* host = HostOf(window)) {
    return host->OnControlMessage(window, message, wparam, lparam);
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32PatHost::OnControlMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const Slot* slot = SlotOf(window);
  if (!slot || !standin_) return DefWindowProcW(window, message, wparam, lparam);
  const Slot where = *slot;  // the slot may go while the stand-in handles the message
  switch (message) {
    case WM_PAINT:
      if (const Screen* screen = ScreenOf(where.screen)) {
        Paint(window, *screen, where.node);
        return 0;
      }
      break;
    case WM_ERASEBKGND:
      return 1;
    case WM_CLOSE:
      standin_->OnUserClose(where.screen);
      return 0;
    case WM_SETFOCUS:
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_PASTE:
    case BM_CLICK:
      return standin_->OnMessage(where.screen, where.node, message, wparam, lparam);
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: {
      const Screen* screen = ScreenOf(where.screen);
      if (!screen) break;
      NodeKind kind = screen->node(where.node).kind;
      if (kind != NodeKind::kWindow && kind != NodeKind::kFrame && kind != NodeKind::kPicture) {
        SetFocus(window);
      }
      standin_->OnClick(where.screen, where.node, static_cast<short>(LOWORD(lparam)),
                        static_cast<short>(HIWORD(lparam)));
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK Win32PatHost::ButtonProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Subclassed only after its host was kept, so the host is always there.
  return HostOf(window)->OnButtonMessage(window, message, wparam, lparam);
}

LRESULT Win32PatHost::OnButtonMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const Slot* slot = SlotOf(window);
  if (slot && standin_ && (message == BM_CLICK || (message == WM_KEYDOWN && wparam == VK_RETURN))) {
    return standin_->OnMessage(slot->screen, slot->node, message, wparam, lparam);
  }
  return CallWindowProcW(button_proc_, window, message, wparam, lparam);
}

INT_PTR CALLBACK Win32PatHost::DialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    KeepHost(window, reinterpret_cast<void*>(lparam));
    return TRUE;
  }
  Win32PatHost* host = HostOf(window);
  return host && host->OnDialogMessage(window, message, wparam, lparam) ? TRUE : FALSE;
}

bool Win32PatHost::OnDialogMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!standin_) return false;
  if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) {
    // A person's click on the button.
    if (const Slot* slot = SlotOf(reinterpret_cast<HWND>(lparam))) {
      Slot where = *slot;
      standin_->OnMessage(where.screen, where.node, BM_CLICK, 0, 0);
      return true;
    }
  }
  if (message == WM_CLOSE) {
    if (const Slot* slot = SlotOf(window)) {
      standin_->OnUserClose(slot->screen);
      return true;
    }
  }
  return false;
}

LRESULT CALLBACK Win32PatHost::HostProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  KeepHostAtCreation(window, message, lparam);
  Win32PatHost* host = HostOf(window);
  if (host && message == WM_TIMER) {
    KillTimer(window, wparam);
    host->RunPending(wparam);
    return 0;
  }
  if (host && message == kRunPendingMessage) {
    host->RunPending(wparam);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void Win32PatHost::RunPending(UINT_PTR id) {
  auto it = pending_.find(id);
  if (it == pending_.end()) return;
  std::function<void()> action = std::move(it->second);
  pending_.erase(it);
  action();
}

// --- painting

void Win32PatHost::Paint(HWND window, const Screen& screen, int index) {
  PaintScope paint(window);
  HDC dc = paint.get();
  if (!dc) return;
  RECT client;
  GetClientRect(window, &client);
  const Node& node = screen.node(index);
  SelectedObject use_font(dc, font_.get());
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF ink = node.enabled ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT);
  Fill(dc, client, face);
  switch (node.kind) {
    case NodeKind::kFrame: {
      RECT edge = client;
      edge.top += 8;
      DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
      if (!node.caption.empty()) {
        std::wstring caption = ToWide(node.caption);
        SIZE size = {};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
        RECT label = {8, 0, 12 + size.cx, size.cy + 1};
        Fill(dc, label, face);
        Text(dc, node.caption, RECT{10, 0, 12 + size.cx, size.cy + 1}, DT_LEFT | DT_TOP, ink);
      }
      break;
    }
    case NodeKind::kPicture:
      DrawEdge(dc, &client, EDGE_SUNKEN, BF_RECT);
      break;
    case NodeKind::kMenu: {
      Fill(dc, client, RGB(0, 64, 96));
      DrawEdge(dc, &client, EDGE_SUNKEN, BF_RECT);
      SelectedObject use_bold(dc, bold_font_.get());
      for (int position = 0; position < static_cast<int>(node.items.size()); ++position) {
        RECT item = RectOf(MenuItemBox(node, position));
        bool focused = position == node.menu.focus();
        Fill(dc, item, focused ? RGB(255, 200, 0) : RGB(0, 96, 144));
        Text(dc,
             std::to_string(position + 1) + ". " + node.items[static_cast<std::size_t>(position)],
             RECT{item.left + 12, item.top, item.right, item.bottom},
             DT_LEFT | DT_VCENTER | DT_SINGLELINE, focused ? RGB(0, 0, 0) : RGB(255, 255, 255));
      }
      break;
    }
    case NodeKind::kButton: {
      RECT face_rect = client;
      DrawFrameControl(dc, &face_rect, DFC_BUTTON, DFCS_BUTTONPUSH);
      Text(dc, node.caption, client, DT_CENTER | DT_VCENTER | DT_SINGLELINE, ink);
      if (screen.focus() == index) {
        RECT focus = {client.left + 4, client.top + 4, client.right - 4, client.bottom - 4};
        DrawFocusRect(dc, &focus);
      }
      break;
    }
    case NodeKind::kTextBox: {
      Fill(dc, client, RGB(255, 255, 255));
      DrawEdge(dc, &client, EDGE_SUNKEN, BF_RECT);
      std::string shown = node.secret ? std::string(node.text.size(), '*') : node.text;
      Text(dc, shown, RECT{client.left + 5, client.top, client.right - 3, client.bottom},
           DT_LEFT | DT_VCENTER | DT_SINGLELINE, RGB(0, 0, 0));
      break;
    }
    case NodeKind::kCombo: {
      Fill(dc, client, RGB(255, 255, 255));
      DrawEdge(dc, &client, EDGE_SUNKEN, BF_RECT);
      RECT arrow = {client.right - 20, client.top + 2, client.right - 2, client.bottom - 2};
      DrawFrameControl(dc, &arrow, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
      int selected = node.list.selected();
      if (selected >= 0 && selected < static_cast<int>(node.items.size())) {
        Text(dc, node.items[static_cast<std::size_t>(selected)],
             RECT{client.left + 5, client.top, arrow.left - 2, client.bottom},
             DT_LEFT | DT_VCENTER | DT_SINGLELINE, RGB(0, 0, 0));
      }
      break;
    }
    case NodeKind::kOption: {
      int middle = (client.bottom - client.top) / 2;
      RECT circle = {0, middle - 7, 14, middle + 7};
      DrawFrameControl(dc, &circle, DFC_BUTTON,
                       DFCS_BUTTONRADIO | (node.checked ? DFCS_CHECKED : 0));
      Text(dc, node.caption, RECT{18, 0, client.right, client.bottom},
           DT_LEFT | DT_VCENTER | DT_SINGLELINE, ink);
      break;
    }
    case NodeKind::kGrid: {
      Fill(dc, client, RGB(255, 255, 255));
      GridGeometry geometry = GridGeometryOf(node);
      const GridState& grid = node.grid;
      bool headed = !node.row_headings.empty();
      for (int column = 0; column < grid.columns() && headed; ++column) {
        RECT cell = {geometry.heading_width + column * geometry.cell_width, 0,
                     geometry.heading_width + (column + 1) * geometry.cell_width,
                     geometry.heading_height};
        Fill(dc, cell, face);
        Outline(dc, cell, RGB(128, 128, 128), 1);
        if (column < static_cast<int>(node.column_headings.size())) {
          Text(dc, node.column_headings[static_cast<std::size_t>(column)], cell,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE, RGB(0, 0, 0));
        }
      }
      for (int row = 0; row < grid.rows(); ++row) {
        int top = geometry.heading_height + row * geometry.cell_height;
        if (headed) {
          RECT heading = {0, top, geometry.heading_width, top + geometry.cell_height};
          Fill(dc, heading, face);
          Outline(dc, heading, RGB(128, 128, 128), 1);
          if (row < static_cast<int>(node.row_headings.size())) {
            Text(dc, node.row_headings[static_cast<std::size_t>(row)], heading,
                 DT_CENTER | DT_VCENTER | DT_SINGLELINE, RGB(0, 0, 0));
          }
        }
        for (int column = 0; column < grid.columns(); ++column) {
          RECT cell = {geometry.heading_width + column * geometry.cell_width, top,
                       geometry.heading_width + (column + 1) * geometry.cell_width,
                       top + geometry.cell_height};
          bool marked = grid.Marked(row, column);
          if (marked) Fill(dc, cell, RGB(255, 230, 120));
          Outline(dc, cell, RGB(160, 160, 160), 1);
          std::string label;
          if (!headed) {
            label = std::to_string(row * grid.columns() + column + 1);  // horse numbers
          } else if (marked) {
            label = "●";
          }
          Text(dc, label, cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE, RGB(0, 0, 0));
          if (row == grid.cursor_row() && column == grid.cursor_column()) {
            Outline(dc, cell, RGB(0, 0, 200), 2);
          }
        }
      }
      break;
    }
    default:
      break;
  }
  // Windowless labels are drawn by their parent.
  for (int child : node.children) {
    const Node& label = screen.node(child);
    if (label.kind != NodeKind::kLabel || !label.class_name.empty()) continue;
    Text(dc, label.caption, RectOf(label.box), DT_LEFT | DT_TOP | DT_WORDBREAK,
         GetSysColor(COLOR_BTNTEXT));
  }
}

// --- time, clipboard, files

platform::LocalTime Win32PatHost::Now() { return clock_.Now(); }

void Win32PatHost::After(int delay_ms, std::function<void()> action) {
  UINT_PTR id = next_pending_++;
  pending_.emplace(id, std::move(action));
  bool queued = delay_ms <= 0
                    ? PostMessageW(host_window_, kRunPendingMessage, id, 0) != FALSE
                    : SetTimer(host_window_, id, static_cast<UINT>(delay_ms), nullptr) != 0;
  if (!queued) {
    // Without a queue the work would never run; run it now rather than lose it.
    last_error_ = LastErrorText(delay_ms <= 0 ? "PostMessageW" : "SetTimer");
    RunPending(id);
  }
}

std::optional<std::string> Win32PatHost::ClipboardText() { return clipboard_.GetText(); }

std::wstring Win32PatHost::WidePathOf(std::string_view name) const {
  std::wstring path = directory_;
  if (!path.empty() && path.back() != L'\\') path += L'\\';
  return path + ToWide(name);
}

bool Win32PatHost::WriteFile(std::string_view name, std::span<const std::uint8_t> bytes) {
  std::wstring path = WidePathOf(name);
  ScopedHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    last_error_ = LastErrorText("CreateFileW") + ": " + std::string(name);
    return false;
  }
  DWORD written = 0;
  if (!::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
      written != bytes.size()) {
    last_error_ = LastErrorText("WriteFile") + ": " + std::string(name);
    return false;
  }
  return true;
}

std::optional<std::string> Win32PatHost::ReadFile(std::string_view name) {
  std::wstring path = WidePathOf(name);
  ScopedHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  LARGE_INTEGER size = {};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > (1 << 24)) {
    last_error_ = LastErrorText("GetFileSizeEx") + ": " + std::string(name);
    return std::nullopt;
  }
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  if (!bytes.empty() &&
      !::ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) {
    last_error_ = LastErrorText("ReadFile") + ": " + std::string(name);
    return std::nullopt;
  }
  bytes.resize(read);
  return bytes;
}

std::optional<std::uintmax_t> Win32PatHost::FileSize(std::string_view name) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(WidePathOf(name).c_str(), GetFileExInfoStandard, &data)) {
    return std::nullopt;
  }
  return (static_cast<std::uintmax_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

std::filesystem::path Win32PatHost::PathOf(std::string_view name) {
  return std::filesystem::path(WidePathOf(name));
}

void Win32PatHost::Quit() { PostQuitMessage(0); }

}  // namespace velmora::standin::win32
