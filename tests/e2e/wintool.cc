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
//
// Handles print as decimal. Texts are UTF-8. Exit code 0 on success, 1 on time-out
// or failure (with the reason on stderr).

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string ToUtf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                              0, nullptr, nullptr);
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
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(std::wcstoull(options.positional[0].c_str(), nullptr, 10)));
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
    return Poll(options.timeout_s, [&] { return !IsWindow(window); }) ? 0
                                                                         : Fail("window stayed");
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
