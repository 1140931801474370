#include "platform/win32/win32_clipboard.h"

#include <cstring>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_error.h"
#include "platform/win32/window_handle.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {

namespace {

constexpr DWORD kRetryForMs = 1000;

// The clipboard, open for one operation; closed when the session ends.
class ClipboardSession {
 public:
  // Tries to open the clipboard for `owner` until about a second has passed, calling
  // `wait_slice` between the tries. The clipboard is not ours while it waits.
  ClipboardSession(HWND owner, const std::function<void()>& wait_slice, std::string& error) {
    ULONGLONG deadline = GetTickCount64() + kRetryForMs;
    while (!(open_ = OpenClipboard(owner) != FALSE)) {
      if (GetTickCount64() >= deadline) {
        error = LastErrorText("OpenClipboard");
        HWND holder = GetOpenClipboardWindow();
        if (holder) {
          wchar_t name[256] = L"";
          GetClassNameW(holder, name, 256);
          error += "; held by a window of class " + ToUtf8(name);
        }
        return;
      }
      wait_slice();
    }
  }
  ~ClipboardSession() {
    if (open_) CloseClipboard();
  }
  ClipboardSession(const ClipboardSession&) = delete;
  ClipboardSession& operator=(const ClipboardSession&) = delete;
  bool open() const { return open_; }

 private:
  bool open_ = false;
};

// Hands `size` bytes at `data` to the open clipboard as `format`.
bool PutData(UINT format, const void* data, std::size_t size, std::string& error) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!memory) {
    error = LastErrorText("GlobalAlloc");
    return false;
  }
  void* target = GlobalLock(memory);
  if (!target) {
    error = LastErrorText("GlobalLock");
    GlobalFree(memory);
    return false;
  }
  std::memcpy(target, data, size);
  GlobalUnlock(memory);
  if (!SetClipboardData(format, memory)) {
    error = LastErrorText("SetClipboardData");
    GlobalFree(memory);  // still ours when the clipboard did not take it
    return false;
  }
  return true;
}

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

Win32Clipboard::Win32Clipboard(std::function<void()> wait_slice)
    : wait_slice_(wait_slice ? std::move(wait_slice) : [] { Sleep(kClipboardWaitSliceMs); }) {
  static const wchar_t kClassName[] = L"VelmoraClipboardOwner";
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = OwnerProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kClassName;
  // A second clipboard object finds the class already registered, which is fine.
  if (!RegisterClassExW(&window_class) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    last_error_ = LastErrorText("RegisterClassExW");
    return;
  }
  HWND owner = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  owner_ = FromHwnd(owner);
  if (!owner) last_error_ = LastErrorText("CreateWindowExW");
}

Win32Clipboard::~Win32Clipboard() {
  if (owner_ != kNoWindow) DestroyWindow(ToHwnd(owner_));
}

bool Win32Clipboard::SetText(std::string_view utf8, ClipboardContent content) {
  ClipboardSession session(ToHwnd(owner_), wait_slice_, last_error_);
  if (!session.open()) return false;
  if (!EmptyClipboard()) {
    last_error_ = LastErrorText("EmptyClipboard");
    return false;
  }
  if (content == ClipboardContent::kPrivate) {
    const DWORD zero = 0;  // "may not be included / uploaded"; the others only need to exist
    for (const wchar_t* name : kPrivateClipboardFormats) {
      UINT format = RegisterClipboardFormatW(name);
      if (format == 0) {
        last_error_ = LastErrorText("RegisterClipboardFormatW");
        EmptyClipboard();
        return false;
      }
      if (!PutData(format, &zero, sizeof zero, last_error_)) {
        EmptyClipboard();  // never leave a secret without its markers
        return false;
      }
    }
  }
  std::wstring wide = ToWide(utf8);
  return PutData(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t), last_error_);
}

bool Win32Clipboard::Empty() {
  ClipboardSession session(ToHwnd(owner_), wait_slice_, last_error_);
  if (!session.open()) return false;
  if (!EmptyClipboard()) {
    last_error_ = LastErrorText("EmptyClipboard");
    return false;
  }
  return true;
}

std::optional<std::string> Win32Clipboard::GetText() {
  ClipboardSession session(ToHwnd(owner_), wait_slice_, last_error_);
  if (!session.open()) return std::nullopt;
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (!data) return std::nullopt;
  const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
  if (!text) {
    last_error_ = LastErrorText("GlobalLock");
    return std::nullopt;
  }
  // Bounded by the block's size: the text need not end in a zero.
  std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
  std::size_t length = 0;
  while (length < capacity && text[length] != L'\0') ++length;
  std::string result = ToUtf8(std::wstring_view(text, length));
  GlobalUnlock(data);
  return result;
}

}  // namespace velmora::platform::win32
