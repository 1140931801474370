#pragma once
// The real system as a platform::Platform: owns one of each Win32 backend piece.

#include "platform/platform.h"
#include "platform/post_queue.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_environment.h"
#include "platform/win32/win32_event_loop.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_form_host.h"
#include "platform/win32/win32_message_boxes.h"
#include "platform/win32/win32_private_profile.h"
#include "platform/win32/win32_secret_store.h"
#include "platform/win32/win32_shell.h"

namespace velmora::platform::win32 {

class Win32Platform {
 public:
  // Message boxes are owned by `host`'s main window and captioned with its application
  // title when they have no caption of their own; without a host they have no owner.
  explicit Win32Platform(const Win32FormHost* host = nullptr);
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  Platform& platform() { return platform_; }

 private:
  Win32Environment environment_;
  Win32EventLoop loop_;
  Win32Desktop desktop_;
  Win32Clipboard clipboard_;  // after loop_: it waits through it
  Win32Shell shell_;
  Win32PrivateProfile profile_;
  Win32Clock clock_;       // after environment_: it reads and pins the demo clock there
  Win32FileSystem files_;  // after clock_: it tells file times by the demo clock
  Win32MessageBoxes message_boxes_;
  Win32SecretStore secrets_;
  PostQueue web_;  // WinHTTP on a worker thread; at exit it waits a few seconds at most
  Platform platform_;
};

}  // namespace velmora::platform::win32
