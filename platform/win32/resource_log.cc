#include "platform/win32/resource_log.h"

#include <cstdio>
#include <cstdlib>

#include "platform/environment.h"
#include "platform/win32/resource_counts.h"
#include "platform/win32/wide_text.h"

namespace velmora::platform::win32 {

std::unique_ptr<ResourceLog> ResourceLog::FromEnvironment(Environment& environment) {
  std::optional<std::string> path = environment.Get("VELMORA_RESOURCE_LOG");
  if (!path || path->empty()) return nullptr;
  unsigned seconds = 10;
  if (std::optional<std::string> text = environment.Get("VELMORA_RESOURCE_LOG_SECONDS")) {
    unsigned long asked = std::strtoul(text->c_str(), nullptr, 10);
    if (asked >= 1 && asked <= 3600) seconds = static_cast<unsigned>(asked);
  }
  return std::make_unique<ResourceLog>(ToWide(*path), seconds * 1000);
}

ResourceLog::ResourceLog(std::wstring path, unsigned period_ms)
    : path_(std::move(path)),
      period_ms_(period_ms),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  if (stop_) thread_.reset(CreateThread(nullptr, 0, &ResourceLog::Run, this, 0, nullptr));
}

ResourceLog::~ResourceLog() {
  if (!thread_) return;
  SetEvent(stop_.get());
  WaitForSingleObject(thread_.get(), INFINITE);
}

DWORD WINAPI ResourceLog::Run(void* self) {
  auto& log = *static_cast<ResourceLog*>(self);
  log.Append("start");
  while (WaitForSingleObject(log.stop_.get(), log.period_ms_) == WAIT_TIMEOUT) {
    log.Append("sample");
  }
  log.Append("end");
  return 0;
}

void ResourceLog::Append(const char* label) const {
  ResourceCounts counts = ReadResourceCounts();
  SYSTEMTIME now;
  GetLocalTime(&now);
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%02u:%02u:%02u.%03u", now.wHour, now.wMinute, now.wSecond,
                now.wMilliseconds);
  std::string line = std::string(stamp) + " " + label + " " + FormatResourceCounts(counts) + "\r\n";
  ScopedHandle file(CreateFileW(path_.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return;  // a diagnostic; the program goes on without it
  DWORD written = 0;
  WriteFile(file.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

}  // namespace velmora::platform::win32
