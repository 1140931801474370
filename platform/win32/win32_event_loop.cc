#include "platform/win32/win32_event_loop.h"

#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {

void Win32EventLoop::ProcessPendingMessages() {
  MSG message;
  while (!quit_code_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      quit_code_ = static_cast<int>(message.wParam);
      break;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32EventLoop::Sleep(int milliseconds) {
  ::Sleep(static_cast<DWORD>(milliseconds < 0 ? 0 : milliseconds));
}

int Win32EventLoop::Run() {
  MSG message;
  while (!quit_code_) {
    BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);  // WM_QUIT
    if (got == -1) return 1;  // only with a bad argument, which we never pass
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  int code = *quit_code_;
  quit_code_.reset();
  return code;
}

void Win32EventLoop::Quit(int exit_code) { PostQuitMessage(exit_code); }

}  // namespace velmora::platform::win32
