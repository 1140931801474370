#pragma once
// The portable window handle and the system's HWND, one to the other.

#include "platform/desktop.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {

inline HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
inline WindowHandle FromHwnd(HWND window) { return reinterpret_cast<WindowHandle>(window); }

}  // namespace velmora::platform::win32
