#include "standin/win32/win32_pat_host.h"

#include <algorithm>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_error.h"
#include "platform/window_messages.h"
#include "standin/pat_screens.h"
#include "standin/win32/pat_screen_painter.h"

namespace velmora::standin::win32 {
namespace {

using platform::win32::LastErrorText;
using platform::win32::PaintScope;
using platform::win32::ToWide;

constexpr UINT kRunPendingMessage = WM_APP + 1;
// How often a wait for a time of day reads the clock.
constexpr int kClockCheckMs = 1000;
constexpr wchar_t kHostClass[] = L"VelmoraPat98Host";

// The classes PAT's forms and controls have; all painted by ControlProc.
constexpr std::string_view kOwnClasses[] = {kFormClass,  kFrameClass,  kTextBoxClass, kButtonClass,
                                            kComboClass, kOptionClass, kPictureClass, kGridClass};

bool IsOwnClass(std::string_view name) {
  return std::find(std::begin(kOwnClasses), std::end(kOwnClasses), name) != std::end(kOwnClasses);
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

Win32PatHost::Win32PatHost(HINSTANCE instance, platform::Clock& clock)
    : instance_(instance), clock_(clock) {}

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
  if (!paint.get()) return;
  RECT client;
  GetClientRect(window, &client);
  PaintPatNode(paint.get(), client, screen, index, PatFonts{font_.get(), bold_font_.get()});
}

// --- delayed work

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

void Win32PatHost::AtClockTime(int seconds, std::function<void()> action) {
  const platform::LocalTime now = clock_.Now();
  if (now.hour * 3600 + now.minute * 60 + now.second >= seconds) {
    After(0, std::move(action));
    return;
  }
  // The demo clock runs faster than real time, and any clock may be set: it is read
  // again every second rather than waited for.
  After(kClockCheckMs,
        [this, seconds, action = std::move(action)] { AtClockTime(seconds, action); });
}

void Win32PatHost::Quit() { PostQuitMessage(0); }

}  // namespace velmora::standin::win32
