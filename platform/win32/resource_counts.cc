#include "platform/win32/resource_counts.h"

#include <cstdio>

#include "platform/win32/windows_api.h"
// clang-format off
#include <psapi.h>
// clang-format on

namespace velmora::platform::win32 {
namespace {

// Handle values below this are the whole table of a process under Wine, which accepts a
// handle's index alone (a zero upper word) for any live object.
constexpr std::uintptr_t kHandleIndexes = 0x10000;

std::uint32_t CountGdiObjectsByHandle() {
  std::uint32_t count = 0;
  for (std::uintptr_t index = 1; index < kHandleIndexes; ++index) {
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0) ++count;
  }
  return count;
}

BOOL CALLBACK CountChild(HWND, LPARAM count) {
  ++*reinterpret_cast<std::uint32_t*>(count);
  return TRUE;
}

struct WindowCount {
  DWORD process = 0;
  std::uint32_t count = 0;
};

BOOL CALLBACK CountTopLevel(HWND window, LPARAM state) {
  auto& windows = *reinterpret_cast<WindowCount*>(state);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != windows.process) return TRUE;
  ++windows.count;
  EnumChildWindows(window, CountChild, reinterpret_cast<LPARAM>(&windows.count));
  return TRUE;
}

std::uint32_t CountUserObjectsByHandle() {
  WindowCount windows{GetCurrentProcessId(), 0};
  EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&windows));
  // Menus are in the process's own table; a menu made and never destroyed shows here.
  // USER handles are even from 0x20 on: the odd value beside one names the same object.
  std::uint32_t menus = 0;
  for (std::uintptr_t index = 0x20; index < kHandleIndexes; index += 2) {
    if (IsMenu(reinterpret_cast<HMENU>(index))) ++menus;
  }
  return windows.count + menus;
}

// Kernel handles are multiples of four, each new one taking the lowest free value, so
// the table ends well before a long run of free values. Each look asks the server.
std::uint32_t CountKernelHandlesByValue() {
  constexpr std::uintptr_t kFreeRunAtTheEnd = 1024;
  std::uint32_t count = 0;
  std::uintptr_t free_run = 0;
  DWORD flags = 0;
  for (std::uintptr_t value = 4; value < kHandleIndexes && free_run < kFreeRunAtTheEnd;
       value += 4) {
    if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) {
      ++count;
      free_run = 0;
    } else {
      ++free_run;
    }
  }
  return count;
}

std::uint64_t HeapBytesInUse() {
  HANDLE heaps[64];
  DWORD count = GetProcessHeaps(64, heaps);
  std::uint64_t in_use = 0;
  for (DWORD i = 0; i < count && i < 64; ++i) {
    if (!HeapLock(heaps[i])) continue;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heaps[i], &entry)) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) in_use += entry.cbData;
    }
    HeapUnlock(heaps[i]);
  }
  return in_use;
}

}  // namespace

ResourceCounts ReadResourceCounts() {
  ResourceCounts counts;
  HANDLE self = GetCurrentProcess();
  SetLastError(ERROR_SUCCESS);
  counts.gdi_objects = GetGuiResources(self, GR_GDIOBJECTS);
  counts.user_objects = GetGuiResources(self, GR_USEROBJECTS);
  // A process with a window always holds some of both; zero means the figures are not kept.
  counts.counted_by_system = counts.gdi_objects != 0 && counts.user_objects != 0;
  if (!counts.counted_by_system) {
    counts.gdi_objects = CountGdiObjectsByHandle();
    counts.user_objects = CountUserObjectsByHandle();
  }
  DWORD handles = 0;
  if (GetProcessHandleCount(self, &handles) && handles != 0) {
    counts.kernel_handles = handles;
  } else {
    counts.kernel_handles = CountKernelHandlesByValue();  // Wine keeps no count
  }
  counts.heap_in_use = HeapBytesInUse();
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  if (K32GetProcessMemoryInfo(self, &memory, sizeof memory)) {
    counts.working_set = memory.WorkingSetSize;
    counts.peak_working_set = memory.PeakWorkingSetSize;
  }
  return counts;
}

std::string FormatResourceCounts(const ResourceCounts& counts) {
  char line[192];
  std::snprintf(line, sizeof line,
                "gdi=%u user=%u (%s) handles=%u heap_kib=%llu ws_kib=%llu peak_ws_kib=%llu",
                counts.gdi_objects, counts.user_objects,
                counts.counted_by_system ? "system" : "counted", counts.kernel_handles,
                static_cast<unsigned long long>(counts.heap_in_use / 1024),
                static_cast<unsigned long long>(counts.working_set / 1024),
                static_cast<unsigned long long>(counts.peak_working_set / 1024));
  return line;
}

}  // namespace velmora::platform::win32
