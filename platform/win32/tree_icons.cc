#include "platform/win32/tree_icons.h"

#include "platform/win32/scoped_win.h"

namespace velmora::platform::win32 {
namespace {

constexpr int kSize = 16;
constexpr int kCount = 6;
constexpr COLORREF kKey = RGB(255, 0, 255);  // drawn as transparent

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
  RECT rect{left, top, right, bottom};
  SetBkColor(dc, color);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

void Outline(HDC dc, const POINT* points, int count, COLORREF fill, COLORREF edge) {
  ScopedPen pen(CreatePen(PS_SOLID, 1, edge));
  ScopedBrush brush(CreateSolidBrush(fill));
  SelectedObject use_pen(dc, pen.get());
  SelectedObject use_brush(dc, brush.get());
  Polygon(dc, points, count);
}

// A folder at x offset `x`: its tab and body; open, the front leans forward.
void Folder(HDC dc, int x, COLORREF body, COLORREF edge, bool open) {
  const POINT back[] = {{x + 1, 3}, {x + 6, 3}, {x + 7, 5}, {x + 14, 5}, {x + 14, 13}, {x + 1, 13}};
  Outline(dc, back, 6, body, edge);
  if (open) {
    const POINT front[] = {{x + 3, 7}, {x + 15, 7}, {x + 13, 13}, {x + 1, 13}};
    Outline(dc, front, 4, RGB(255, 240, 170), edge);
  } else {
    Fill(dc, x + 2, 7, x + 14, 8, RGB(255, 240, 170));
  }
}

}  // namespace

HIMAGELIST CreateDirectoryIcons() {
  HIMAGELIST list = ImageList_Create(kSize, kSize, ILC_COLOR24 | ILC_MASK, kCount, 0);
  if (!list) return nullptr;
  ScopedBitmap strip;
  {
    WindowDc screen(nullptr);
    ScopedMemoryDc dc(CreateCompatibleDC(screen.get()));
    strip.reset(CreateCompatibleBitmap(screen.get(), kSize * kCount, kSize));
    if (!dc || !strip) {
      ImageList_Destroy(list);
      return nullptr;
    }
    SelectedObject use_strip(dc.get(), strip.get());
    Fill(dc.get(), 0, 0, kSize * kCount, kSize, kKey);
    // The program's own directory: a blue folder.
    Folder(dc.get(), kSize * kRootIcon, RGB(90, 140, 230), RGB(0, 40, 128), false);
    Folder(dc.get(), kSize * kFolderIcon, RGB(240, 200, 60), RGB(150, 110, 0), false);
    Folder(dc.get(), kSize * kOpenFolderIcon, RGB(240, 200, 60), RGB(150, 110, 0), true);
  }
  // Only once it is out of the DC: a selected bitmap cannot be added to the list.
  const bool added = ImageList_AddMasked(list, strip.get(), kKey) != -1;
  if (!added) {
    ImageList_Destroy(list);
    return nullptr;
  }
  return list;
}

}  // namespace velmora::platform::win32
