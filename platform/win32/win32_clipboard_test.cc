#include "platform/win32/win32_clipboard.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/win32/win32_platform.h"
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

// Holds the clipboard from another thread, as another program would, for `hold_ms` or
// until the holder is destroyed.
class ClipboardHolder {
 public:
  explicit ClipboardHolder(DWORD hold_ms = INFINITE)
      : opened_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
        release_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    thread_ = std::thread([this, hold_ms] {
      OpenClipboard(nullptr);
      SetEvent(opened_);
      WaitForSingleObject(release_, hold_ms);
      CloseClipboard();
    });
    WaitForSingleObject(opened_, INFINITE);
  }
  ~ClipboardHolder() {
    SetEvent(release_);
    thread_.join();
    CloseHandle(opened_);
    CloseHandle(release_);
  }
  ClipboardHolder(const ClipboardHolder&) = delete;
  ClipboardHolder& operator=(const ClipboardHolder&) = delete;

 private:
  HANDLE opened_;
  HANDLE release_;
  std::thread thread_;
};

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
  {
    ClipboardHolder other;
    ULONGLONG start = GetTickCount64();
    EXPECT_FALSE(clipboard.SetText("after", ClipboardContent::kOrdinary));
    EXPECT_GE(GetTickCount64() - start, 900u);
    EXPECT_NE(clipboard.last_error().find("OpenClipboard"), std::string::npos);
  }
  EXPECT_EQ(clipboard.GetText(), "before");
}

// A window of the waiting thread that notes when it handles a posted WM_APP.
class PostedMessageWitness {
 public:
  PostedMessageWitness() {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"VelmoraTestWitness";
    window_class.lpfnWndProc = [](HWND window, UINT message, WPARAM wparam,
                                  LPARAM lparam) -> LRESULT {
      if (message == WM_APP) {
        *reinterpret_cast<bool*>(GetWindowLongPtrW(window, GWLP_USERDATA)) = true;
        return 0;
      }
      return DefWindowProcW(window, message, wparam, lparam);
    };
    RegisterClassExW(&window_class);
    window_ = CreateWindowExW(0, L"VelmoraTestWitness", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&handled_));
  }
  ~PostedMessageWitness() { DestroyWindow(window_); }
  PostedMessageWitness(const PostedMessageWitness&) = delete;
  PostedMessageWitness& operator=(const PostedMessageWitness&) = delete;
  bool Post() { return window_ && PostMessageW(window_, WM_APP, 0, 0); }
  bool handled() const { return handled_; }

 private:
  HWND window_ = nullptr;
  bool handled_ = false;
};

// The program's clipboard waits as its other waits do: the clock, the stop button and
// the result board are served while another program holds the clipboard.
TEST(Win32ClipboardTest, TheProgramsClipboardHandlesItsMessagesWhileItWaits) {
  Win32Platform system;
  Clipboard& clipboard = system.platform().clipboard;
  PostedMessageWitness witness;
  {
    ClipboardHolder other(/*hold_ms=*/200);
    ASSERT_TRUE(witness.Post());
    EXPECT_TRUE(clipboard.SetText("12345678", ClipboardContent::kOrdinary));
    EXPECT_TRUE(witness.handled()) << "the posted message waited for the clipboard";
  }
  EXPECT_EQ(clipboard.GetText(), "12345678");

  // Given up on, the same: every wait handles what is pending.
  {
    ClipboardHolder other;
    PostedMessageWitness late;
    ASSERT_TRUE(late.Post());
    EXPECT_FALSE(clipboard.Empty());
    EXPECT_TRUE(late.handled());
  }
  ASSERT_TRUE(clipboard.Empty());
}

}  // namespace
}  // namespace velmora::platform::win32
