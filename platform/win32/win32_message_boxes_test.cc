#include "platform/win32/win32_message_boxes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/win32/win32_desktop.h"
#include "platform/win32/window_handle.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {
namespace {

std::atomic<int> g_ticks = 0;
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++g_ticks; }

// A user on another thread: waits for the box, checks who owns it and what it says,
// lets a few timer ticks pass, then presses its OK button.
TEST(Win32MessageBoxesTest, IsModalOwnedByTheMainWindowAndKeepsTimersRunning) {
  HWND owner = CreateWindowExW(0, L"Static", L"主画面", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(owner);
  Win32MessageBoxes boxes([owner] { return FromHwnd(owner); }, [] { return "Velmora"; });
  g_ticks = 0;
  UINT_PTR timer = SetTimer(nullptr, 0, 10, CountTick);
  std::atomic<bool> owned = false, pressed = false;
  std::string text;
  std::thread user([&] {
    Win32Desktop desktop;
    ULONGLONG deadline = GetTickCount64() + 10000;
    WindowHandle box = kNoWindow;
    while (GetTickCount64() < deadline &&
           (box = desktop.FindTopLevel("", "Velmora")) == kNoWindow) {
      Sleep(10);
    }
    if (box == kNoWindow) return;
    owned = GetWindow(ToHwnd(box), GW_OWNER) == owner;
    for (WindowHandle child = kNoWindow;
         (child = desktop.FindChild(box, child, "Static", std::nullopt)) != kNoWindow;) {
      text += desktop.GetCaption(child);
    }
    int ticks_at_start = g_ticks;
    while (GetTickCount64() < deadline && g_ticks < ticks_at_start + 3) Sleep(10);
    WindowHandle ok = desktop.FindChild(box, kNoWindow, "Button", std::nullopt);
    pressed = desktop.Post(ok, 0x00F5 /* BM_CLICK */, 0, 0);
  });
  boxes.Show("ウインドウ間通信異常(エラーコードNo.0013)", "");  // no caption: the title
  user.join();
  KillTimer(nullptr, timer);
  DestroyWindow(owner);
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(owned);
  EXPECT_NE(text.find("ウインドウ間通信異常(エラーコードNo.0013)"), std::string::npos) << text;
  EXPECT_GE(g_ticks, 3);
}

}  // namespace
}  // namespace velmora::platform::win32
