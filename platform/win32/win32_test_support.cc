#include "platform/win32/win32_test_support.h"

#include <chrono>

#include "platform/win32/wide_text.h"
#include "platform/win32/window_handle.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32::testing {
namespace {

constexpr UINT kQuitRecorder = WM_APP + 0x3FF;

bool Recorded(UINT message) {
  return message >= WM_USER || message == WM_SETFOCUS || message == WM_KEYDOWN ||
         message == WM_PASTE || message == BM_CLICK;
}

}  // namespace

RecordingWindow::RecordingWindow(const std::string& class_name, const std::string& caption,
                                 const std::vector<Child>& children) {
  thread_ = std::thread(&RecordingWindow::ThreadMain, this, class_name, caption, children);
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return ready_; });
}

RecordingWindow::~RecordingWindow() {
  Unhang();
  PostThreadMessageW(thread_id_, kQuitRecorder, 0, 0);
  thread_.join();
}

void RecordingWindow::ThreadMain(std::string class_name, std::string caption,
                                 std::vector<Child> children) {
  std::wstring wide_class = ToWide(class_name);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = wide_class.c_str();
  window_class.lpfnWndProc = [](HWND window, UINT message, WPARAM wparam,
                                LPARAM lparam) -> LRESULT {
    auto* self = reinterpret_cast<RecordingWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && Recorded(message)) {
      bool sent = (InSendMessageEx(nullptr) & ISMEX_SEND) != 0;
      {
        std::lock_guard lock(self->mutex_);
        self->received_.push_back(ReceivedMessage{message, wparam, lparam, sent});
      }
      self->changed_.notify_all();
      return static_cast<LRESULT>(wparam + lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
  };
  RegisterClassExW(&window_class);  // already registered by an earlier recorder is fine
  HWND window =
      CreateWindowExW(0, wide_class.c_str(), ToWide(caption).c_str(), WS_OVERLAPPEDWINDOW, 100, 100,
                      300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  std::vector<WindowHandle> created;
  for (const Child& child : children) {
    std::wstring child_class = child.class_name.empty() ? wide_class : ToWide(child.class_name);
    HWND hwnd = CreateWindowExW(0, child_class.c_str(), ToWide(child.caption).c_str(),
                                WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, window, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    created.push_back(FromHwnd(hwnd));
  }
  {
    std::lock_guard lock(mutex_);
    thread_id_ = GetCurrentThreadId();
    window_ = FromHwnd(window);
    children_ = created;
    ready_ = true;
  }
  changed_.notify_all();
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == kQuitRecorder) break;
    {
      std::unique_lock lock(mutex_);
      if (hung_) {
        blocked_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !hung_; });
        blocked_ = false;
      }
    }
    DispatchMessageW(&message);
  }
  DestroyWindow(window);
}

std::vector<ReceivedMessage> RecordingWindow::received() {
  std::lock_guard lock(mutex_);
  return received_;
}

bool RecordingWindow::WaitForMessages(std::size_t count, int timeout_ms) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                           [&] { return received_.size() >= count; });
}

void RecordingWindow::Hang() {
  std::unique_lock lock(mutex_);
  hung_ = true;
  // Wake the thread and wait until it blocks in the hang: in GetMessageW it would
  // still answer sent messages.
  PostThreadMessageW(thread_id_, WM_NULL, 0, 0);
  changed_.wait(lock, [this] { return blocked_; });
}

void RecordingWindow::Unhang() {
  {
    std::lock_guard lock(mutex_);
    hung_ = false;
  }
  changed_.notify_all();
}

bool PumpUntil(const std::function<bool()>& condition, int timeout_ms) {
  ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeout_ms);
  while (!condition()) {
    if (GetTickCount64() >= deadline) return condition();
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

TemporaryDirectory::TemporaryDirectory() {
  wchar_t base[MAX_PATH + 1];
  GetTempPathW(MAX_PATH + 1, base);
  static int counter = 0;
  path_ = std::filesystem::path(base) / (L"velmora-test-" + std::to_wstring(GetCurrentProcessId()) +
                                         L"-" + std::to_wstring(++counter));
  std::filesystem::create_directories(path_);
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryDirectory::Utf8(const std::string& name) const {
  std::string text = ToUtf8(path_.wstring());
  if (!name.empty()) text += "\\" + name;
  return text;
}

bool RunningUnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace velmora::platform::win32::testing
