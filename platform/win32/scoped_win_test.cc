#include "platform/win32/scoped_win.h"

#include <gtest/gtest.h>

#include <utility>

namespace velmora::platform::win32 {
namespace {

bool Exists(HGDIOBJ object) { return GetObjectType(object) != 0; }

bool IsOpen(HANDLE handle) {
  DWORD flags = 0;
  return GetHandleInformation(handle, &flags) != FALSE;
}

TEST(ScopedWinTest, AnOwnerReleasesOnceAndAMoveHandsTheObjectOn) {
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  ASSERT_TRUE(pen);
  {
    ScopedPen outer;
    {
      ScopedPen inner(pen);
      outer = std::move(inner);
      EXPECT_FALSE(inner.valid());
    }
    EXPECT_TRUE(Exists(pen)) << "the moved-from owner deleted the pen";
    EXPECT_EQ(outer.get(), pen);
  }
  EXPECT_FALSE(Exists(pen)) << "the pen outlived its owner";

  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  ScopedBrush owner(brush);
  EXPECT_EQ(owner.release(), brush);
  owner.reset();
  EXPECT_TRUE(Exists(brush)) << "a released brush was deleted";
  DeleteObject(brush);
}

TEST(ScopedWinTest, KernelHandlesCloseAndFailedOpeningsOwnNothing) {
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ASSERT_TRUE(event);
  {
    ScopedHandle owner(event);
    EXPECT_TRUE(owner);
  }
  EXPECT_FALSE(IsOpen(event));

  ScopedHandle missing(CreateFileW(L"Z:\\no\\such\\velmora.file", GENERIC_READ, 0, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  EXPECT_FALSE(missing);
  ScopedFindHandle none(INVALID_HANDLE_VALUE);
  EXPECT_FALSE(none);
}

TEST(ScopedWinTest, ASelectionPutsThePreviousObjectBackSoTheOwnerCanDeleteIt) {
  ScopedMemoryDc dc(CreateCompatibleDC(nullptr));
  ASSERT_TRUE(dc);
  const HGDIOBJ stock = GetCurrentObject(dc.get(), OBJ_PEN);
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(200, 0, 0));
  {
    ScopedPen owner(pen);
    SelectedObject use(dc.get(), owner.get());
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_PEN), pen);
  }
  EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_PEN), stock);
  EXPECT_FALSE(Exists(pen)) << "the pen was still selected when its owner ended";
}

}  // namespace
}  // namespace velmora::platform::win32
