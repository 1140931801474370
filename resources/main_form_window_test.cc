// The two windows of the designs given real windows: the frame and the title-bar
// buttons the system gives them.

#include <gtest/gtest.h>

#include "platform/win32/win32_form_host.h"
#include "platform/win32/window_handle.h"
#include "platform/win32/windows_api.h"
#include "resources/main_form_design.h"
#include "resources/title_form_design.h"

namespace velmora::resources {
namespace {

using platform::win32::ToHwnd;

TEST(MainFormWindowTest, TheMainWindowKeepsItsSizeAndHasNoMaximiseBox) {
  platform::win32::Win32FormHost host;
  ui::Form form(MainFormDesign());
  host.Realize(form, false);
  HWND window = ToHwnd(host.Handle(form));
  ASSERT_TRUE(window);
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX) << std::hex << style;
  EXPECT_FALSE(style & WS_THICKFRAME) << std::hex << style;
  EXPECT_FALSE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 688);
  EXPECT_EQ(client.bottom, 401);
  host.Destroy(form);
}

TEST(MainFormWindowTest, TheSplashHasNoButtonsAtAll) {
  platform::win32::Win32FormHost host;
  ui::Form form(TitleFormDesign());
  host.Realize(form, false);
  HWND window = ToHwnd(host.Handle(form));
  ASSERT_TRUE(window);
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_FALSE(style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME))
      << std::hex << style;
  EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  host.Destroy(form);
}

}  // namespace
}  // namespace velmora::resources
