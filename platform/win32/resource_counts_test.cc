#include "platform/win32/resource_counts.h"

#include <gtest/gtest.h>

#include "platform/win32/scoped_win.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {
namespace {

// Two GDI objects, two USER objects and a kernel handle; all given back at the end.
class Objects {
 public:
  Objects()
      : brush_(CreateSolidBrush(RGB(1, 2, 3))),
        pen_(CreatePen(PS_SOLID, 1, RGB(4, 5, 6))),
        menu_(CreatePopupMenu()),
        window_(CreateWindowExW(0, L"STATIC", L"probe", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr)),
        event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~Objects() {
    DestroyWindow(window_);
    DestroyMenu(menu_);
  }
  bool made() const { return brush_ && pen_ && menu_ && window_ && event_; }

 private:
  ScopedBrush brush_;
  ScopedPen pen_;
  HMENU menu_;
  HWND window_;
  ScopedHandle event_;
};

// The counts must see an object made and its release, or a leak could not show in them.
TEST(ResourceCountsTest, SeesObjectsAndHandlesComeAndGo) {
  // A thread's first window brings the system's input window with it, and the first
  // objects their one-time handles; with a window kept and one round made before, the
  // counts show only ours.
  HWND kept = CreateWindowExW(0, L"STATIC", L"kept", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(kept, nullptr);
  { Objects warm_up; }
  ResourceCounts before = ReadResourceCounts();
  ResourceCounts during;
  {
    Objects objects;
    ASSERT_TRUE(objects.made());
    during = ReadResourceCounts();
  }
  ResourceCounts after = ReadResourceCounts();
  DestroyWindow(kept);
  EXPECT_EQ(during.gdi_objects, before.gdi_objects + 2);
  EXPECT_EQ(during.user_objects, before.user_objects + 2);
  EXPECT_EQ(during.kernel_handles, before.kernel_handles + 1);
  EXPECT_EQ(after.gdi_objects, before.gdi_objects);
  EXPECT_EQ(after.user_objects, before.user_objects);
  EXPECT_EQ(after.kernel_handles, before.kernel_handles);
  EXPECT_GT(after.heap_in_use, 0u);
  EXPECT_GT(after.working_set, 0u);
  EXPECT_GE(after.peak_working_set, after.working_set);
}

TEST(ResourceCountsTest, FormatsOneLine) {
  ResourceCounts counts;
  counts.gdi_objects = 41;
  counts.user_objects = 63;
  counts.kernel_handles = 57;
  counts.heap_in_use = 2 * 1024 * 1024 + 1023;
  counts.working_set = 30 * 1024 * 1024;
  counts.peak_working_set = 44 * 1024 * 1024 + 512;
  EXPECT_EQ(FormatResourceCounts(counts),
            "gdi=41 user=63 (counted) handles=57 heap_kib=2048 ws_kib=30720 peak_ws_kib=45056");
}

}  // namespace
}  // namespace velmora::platform::win32
