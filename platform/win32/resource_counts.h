#pragma once
// What Velmora.exe holds of the system right now: GDI and USER objects, kernel handles
// and memory. Read to prove that a whole day leaves these flat.

#include <cstdint>
#include <string>

namespace velmora::platform::win32 {

struct ResourceCounts {
  std::uint32_t gdi_objects = 0;
  std::uint32_t user_objects = 0;
  // True when the counts come from the system's own figures (GetGuiResources); false
  // when it does not keep them (Wine) and they were counted here instead: GDI objects
  // by their handles, USER objects as the process's windows plus its menus.
  bool counted_by_system = false;
  std::uint32_t kernel_handles = 0;
  // Bytes in use in the process's heaps: our allocations and the system DLLs'. A leak of
  // ours shows here long before it shows in the working set.
  std::uint64_t heap_in_use = 0;
  std::uint64_t working_set = 0;
  std::uint64_t peak_working_set = 0;
};

// Reads the counts of the calling process. Safe from any thread.
ResourceCounts ReadResourceCounts();

// One line of text: "gdi=… user=… (system|counted) handles=… heap_kib=… ws_kib=…
// peak_ws_kib=…".
std::string FormatResourceCounts(const ResourceCounts& counts);

}  // namespace velmora::platform::win32
