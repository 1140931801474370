#pragma once
// The icons of the directory tree, drawn with GDI into one image list: index 2 is the
// root (the program's own directory), 4 a closed folder and 5 an open one (a selected
// subdirectory). The other indexes are blank.

#include "platform/win32/common_controls.h"

namespace velmora::platform::win32 {

inline constexpr int kRootIcon = 2;
inline constexpr int kFolderIcon = 4;
inline constexpr int kOpenFolderIcon = 5;

// A new image list of six 16 × 16 icons; the caller destroys it. nullptr when the
// system refuses (the tree then shows its texts alone).
HIMAGELIST CreateDirectoryIcons();

}  // namespace velmora::platform::win32
