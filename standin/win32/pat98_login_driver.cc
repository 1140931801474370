// Drives Pat98.exe's log-in from outside, the way Velmora's log-in step does: finds the
// log-in window and its nested controls by class and caption, pastes the subscriber
// number and the PIN through the clipboard, and posts the click on "ＯＫ". Used by the
// Wine test of the stand-in (pat98_login_wine_test.sh).
//
//   pat98_login_driver check-login            the log-in window and its nested controls
//   pat98_login_driver login NUMBER PIN       paste both, click "ＯＫ"
//   pat98_login_driver expect-question        the meeting-data question and its buttons
//   pat98_login_driver expect-error           an "ｴﾗｰﾒｯｾｰｼﾞ" box with its "OK"
//   pat98_login_driver dismiss-error          focus and click the box's "OK"
//   pat98_login_driver close-login            close the log-in window (ends the stand-in)
//
// Waits up to 20 seconds for a window. Prints what it found; exit code 0 on success, 1
// with the reason on stderr.

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win32/windows_api.h"

namespace {

constexpr DWORD kTimeoutMs = 20'000;
constexpr wchar_t kLoginCaption[] = L"JRA PAT  for  Win 98/95";
constexpr wchar_t kQuestionCaption[] = L"JRA PAT for Win 98/95";
constexpr wchar_t kErrorCaption[] = L"ｴﾗｰﾒｯｾｰｼﾞ";

int Fail(const char* what) {
  std::fprintf(stderr, "FAIL: %s (error %lu)\n", what, GetLastError());
  return 1;
}

void Say(const char* text) {
  std::printf("%s\n", text);
  std::fflush(stdout);
}

// Polls for a top-level window (class may be null for any class).
HWND WaitTopLevel(const wchar_t* class_name, const wchar_t* caption) {
  ULONGLONG deadline = GetTickCount64() + kTimeoutMs;
  while (true) {
    HWND found = FindWindowExW(nullptr, nullptr, class_name, caption);
    if (found || GetTickCount64() >= deadline) return found;
    Sleep(50);
  }
}

HWND Child(HWND parent, const wchar_t* class_name, const wchar_t* caption = nullptr,
           HWND after = nullptr) {
  return parent ? FindWindowExW(parent, after, class_name, caption) : nullptr;
}

struct LoginControls {
  HWND window = nullptr, number = nullptr, pin = nullptr, ok = nullptr;
};

// The controls exactly as the log-in step finds them.
LoginControls FindLogin() {
  LoginControls login;
  login.window = WaitTopLevel(L"ThunderRT6FormDC", kLoginCaption);
  HWND f1 = Child(login.window, L"ThunderRT6Frame");
  HWND f3 = Child(Child(f1, L"ThunderRT6Frame"), L"ThunderRT6Frame");
  login.number = Child(f3, L"ThunderRT6TextBox");
  login.pin = login.number ? Child(f3, L"ThunderRT6TextBox", nullptr, login.number) : nullptr;
  login.ok = Child(f1, L"ThunderRT6CommandButton", L"ＯＫ");
  return login;
}

// The clipboard with text, owned by a window of ours for the moment of the call.
bool PutOnClipboard(HWND owner, const std::wstring& text) {
  for (int attempt = 0; attempt < 100 && !OpenClipboard(owner); ++attempt) Sleep(10);
  if (GetOpenClipboardWindow() != owner) return false;
  bool ok = EmptyClipboard() != FALSE;
  HGLOBAL memory = ok ? GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t)) : nullptr;
  if (memory) {
    void* target = GlobalLock(memory);
    if (target) {
      std::memcpy(target, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
      GlobalUnlock(memory);
      ok = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    } else {
      ok = false;
    }
    if (!ok) GlobalFree(memory);
  } else {
    ok = false;
  }
  CloseClipboard();
  return ok;
}

bool EmptyTheClipboard(HWND owner) {
  if (!OpenClipboard(owner)) return false;
  bool ok = EmptyClipboard() != FALSE;
  CloseClipboard();
  return ok;
}

int CheckLogin() {
  LoginControls login = FindLogin();
  if (!login.window) return Fail("no log-in window");
  if (!login.number || !login.pin) return Fail("no number and PIN boxes in F3");
  if (!login.ok) return Fail("no \"ＯＫ\" button in F1");
  Say("log-in window with F1, F3, the number box, the PIN box and \"ＯＫ\"");
  return 0;
}

int LogIn(const std::wstring& number, const std::wstring& pin) {
  LoginControls login = FindLogin();
  if (!login.number || !login.pin || !login.ok) return Fail("log-in controls missing");
  HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  if (!owner) return Fail("CreateWindowExW");
  if (!PutOnClipboard(owner, number)) return Fail("clipboard (number)");
  SendMessageW(login.number, WM_PASTE, 0, 0);
  if (!PutOnClipboard(owner, pin)) return Fail("clipboard (PIN)");
  SendMessageW(login.pin, WM_PASTE, 0, 0);
  if (!EmptyTheClipboard(owner)) return Fail("EmptyClipboard");
  if (!PostMessageW(login.ok, BM_CLICK, 0, 0)) return Fail("PostMessageW");
  DestroyWindow(owner);
  Say("pasted the number and the PIN, clicked \"ＯＫ\"");
  return 0;
}

int ExpectQuestion() {
  HWND question = WaitTopLevel(L"ThunderRT6FormDC", kQuestionCaption);
  if (!question) return Fail("no meeting-data question");
  HWND picture = Child(question, L"ThunderRT6PictureBoxDC");
  if (!Child(picture, L"ThunderRT6CommandButton", L"取得する") ||
      !Child(picture, L"ThunderRT6CommandButton", L"取得しない")) {
    return Fail("the question's picture box lacks its buttons");
  }
  if (FindWindowExW(nullptr, nullptr, nullptr, kErrorCaption)) {
    return Fail("an error box came as well");
  }
  Say("meeting-data question with \"取得する\" and \"取得しない\"");
  return 0;
}

HWND ErrorOk() {
  HWND box = WaitTopLevel(nullptr, kErrorCaption);
  return Child(box, L"Button", L"OK");
}

int ExpectError() {
  if (!ErrorOk()) return Fail("no \"ｴﾗｰﾒｯｾｰｼﾞ\" box with its \"OK\"");
  if (FindWindowExW(nullptr, nullptr, L"ThunderRT6FormDC", kQuestionCaption)) {
    return Fail("the question came although the log-in was refused");
  }
  Say("error box \"ｴﾗｰﾒｯｾｰｼﾞ\" with \"OK\"");
  return 0;
}

int DismissError() {
  HWND ok = ErrorOk();
  if (!ok) return Fail("no error box to dismiss");
  HWND box = GetParent(ok);
  PostMessageW(ok, WM_SETFOCUS, 0, 1);
  Sleep(100);
  PostMessageW(ok, BM_CLICK, 0, 0);
  ULONGLONG deadline = GetTickCount64() + kTimeoutMs;
  while (IsWindow(box) && GetTickCount64() < deadline) Sleep(50);
  if (IsWindow(box)) return Fail("the error box stayed");
  Say("error box dismissed");
  return 0;
}

int CloseLogin() {
  HWND login = FindWindowExW(nullptr, nullptr, L"ThunderRT6FormDC", kLoginCaption);
  if (!login) return Fail("no log-in window");
  PostMessageW(login, WM_CLOSE, 0, 0);
  Say("log-in window closed");
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: pat98_login_driver check-login|login N P|expect-question|"
                 "expect-error|dismiss-error|close-login\n");
    return 2;
  }
  std::wstring command = argv[1];
  if (command == L"check-login") return CheckLogin();
  if (command == L"login" && argc == 4) return LogIn(argv[2], argv[3]);
  if (command == L"expect-question") return ExpectQuestion();
  if (command == L"expect-error") return ExpectError();
  if (command == L"dismiss-error") return DismissError();
  if (command == L"close-login") return CloseLogin();
  std::fprintf(stderr, "unknown command\n");
  return 2;
}
