#pragma once
// The program's only thread: processing pending window messages, and plain sleeps.

namespace velmora::platform {

class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // Handles every window message (timers, clicks, paints, ...) that is pending now,
  // then returns.
  virtual void ProcessPendingMessages() = 0;
  // Pauses the thread; no message is handled meanwhile.
  virtual void Sleep(int milliseconds) = 0;
  // Runs until QuitLoop is called; returns the exit code.
  virtual int Run() = 0;
  virtual void Quit(int exit_code) = 0;
};

}  // namespace velmora::platform
