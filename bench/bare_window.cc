// The floor for Velmora.exe's memory: a bare Win32 window of the main window's size,
// built and linked the way Velmora.exe is, doing nothing. bench/memory_footprint.sh
// sets Velmora's resident memory against this one's under the same Wine.

#include "platform/win32/windows_api.h"

namespace {

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = BareWindowProc;
  window_class.hInstance = instance;
  window_class.lpszClassName = L"BareWindow";
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  RegisterClassW(&window_class);
  CreateWindowW(L"BareWindow", L"Bare window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 688, 401,
                nullptr, nullptr, instance, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
