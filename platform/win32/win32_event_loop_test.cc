#include "platform/win32/win32_event_loop.h"

#include <gtest/gtest.h>

#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {
namespace {

int g_ticks = 0;  // the timer procedure runs on this thread
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++g_ticks; }

TEST(Win32EventLoopTest, AQuitMetWhileProcessingEndsTheNextRun) {
  Win32EventLoop loop;
  g_ticks = 0;
  UINT_PTR timer = SetTimer(nullptr, 0, 1, CountTick);
  ASSERT_NE(timer, 0u);
  ULONGLONG deadline = GetTickCount64() + 5000;
  while (g_ticks == 0 && GetTickCount64() < deadline) {
    loop.ProcessPendingMessages();
    loop.Sleep(10);
  }
  EXPECT_GT(g_ticks, 0);
  KillTimer(nullptr, timer);
  loop.Quit(7);
  loop.ProcessPendingMessages();  // meets the quit request and keeps it
  EXPECT_EQ(loop.Run(), 7);
  loop.Quit(3);
  EXPECT_EQ(loop.Run(), 3);
}

}  // namespace
}  // namespace velmora::platform::win32
