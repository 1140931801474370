#pragma once
// Clipboard on the real system. The clipboard is opened only for the moment of one
// operation; while another program holds it we retry for about a second, waiting in
// slices that the owner of the clipboard object chooses.

#include <functional>
#include <string>

#include "platform/clipboard.h"
#include "platform/desktop.h"

namespace velmora::platform::win32 {

// How long one wait between two tries to open the clipboard lasts.
inline constexpr int kClipboardWaitSliceMs = 10;

class Win32Clipboard : public Clipboard {
 public:
  // `wait_slice` waits about kClipboardWaitSliceMs between two tries to open the
  // clipboard. A program with a message loop passes one that first handles its pending
  // window messages, so that it stays live meanwhile; empty: a plain sleep, for a
  // program without a loop.
  explicit Win32Clipboard(std::function<void()> wait_slice = {});
  ~Win32Clipboard() override;
  Win32Clipboard(const Win32Clipboard&) = delete;
  Win32Clipboard& operator=(const Win32Clipboard&) = delete;

  // kPrivate text also carries the registered formats by which Windows' clipboard
  // history, cloud clipboard and clipboard managers recognise content to leave alone.
  bool SetText(std::string_view utf8, ClipboardContent content) override;
  bool Empty() override;
  std::optional<std::string> GetText() override;

  // Why the last operation failed (the function, the system's text, and who held the
  // clipboard), for diagnostics.
  const std::string& last_error() const { return last_error_; }

 private:
  std::function<void()> wait_slice_;
  // A message-only window of ours: clipboard data needs an owner window.
  WindowHandle owner_ = kNoWindow;
  std::string last_error_;
};

// The registered formats that mark private clipboard content.
inline constexpr const wchar_t* kPrivateClipboardFormats[] = {
    L"ExcludeClipboardContentFromMonitorProcessing",
    L"CanIncludeInClipboardHistory",
    L"CanUploadToCloudClipboard",
    L"Clipboard Viewer Ignore",
};

}  // namespace velmora::platform::win32
