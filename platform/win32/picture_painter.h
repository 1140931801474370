#pragma once
// The pictures that image controls show (ui/pictures.h), drawn with GDI. Each picture
// is drawn in its own natural size and scaled to the area it is given.

#include <string_view>

#include "platform/win32/gdi_cache.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {

// The size a picture is drawn in; {0, 0} for an unknown or empty name. A picture
// control that does not stretch shows its picture in this size at its top left.
SIZE PictureSize(std::string_view picture);

// Draws `picture` into `area` of `dc`; false for an unknown or empty name (nothing is
// drawn). Pictures with a background of their own paint all of `area`; the title, the
// mark and the horses paint only their figure, so a transparent control shows what is
// behind them.
bool PaintPicture(HDC dc, std::string_view picture, const RECT& area, GdiCache& gdi);

}  // namespace velmora::platform::win32
