#pragma once
// Helpers for the Win32 backend's tests: a window that records the messages it
// receives, on a thread of its own as another program's window would be; pumping
// messages until a condition holds; a temporary directory.

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop.h"

namespace velmora::platform::win32::testing {

struct ReceivedMessage {
  unsigned message = 0;
  std::uintptr_t wparam = 0;
  std::intptr_t lparam = 0;
  bool sent = false;  // false: posted
  friend bool operator==(const ReceivedMessage&, const ReceivedMessage&) = default;
};

// A top-level window of class `class_name` on its own thread, with children created
// in the order given. It records messages at or above WM_USER, WM_SETFOCUS, WM_KEYDOWN,
// WM_PASTE and BM_CLICK, and answers a recorded message with wparam + lparam.
class RecordingWindow {
 public:
  struct Child {
    std::string class_name;  // a system class ("Button", "Edit") or "" for our own
    std::string caption;
  };
  RecordingWindow(const std::string& class_name, const std::string& caption,
                  const std::vector<Child>& children = {});
  ~RecordingWindow();

  WindowHandle window() const { return window_; }
  const std::vector<WindowHandle>& children() const { return children_; }
  std::vector<ReceivedMessage> received();
  // Waits until `count` messages were recorded or `timeout_ms` passed.
  bool WaitForMessages(std::size_t count, int timeout_ms);
  // Makes the window's thread stop handling messages until Unhang; returns once it
  // has stopped.
  void Hang();
  void Unhang();

 private:
  void ThreadMain(std::string class_name, std::string caption, std::vector<Child> children);

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool ready_ = false;
  bool hung_ = false;
  bool blocked_ = false;
  unsigned long thread_id_ = 0;
  WindowHandle window_ = kNoWindow;
  std::vector<WindowHandle> children_;
  std::vector<ReceivedMessage> received_;
};

// Handles this thread's messages until `condition` holds or `timeout_ms` passed;
// returns the condition's last value.
bool PumpUntil(const std::function<bool()>& condition, int timeout_ms);

// A fresh directory under the system's temporary directory, removed with its content.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  const std::filesystem::path& path() const { return path_; }
  // The path as UTF-8 text, with `name` appended after a backslash when given.
  std::string Utf8(const std::string& name = "") const;

 private:
  std::filesystem::path path_;
};

// True when the program runs under Wine (for skipping where Wine differs from Windows).
bool RunningUnderWine();

}  // namespace velmora::platform::win32::testing
