#pragma once
// The thread's message loop.

#include <optional>

#include "platform/event_loop.h"

namespace velmora::platform::win32 {

class Win32EventLoop : public EventLoop {
 public:
  // Dispatches what is queued now. A quit request met on the way is kept (not
  // dispatched, not lost), so that Run ends with its code.
  void ProcessPendingMessages() override;
  void Sleep(int milliseconds) override;
  int Run() override;
  void Quit(int exit_code) override;

 private:
  std::optional<int> quit_code_;
};

}  // namespace velmora::platform::win32
