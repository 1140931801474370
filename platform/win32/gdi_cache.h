#pragma once
// Fonts and solid brushes made once and kept for the host's lifetime, so that painting
// and WM_CTLCOLOR* answers never create GDI objects.

#include <map>
#include <tuple>

#include "platform/win32/scoped_win.h"
#include "platform/win32/windows_api.h"
#include "ui/form_design.h"

namespace velmora::platform::win32 {

COLORREF ToColorRef(const ui::Color& color);

class GdiCache {
 public:
  GdiCache() = default;
  GdiCache(const GdiCache&) = delete;
  GdiCache& operator=(const GdiCache&) = delete;

  // The font asked for by face name and character height in pixels (negative height:
  // the height of the characters, not of the cell), in the Japanese character set so
  // that the Japanese faces are chosen and their names resolved. Falls back to the
  // GUI font when the system cannot make one.
  HFONT Font(const ui::FontSpec& font);
  HBRUSH Brush(COLORREF color);

 private:
  std::map<std::tuple<std::string, int, bool>, ScopedFont> fonts_;
  std::map<COLORREF, ScopedBrush> brushes_;
};

}  // namespace velmora::platform::win32
