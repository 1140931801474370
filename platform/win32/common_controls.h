#pragma once
// The common controls (tree view, progress bar, window subclassing), after <windows.h>.

#include "platform/win32/windows_api.h"

// clang-format off
#include <commctrl.h>
// clang-format on
