#include "platform/win32/win32_clipboard.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {
namespace {

// The DWORD stored under a registered format, nullopt when the format is absent.
std::optional<DWORD> RegisteredDword(const wchar_t* name) {
  std::optional<DWORD> value;
  if (!OpenClipboard(nullptr)) return value;
  if (HANDLE data = GetClipboardData(RegisterClipboardFormatW(name))) {
    if (auto* bytes = static_cast<const DWORD*>(GlobalLock(data))) {
      value = GlobalSize(data) >= sizeof(DWORD) ? *bytes : 0xFFFFFFFF;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return value;
}

TEST(Win32ClipboardTest, TextRoundTripsAndEmptyClears) {
  Win32Clipboard clipboard;
  ASSERT_TRUE(clipboard.SetText("12345678 ﾊﾟｽ　全角", ClipboardContent::kOrdinary))
      << clipboard.last_error();
  EXPECT_EQ(clipboard.GetText(), "12345678 ﾊﾟｽ　全角");
  for (const wchar_t* name : kPrivateClipboardFormats) {
    EXPECT_EQ(RegisteredDword(name), std::nullopt);
  }
  ASSERT_TRUE(clipboard.Empty());
  EXPECT_EQ(clipboard.GetText(), std::nullopt);
}

TEST(Win32ClipboardTest, PrivateTextCarriesTheMarkersAndEmptyRemovesThem) {
  Win32Clipboard clipboard;
  ASSERT_TRUE(clipboard.SetText("8147", ClipboardContent::kPrivate)) << clipboard.last_error();
  EXPECT_EQ(clipboard.GetText(), "8147");
  for (const wchar_t* name : kPrivateClipboardFormats) {
    EXPECT_NE(RegisteredDword(name), std::nullopt);
  }
  EXPECT_EQ(RegisteredDword(L"CanIncludeInClipboardHistory"), 0u);
  EXPECT_EQ(RegisteredDword(L"CanUploadToCloudClipboard"), 0u);
  // An ordinary text afterwards must not inherit the markers.
  ASSERT_TRUE(clipboard.SetText("00000000", ClipboardContent::kOrdinary));
  EXPECT_EQ(RegisteredDword(L"ExcludeClipboardContentFromMonitorProcessing"), std::nullopt);
  ASSERT_TRUE(clipboard.Empty());
  EXPECT_EQ(clipboard.GetText(), std::nullopt);
}

TEST(Win32ClipboardTest, GivesUpAfterAboutASecondWhileAnotherWindowHoldsIt) {
  Win32Clipboard clipboard;
  ASSERT_TRUE(clipboard.SetText("before", ClipboardContent::kOrdinary));
  HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread other([&] {
    OpenClipboard(nullptr);
    SetEvent(opened);
    WaitForSingleObject(release, INFINITE);
    CloseClipboard();
  });
  WaitForSingleObject(opened, INFINITE);
  ULONGLONG start = GetTickCount64();
  EXPECT_FALSE(clipboard.SetText("after", ClipboardContent::kOrdinary));
  EXPECT_GE(GetTickCount64() - start, 900u);
  EXPECT_NE(clipboard.last_error().find("OpenClipboard"), std::string::npos);
  SetEvent(release);
  other.join();
  CloseHandle(opened);
  CloseHandle(release);
  EXPECT_EQ(clipboard.GetText(), "before");
}

}  // namespace
}  // namespace velmora::platform::win32
