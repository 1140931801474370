#pragma once
// A diagnostic log of the process's resource counts: when VELMORA_RESOURCE_LOG names a
// file, a background thread appends one line of counts to it at the start, every
// VELMORA_RESOURCE_LOG_SECONDS seconds (10 unless set) and at the end. It touches no
// window of ours and reads only process-wide figures, so it runs beside the UI thread.

#include <memory>
#include <string>

#include "platform/win32/scoped_win.h"

namespace velmora::platform {
class Environment;
}

namespace velmora::platform::win32 {

class ResourceLog {
 public:
  // Null when the variable is not set.
  static std::unique_ptr<ResourceLog> FromEnvironment(Environment& environment);

  ResourceLog(std::wstring path, unsigned period_ms);
  ~ResourceLog();  // writes the "end" line and waits for the thread
  ResourceLog(const ResourceLog&) = delete;
  ResourceLog& operator=(const ResourceLog&) = delete;

 private:
  static DWORD WINAPI Run(void* self);
  void Append(const char* label) const;

  std::wstring path_;
  unsigned period_ms_;
  ScopedHandle stop_;
  ScopedHandle thread_;
};

}  // namespace velmora::platform::win32
