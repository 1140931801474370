// A small command-line tool that looks at and drives Windows programs from outside,
// for the end-to-end tests under Wine: the tests' hands and eyes.
//
//   wintool wait [--class C] --caption T [--timeout S]     top-level window -> prints handle
//   wintool wait-gone HWND [--timeout S]
//   wintool find HWND --class C [--caption T] [--timeout S] descendant (depth first) -> handle
//   wintool text HWND                                      prints the caption
//   wintool wait-text HWND --text T [--timeout S]          until the caption equals T
//   wintool rect HWND                                      prints "left top right bottom"
//   wintool client HWND                                    prints "width height" of the client area
//   wintool style HWND                                     prints the window style (hex)
//   wintool click HWND                                     posts BM_CLICK
//   wintool close HWND                                     posts WM_CLOSE
//   wintool box [--caption T] [--timeout S]                message box: prints its text
//   wintool tree [HWND]                                    dumps windows (all top-level when none)
//   wintool get-text HWND                                  the control's own text (WM_GETTEXT),
//                                                          which an edit of another process keeps
//   wintool checked HWND                                   prints 1 or 0 (BM_GETCHECK)
//   wintool selected HWND                                  a list's selected position, -1 for none
//   wintool parent HWND                                    the parent window -> handle
//   wintool count HWND                                     the items of a list or a tree view
//   wintool item-height HWND                               a tree view's row height in pixels
//   wintool focus HWND                                     the window that has the keyboard
//                                                          focus in HWND's thread -> handle
//                                                          (0 for none)
//   wintool keys HWND KEY...                               brings HWND's window to the front and
//                                                          presses the keys as the keyboard would:
//                                                          TAB SHIFT+TAB RETURN ESCAPE SPACE F10 UP
//                                                          DOWN LEFT RIGHT HOME END BACK ALT, or
//                                                          text:T to type T
//   wintool mouse HWND X Y                                 clicks with the mouse at X,Y of HWND's
//                                                          client area
//   wintool answer HWND [--timeout S]                     sends WM_NULL and prints how many
//                                                          milliseconds the window took to
//                                                          answer; fails when it did not
//   wintool pick HWND N                                    opens list box HWND with the mouse and
//                                                          clicks its item N
//
// Handles print as decimal. Texts are UTF-8. Exit code 0 on success, 1 on time-out
// or failure (with the reason on stderr).

#include <windows.h>
// clang-format off
#include <commctrl.h>
// clang-format on

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string ToUtf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

void Print(const std::string& line) {
  std::string text = line + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

std::wstring Caption(HWND window) {
  wchar_t buffer[1024];
  int n = GetWindowTextW(window, buffer, 1024);
  return std::wstring(buffer, static_cast<size_t>(n > 0 ? n : 0));
}

std::wstring ClassOf(HWND window) {
  wchar_t buffer[256];
  int n = GetClassNameW(window, buffer, 256);
  return std::wstring(buffer, static_cast<size_t>(n > 0 ? n : 0));
}

struct Options {
  std::optional<std::wstring> class_name;
  std::optional<std::wstring> caption;
  std::optional<std::wstring> text;
  double timeout_s = 10;
  std::vector<std::wstring> positional;
};

Options Parse(int argc, wchar_t** argv, int first) {
  Options options;
  for (int i = first; i < argc; ++i) {
    std::wstring arg = argv[i];
    auto next = [&]() -> std::wstring { return i + 1 < argc ? argv[++i] : L""; };
    if (arg == L"--class") {
      options.class_name = next();
    } else if (arg == L"--caption") {
      options.caption = next();
    } else if (arg == L"--text") {
      options.text = next();
    } else if (arg == L"--timeout") {
      options.timeout_s = std::wcstod(next().c_str(), nullptr);
    } else {
      options.positional.push_back(arg);
    }
  }
  return options;
}

HWND HandleArg(const Options& options) {
  if (options.positional.empty()) return nullptr;
  return reinterpret_cast<HWND>(
      static_cast<uintptr_t>(std::wcstoull(options.positional[0].c_str(), nullptr, 10)));
}

template <typename Predicate>
bool Poll(double timeout_s, Predicate done) {
  DWORD deadline = GetTickCount() + static_cast<DWORD>(timeout_s * 1000);
  while (true) {
    if (done()) return true;
    if (static_cast<LONG>(GetTickCount() - deadline) >= 0) return false;
    Sleep(50);
  }
}

bool Matches(HWND window, const Options& options) {
  if (options.class_name && ClassOf(window) != *options.class_name) return false;
  if (options.caption && Caption(window) != *options.caption) return false;
  return true;
}

HWND FindDescendant(HWND parent, const Options& options) {
  for (HWND child = FindWindowExW(parent, nullptr, nullptr, nullptr); child;
       child = FindWindowExW(parent, child, nullptr, nullptr)) {
    if (Matches(child, options)) return child;
    if (HWND deeper = FindDescendant(child, options)) return deeper;
  }
  return nullptr;
}

void Dump(HWND window, int depth) {
  RECT r{};
  GetWindowRect(window, &r);
  char line[128];
  std::snprintf(line, sizeof line, " [%ld,%ld %ldx%ld]%s%s", r.left, r.top, r.right - r.left,
                r.bottom - r.top, IsWindowVisible(window) ? "" : " hidden",
                IsWindowEnabled(window) ? "" : " disabled");
  Print(std::string(static_cast<size_t>(depth) * 2, ' ') +
        std::to_string(reinterpret_cast<uintptr_t>(window)) + " " + ToUtf8(ClassOf(window)) +
        " \"" + ToUtf8(Caption(window)) + "\"" + line);
  for (HWND child = FindWindowExW(window, nullptr, nullptr, nullptr); child;
       child = FindWindowExW(window, child, nullptr, nullptr)) {
    Dump(child, depth + 1);
  }
}

// Input as the keyboard and the mouse give it, through the system's input queue.
void SendKey(WORD virtual_key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtual_key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &input, sizeof input);
}

void SendCharacter(wchar_t character) {
  INPUT inputs[2]{};
  for (int i = 0; i < 2; ++i) {
    inputs[i].type = INPUT_KEYBOARD;
    inputs[i].ki.wScan = character;
    inputs[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
  }
  SendInput(2, inputs, sizeof(INPUT));
}

void ClickAt(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  Sleep(50);
  INPUT inputs[2]{};
  inputs[0].type = inputs[1].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, inputs, sizeof(INPUT));
}

bool Foreground(HWND window) {
  HWND top = GetAncestor(window, GA_ROOT);
  return Poll(5, [&] {
    SetForegroundWindow(top);
    return GetForegroundWindow() == top;
  });
}

std::optional<WORD> KeyNamed(const std::wstring& name) {
  const struct {
    const wchar_t* name;
    WORD key;
  } keys[] = {{L"TAB", VK_TAB},     {L"RETURN", VK_RETURN}, {L"ESCAPE", VK_ESCAPE},
              {L"SPACE", VK_SPACE}, {L"F10", VK_F10},       {L"UP", VK_UP},
              {L"DOWN", VK_DOWN},   {L"LEFT", VK_LEFT},     {L"RIGHT", VK_RIGHT},
              {L"HOME", VK_HOME},   {L"END", VK_END},       {L"BACK", VK_BACK},
              {L"ALT", VK_MENU}};
  for (const auto& key : keys) {
    if (name == key.name) return key.key;
  }
  return std::nullopt;
}

int Fail(const char* what) {
  std::fprintf(stderr, "wintool: %s\n", what);
  return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return Fail("no command");
  std::wstring command = argv[1];
  Options options = Parse(argc, argv, 2);
  HWND found = nullptr;

  if (command == L"wait") {
    if (!Poll(options.timeout_s, [&] {
          found = FindWindowW(options.class_name ? options.class_name->c_str() : nullptr,
                              options.caption ? options.caption->c_str() : nullptr);
          return found != nullptr;
        })) {
      return Fail("window did not appear");
    }
    Print(std::to_string(reinterpret_cast<uintptr_t>(found)));
    return 0;
  }
  if (command == L"wait-gone") {
    HWND window = HandleArg(options);
    return Poll(options.timeout_s, [&] { return !IsWindow(window); }) ? 0 : Fail("window stayed");
  }
  if (command == L"find") {
    HWND parent = HandleArg(options);
    if (!Poll(options.timeout_s, [&] { return (found = FindDescendant(parent, options)); })) {
      return Fail("no such descendant");
    }
    Print(std::to_string(reinterpret_cast<uintptr_t>(found)));
    return 0;
  }
  if (command == L"text") {
    HWND window = HandleArg(options);
    if (!IsWindow(window)) return Fail("no such window");
    Print(ToUtf8(Caption(window)));
    return 0;
  }
  if (command == L"wait-text") {
    HWND window = HandleArg(options);
    std::wstring wanted = options.text.value_or(L"");
    if (!Poll(options.timeout_s, [&] { return Caption(window) == wanted; })) {
      Print(ToUtf8(Caption(window)));
      return Fail("caption did not become the expected text");
    }
    return 0;
  }
  if (command == L"rect" || command == L"client") {
    HWND window = HandleArg(options);
    RECT r{};
    if (command == L"rect" ? !GetWindowRect(window, &r) : !GetClientRect(window, &r)) {
      return Fail("no such window");
    }
    if (command == L"rect") {
      Print(std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) +
            " " + std::to_string(r.bottom));
    } else {
      Print(std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top));
    }
    return 0;
  }
  if (command == L"style") {
    HWND window = HandleArg(options);
    if (!IsWindow(window)) return Fail("no such window");
    char text[32];
    std::snprintf(text, sizeof text, "%08lx",
                  static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE)));
    Print(text);
    return 0;
  }
  if (command == L"click" || command == L"close") {
    HWND window = HandleArg(options);
    if (!PostMessageW(window, command == L"click" ? BM_CLICK : WM_CLOSE, 0, 0)) {
      return Fail("could not post");
    }
    return 0;
  }
  if (command == L"box") {
    // A standard message box: dialog class "#32770" whose static text holds the message.
    HWND text = nullptr;
    if (!Poll(options.timeout_s, [&] {
          HWND box = FindWindowW(L"#32770", options.caption ? options.caption->c_str() : nullptr);
          if (!box) return false;
          for (HWND child = FindWindowExW(box, nullptr, L"Static", nullptr); child;
               child = FindWindowExW(box, child, L"Static", nullptr)) {
            if (!Caption(child).empty()) text = child;
          }
          if (text) found = box;
          return text != nullptr;
        })) {
      return Fail("no message box");
    }
    Print(std::to_string(reinterpret_cast<uintptr_t>(found)) + " " + ToUtf8(Caption(text)));
    return 0;
  }
  if (command == L"get-text") {
    HWND window = HandleArg(options);
    wchar_t buffer[4096] = L"";
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer),
                             SMTO_ABORTIFHUNG, 5000, &copied)) {
      return Fail("no answer to WM_GETTEXT");
    }
    Print(ToUtf8(std::wstring(buffer, static_cast<size_t>(copied))));
    return 0;
  }
  if (command == L"checked" || command == L"selected") {
    HWND window = HandleArg(options);
    if (!IsWindow(window)) return Fail("no such window");
    LRESULT value = command == L"checked" ? SendMessageW(window, BM_GETCHECK, 0, 0)
                                          : SendMessageW(window, CB_GETCURSEL, 0, 0);
    Print(std::to_string(command == L"checked" ? (value == BST_CHECKED ? 1 : 0) : value));
    return 0;
  }
  if (command == L"parent" || command == L"count" || command == L"item-height") {
    HWND window = HandleArg(options);
    if (!IsWindow(window)) return Fail("no such window");
    LRESULT value = 0;
    if (command == L"parent") {
      value = reinterpret_cast<LRESULT>(GetParent(window));
    } else if (command == L"item-height") {
      value = SendMessageW(window, TVM_GETITEMHEIGHT, 0, 0);
    } else {
      value = ClassOf(window) == L"SysTreeView32" ? SendMessageW(window, TVM_GETCOUNT, 0, 0)
                                                  : SendMessageW(window, CB_GETCOUNT, 0, 0);
    }
    Print(std::to_string(value));
    return 0;
  }
  if (command == L"answer") {
    HWND window = HandleArg(options);
    if (!window) return Fail("no window");
    ULONGLONG start = GetTickCount64();
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL,
                             static_cast<UINT>(options.timeout_s * 1000), &result)) {
      return Fail("the window did not answer in time");
    }
    Print(std::to_string(GetTickCount64() - start));
    return 0;
  }
  if (command == L"focus") {
    HWND window = HandleArg(options);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) {
      return Fail("no thread information");
    }
    Print(std::to_string(reinterpret_cast<uintptr_t>(info.hwndFocus)));
    return 0;
  }
  if (command == L"keys") {
    HWND window = HandleArg(options);
    if (!IsWindow(window) || !Foreground(window)) {
      return Fail("cannot bring the window to the front");
    }
    for (size_t i = 1; i < options.positional.size(); ++i) {
      const std::wstring& key = options.positional[i];
      if (key.rfind(L"text:", 0) == 0) {
        for (wchar_t c : key.substr(5)) SendCharacter(c);
      } else if (key == L"SHIFT+TAB") {
        SendKey(VK_SHIFT, false);
        SendKey(VK_TAB, false);
        SendKey(VK_TAB, true);
        SendKey(VK_SHIFT, true);
      } else if (std::optional<WORD> code = KeyNamed(key)) {
        SendKey(*code, false);
        SendKey(*code, true);
      } else {
        return Fail("unknown key");
      }
      Sleep(150);  // the program takes each key in its own time, as a typist's would come
    }
    return 0;
  }
  if (command == L"mouse") {
    HWND window = HandleArg(options);
    if (options.positional.size() < 3 || !IsWindow(window)) return Fail("usage: mouse HWND X Y");
    if (!Foreground(window)) return Fail("cannot bring the window to the front");
    POINT point{static_cast<LONG>(std::wcstol(options.positional[1].c_str(), nullptr, 10)),
                static_cast<LONG>(std::wcstol(options.positional[2].c_str(), nullptr, 10))};
    ClientToScreen(window, &point);
    ClickAt(point);
    return 0;
  }
  if (command == L"pick") {
    HWND combo = HandleArg(options);
    if (options.positional.size() < 2 || !IsWindow(combo)) return Fail("usage: pick HWND N");
    const int wanted = static_cast<int>(std::wcstol(options.positional[1].c_str(), nullptr, 10));
    if (!Foreground(combo)) return Fail("cannot bring the window to the front");
    RECT rect{};
    GetClientRect(combo, &rect);
    POINT point{rect.right - 8, rect.bottom / 2};  // the drop-down arrow
    ClientToScreen(combo, &point);
    ClickAt(point);
    // The open list: the visible pop-up list of the combo box's thread.
    HWND list = nullptr;
    DWORD thread = GetWindowThreadProcessId(combo, nullptr);
    if (!Poll(5, [&] {
          if (!SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0)) return false;
          for (HWND top = FindWindowExW(nullptr, nullptr, L"ComboLBox", nullptr); top;
               top = FindWindowExW(nullptr, top, L"ComboLBox", nullptr)) {
            if (IsWindowVisible(top) && GetWindowThreadProcessId(top, nullptr) == thread) {
              list = top;
            }
          }
          return list != nullptr;
        })) {
      return Fail("the list did not open");
    }
    SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(wanted), 0);
    const int top_index = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    const int height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    POINT item{10, (wanted - top_index) * height + height / 2};
    ClientToScreen(list, &item);
    ClickAt(item);
    if (!Poll(5, [&] { return SendMessageW(combo, CB_GETCURSEL, 0, 0) == wanted; })) {
      return Fail("the item was not picked");
    }
    return 0;
  }
  if (command == L"tree") {
    HWND window = HandleArg(options);
    if (window) {
      Dump(window, 0);
    } else {
      for (HWND top = FindWindowExW(nullptr, nullptr, nullptr, nullptr); top;
           top = FindWindowExW(nullptr, top, nullptr, nullptr)) {
        if (IsWindowVisible(top)) Dump(top, 0);
      }
    }
    return 0;
  }
  return Fail("unknown command");
}
