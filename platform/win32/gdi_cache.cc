#include "platform/win32/gdi_cache.h"

#include "platform/win32/wide_text.h"

namespace velmora::platform::win32 {

COLORREF ToColorRef(const ui::Color& color) { return RGB(color.r, color.g, color.b); }

HFONT GdiCache::Font(const ui::FontSpec& font) {
  auto key = std::make_tuple(font.face, font.height_px, font.bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  std::wstring face = ToWide(font.face).substr(0, LF_FACESIZE - 1);
  HFONT made = CreateFontW(-font.height_px, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                           FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
  if (!made) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  fonts_.emplace(key, ScopedFont(made));
  return made;
}

HBRUSH GdiCache::Brush(COLORREF color) {
  auto it = brushes_.find(color);
  if (it != brushes_.end()) return it->second.get();
  HBRUSH made = CreateSolidBrush(color);
  if (!made) return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  brushes_.emplace(color, ScopedBrush(made));
  return made;
}

}  // namespace velmora::platform::win32
