#pragma once
// How Pat98.exe draws a node of one of PAT's screens: plainly, in the system's colours,
// with Japanese text. The host owns the windows and the fonts; this draws one window's
// client area, and the windowless labels its node holds, into a device context.

#include "platform/win32/windows_api.h"
#include "standin/screen.h"

namespace velmora::standin::win32 {

// The faces the stand-in draws with: `normal` for captions and text, `bold` for the menu.
struct PatFonts {
  HFONT normal = nullptr;
  HFONT bold = nullptr;
};

// Draws node `index` of `screen` over the whole of `client` in `dc`.
void PaintPatNode(HDC dc, const RECT& client, const Screen& screen, int index,
                  const PatFonts& fonts);

}  // namespace velmora::standin::win32
