#include "platform/win32/picture_painter.h"

#include <algorithm>
#include <string>

#include "platform/win32/scoped_win.h"
#include "platform/win32/wide_text.h"
#include "ui/pictures.h"

namespace velmora::platform::win32 {
namespace {

// Drawing in a picture's natural coordinates.
class Canvas {
 public:
  Canvas(HDC dc, GdiCache& gdi) : dc_(dc), gdi_(gdi) {}

  void Box(int left, int top, int right, int bottom, COLORREF fill) {
    RECT rect{left, top, right, bottom};
    FillRect(dc_, &rect, gdi_.Brush(fill));
  }
  void Frame(int left, int top, int right, int bottom, COLORREF color, int width = 1) {
    ScopedPen pen(CreatePen(PS_SOLID, width, color));
    SelectedObject p(dc_, pen.get());
    SelectedObject b(dc_, GetStockObject(NULL_BRUSH));
    Rectangle(dc_, left, top, right, bottom);
  }
  void Disc(int cx, int cy, int radius, COLORREF fill, COLORREF edge) {
    ScopedPen pen(CreatePen(PS_SOLID, 1, edge));
    SelectedObject p(dc_, pen.get());
    SelectedObject b(dc_, gdi_.Brush(fill));
    Ellipse(dc_, cx - radius, cy - radius, cx + radius + 1, cy + radius + 1);
  }
  void Line(int x1, int y1, int x2, int y2, COLORREF color, int width) {
    ScopedPen pen(CreatePen(PS_SOLID, width, color));
    SelectedObject p(dc_, pen.get());
    MoveToEx(dc_, x1, y1, nullptr);
    LineTo(dc_, x2, y2);
  }
  void Shape(const POINT* points, int count, COLORREF fill, COLORREF edge) {
    ScopedPen pen(CreatePen(PS_SOLID, 1, edge));
    SelectedObject p(dc_, pen.get());
    SelectedObject b(dc_, gdi_.Brush(fill));
    Polygon(dc_, points, count);
  }
  void Text(int left, int top, int right, int bottom, std::string_view utf8, int height, bool bold,
            COLORREF color, UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE,
            const char* face = "ＭＳ ゴシック") {
    SelectedObject f(dc_, gdi_.Font(ui::FontSpec{face, height, bold}));
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, color);
    RECT rect{left, top, right, bottom};
    std::wstring text = ToWide(utf8);
    DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_NOPREFIX);
  }
  // Vertical bands from `top_color` to `bottom_color`.
  void Gradient(int left, int top, int right, int bottom, COLORREF top_color,
                COLORREF bottom_color) {
    int height = bottom - top;
    for (int y = 0; y < height; y += 2) {
      auto mix = [&](int a, int b) { return a + (b - a) * y / (height > 1 ? height - 1 : 1); };
      COLORREF color = RGB(mix(GetRValue(top_color), GetRValue(bottom_color)),
                           mix(GetGValue(top_color), GetGValue(bottom_color)),
                           mix(GetBValue(top_color), GetBValue(bottom_color)));
      Box(left, top + y, right, std::min(top + y + 2, bottom), color);
    }
  }
  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  GdiCache& gdi_;
};

// The running horses of the result board, pixel by pixel at their 30 × 17: a horse
// galloping leftwards with its rider, legs reaching out or gathered under the body.
// c coat, d mane, tail and hooves, s silks, w the rider's breeches.
// clang-format off
constexpr const char* kGallopOut[17] = {
    "..............ss..............",
    ".............ssss.............",
    "..............sss.............",
    "..dd..........ssss............",
    ".dccd........sswws............",
    "dccccd......ccwwccc...........",
    "cc.cccd...cccccccccccc.dd.....",
    "c...ccccccccccccccccccccddd...",
    ".....ccccccccccccccccccc..ddd.",
    ".....cccccccccccccccccccc...dd",
    "......cccccccccccccccccc......",
    ".....cc.cc.........cc.cc......",
    "....cc...cc.......cc...cc.....",
    "...cc.....cc.....cc.....cc....",
    "..cc.......cc...cc.......cc...",
    ".dd.........dd.dd.........dd..",
    "..............................",
};
constexpr const char* kGallopIn[17] = {
    "..............ss..............",
    ".............ssss.............",
    "..............sss.............",
    "...dd.........ssss............",
    "..dccd.......sswws............",
    ".dccccd.....ccwwccc...........",
    ".cc.cccd..cccccccccccc.dd.....",
    ".c...cccccccccccccccccccddd...",
    ".....ccccccccccccccccccc...dd.",
    ".....cccccccccccccccccccc...d.",
    "......cccccccccccccccccc......",
    ".......cc.cc......cc.cc.......",
    ".......cc..cc....cc..cc.......",
    "........cc..c....c..cc........",
    ".........cc.c....c.cc.........",
    ".........dd.dd..dd.dd.........",
    "..............................",
};
// clang-format on

// Draws one gallop frame with its top left at x, y, each pixel `scale` pixels square.
void GallopFrame(Canvas& canvas, int x0, int y0, int scale, bool reaching, COLORREF coat,
                 COLORREF dark, COLORREF silks) {
  const char* const* rows = reaching ? kGallopOut : kGallopIn;
  for (int y = 0; y < 17; ++y) {
    for (int x = 0; x < 30; ++x) {
      COLORREF color;
      switch (rows[y][x]) {
        case 'c':
          color = coat;
          break;
        case 'd':
          color = dark;
          break;
        case 's':
          color = silks;
          break;
        case 'w':
          color = RGB(255, 255, 255);
          break;
        default:
          continue;
      }
      canvas.Box(x0 + x * scale, y0 + y * scale, x0 + (x + 1) * scale, y0 + (y + 1) * scale, color);
    }
  }
}

void TitlePicture(Canvas& canvas) {  // 138 × 184
  canvas.Disc(69, 70, 56, RGB(0, 110, 40), RGB(255, 255, 255));
  canvas.Disc(69, 70, 50, RGB(0, 96, 32), RGB(120, 190, 120));
  canvas.Box(22, 100, 117, 103, RGB(255, 255, 255));  // the rail
  GallopFrame(canvas, 24, 46, 3, true, RGB(165, 85, 30), RGB(80, 40, 15), RGB(255, 200, 0));
  canvas.Text(1, 133, 139, 161, "Velmora", 26, true, RGB(255, 220, 0), DT_CENTER | DT_SINGLELINE,
              "ＭＳ Ｐゴシック");
  canvas.Text(0, 132, 138, 160, "Velmora", 26, true, RGB(0, 0, 128), DT_CENTER | DT_SINGLELINE,
              "ＭＳ Ｐゴシック");
  canvas.Text(0, 162, 138, 180, "競馬自動投票", 12, true, RGB(0, 0, 128));
}

void SplashPicture(Canvas& canvas) {  // 331 × 96
  canvas.Gradient(0, 0, 331, 64, RGB(40, 90, 200), RGB(170, 210, 255));
  canvas.Box(0, 64, 331, 96, RGB(40, 140, 40));
  canvas.Line(0, 66, 331, 66, RGB(255, 255, 255), 2);
  for (int x = 6; x < 331; x += 24) canvas.Line(x, 66, x, 76, RGB(255, 255, 255), 2);
  GallopFrame(canvas, 12, 36, 2, true, RGB(165, 85, 30), RGB(80, 40, 15), RGB(220, 30, 30));
  GallopFrame(canvas, 52, 44, 2, false, RGB(70, 45, 35), RGB(20, 15, 15), RGB(30, 90, 230));
  canvas.Text(122, 8, 331, 60, "Velmora", 40, true, RGB(0, 0, 64),
              DT_CENTER | DT_VCENTER | DT_SINGLELINE, "ＭＳ Ｐゴシック");
  canvas.Text(120, 6, 329, 58, "Velmora", 40, true, RGB(255, 255, 255),
              DT_CENTER | DT_VCENTER | DT_SINGLELINE, "ＭＳ Ｐゴシック");
}

// The blank face of a betting ticket, 256 × 151. Its printing frames the labels laid over
// it: the picture's origin is 1, 18 in the ticket panel, so a label at panel x, y sits at
// x - 1, y - 18 here.
void TicketPicture(Canvas& canvas) {
  const COLORREF paper = RGB(251, 249, 236);
  const COLORREF ink = RGB(0, 120, 80);
  const COLORREF tint = RGB(228, 240, 226);  // the fine pattern under the printing
  const COLORREF grey = RGB(120, 120, 120);
  const UINT left = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
  canvas.Box(0, 0, 256, 151, paper);
  for (int x = -151; x < 256; x += 6) canvas.Line(x, 151, x + 151, 0, tint, 1);
  canvas.Frame(0, 0, 256, 151, ink);
  canvas.Frame(2, 2, 254, 149, ink);
  // Heading: the ticket's name at the top right, a rule under the date.
  canvas.Box(150, 4, 252, 17, ink);
  canvas.Text(150, 4, 252, 17, "勝馬投票券", 11, true, paper);
  canvas.Line(3, 23, 253, 23, ink, 1);
  // A watermark horse in the free corner under the race number.
  GallopFrame(canvas, 14, 78, 2, true, RGB(214, 232, 212), RGB(214, 232, 212), RGB(214, 232, 212));
  // The race number's box (the label fills it in black) and the word レース.
  canvas.Frame(2, 41, 42, 71, ink);
  canvas.Text(44, 47, 92, 65, "レース", 13, true, ink, left);
  // The tall column of the bet type.
  canvas.Frame(92, 42, 117, 120, ink);
  canvas.Text(92, 28, 117, 41, "式別", 9, false, ink);
  // Headings over the numbers and the amount; a rule under the amount.
  canvas.Text(120, 60, 202, 72, "馬番・枠番", 9, false, ink);
  canvas.Text(190, 20, 253, 31, "金額", 9, false, ink, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  canvas.Line(186, 48, 254, 48, ink, 1);
  // The total line: 合計 and three stars in front of the count and the total, clear of
  // the longest count (a six-digit amount's, which begins at 106 here).
  canvas.Line(3, 124, 253, 124, ink, 1);
  canvas.Text(54, 128, 78, 143, "合計", 11, true, ink, left);
  canvas.Text(79, 130, 104, 142, "★★★", 8, false, ink, left);
  canvas.Line(186, 145, 254, 145, ink, 1);
  // Serial digits at the lower left.
  canvas.Text(5, 126, 64, 137, "0120 3456", 9, false, grey, left);
  canvas.Text(5, 137, 64, 148, "7890 1234", 9, false, grey, left);
}

void ResultBoardPicture(Canvas& canvas) {  // 291 × 286; labels sit 1, 18 off the panel
  const int dx = -1, dy = -18;  // panel coordinates of the labels → picture coordinates
  const COLORREF white = RGB(255, 255, 255);
  canvas.Gradient(0, 0, 291, 258, RGB(120, 170, 230), RGB(210, 230, 250));
  canvas.Box(0, 258, 291, 286, RGB(40, 130, 40));  // grass, where the horses run
  canvas.Line(0, 262, 291, 262, white, 2);         // running rail
  for (int x = 4; x < 291; x += 20) canvas.Line(x, 262, x, 272, white, 2);
  canvas.Box(24, 4, 268, 258, RGB(10, 10, 10));
  canvas.Frame(24, 4, 268, 258, RGB(180, 180, 180), 2);
  canvas.Text(95 + dx, 36 + dy, 111 + dx, 52 + dy, "R", 14, true, white);
  canvas.Disc(228, 22, 6, RGB(230, 0, 0), white);
  canvas.Disc(248, 22, 6, RGB(0, 80, 230), white);
  const char* places[] = {"I", "II", "III", "IV", "V"};
  const int chaku_tops[] = {61, 91, 121, 151, 181};
  for (int i = 0; i < 5; ++i) {
    int cy = chaku_tops[i] + 13 + dy;
    canvas.Disc(56 + dx, cy, 11, RGB(0, 60, 200), RGB(150, 190, 255));
    canvas.Text(44 + dx, cy - 10, 68 + dx, cy + 11, places[i], 12, true, white,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE, "Arial");
  }
  const int margin_tops[] = {84, 116, 144, 176};
  for (int top : margin_tops) {
    canvas.Box(122 + dx, top + 4 + dy, 130 + dx, top + 11 + dy, RGB(150, 150, 150));
  }
  // Captions beside the going and time labels.
  const UINT left = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
  canvas.Text(76 + dx, 224 + dy, 110 + dx, 239 + dy, "芝", 12, true, white, left);
  canvas.Text(116 + dx, 203 + dy, 179 + dx, 219 + dy, "タイム", 12, true, white);
  canvas.Text(76 + dx, 260 + dy, 130 + dx, 275 + dy, "ダート", 12, true, white, left);
}

void MarkPicture(Canvas& canvas) {  // 24 × 16: an arrow pointing at the bought horse
  const POINT arrow[] = {{23, 8}, {13, 0}, {13, 4}, {1, 4}, {1, 12}, {13, 12}, {13, 16}};
  canvas.Shape(arrow, 7, RGB(255, 0, 0), RGB(255, 255, 0));
}

void DirectoryPicture(Canvas& canvas) {  // 149 × 29: a folder and the program's name
  canvas.Box(0, 0, 149, 29, RGB(255, 255, 255));
  const POINT tab[] = {{4, 6}, {12, 6}, {15, 9}, {30, 9}, {30, 25}, {4, 25}};
  canvas.Shape(tab, 6, RGB(240, 200, 60), RGB(150, 110, 0));
  canvas.Box(4, 12, 31, 26, RGB(250, 220, 100));
  canvas.Text(36, 0, 149, 29, "Pat98 Folder", 12, true, RGB(0, 0, 128),
              DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

struct PictureKind {
  std::string_view name;
  SIZE natural;
};

const PictureKind* FindPicture(std::string_view picture) {
  namespace pictures = ui::pictures;
  static const PictureKind kinds[] = {
      {pictures::kTitle, {138, 184}},        {pictures::kSplash, {331, 96}},
      {pictures::kTicket, {256, 151}},       {pictures::kResultBoard, {291, 286}},
      {pictures::kPurchaseMark, {24, 16}},   {pictures::kDirectory, {149, 29}},
      {pictures::kHorseFrames[0], {30, 17}}, {pictures::kHorseFrames[1], {30, 17}},
      {pictures::kHorseFrames[2], {30, 17}}, {pictures::kHorseFrames[3], {30, 17}},
  };
  for (const PictureKind& kind : kinds) {
    if (kind.name == picture) return &kind;
  }
  return nullptr;
}

}  // namespace

SIZE PictureSize(std::string_view picture) {
  const PictureKind* kind = FindPicture(picture);
  return kind ? kind->natural : SIZE{0, 0};
}

bool PaintPicture(HDC dc, std::string_view picture, const RECT& area, GdiCache& gdi) {
  namespace pictures = ui::pictures;
  const PictureKind* kind = FindPicture(picture);
  if (!kind) return false;
  // Draw in the picture's own coordinates, scaled onto the area.
  int saved = SaveDC(dc);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, kind->natural.cx, kind->natural.cy, nullptr);
  SetViewportExtEx(dc, area.right - area.left, area.bottom - area.top, nullptr);
  OffsetViewportOrgEx(dc, area.left, area.top, nullptr);  // keeps the caller's offset
  Canvas canvas(dc, gdi);
  if (picture == pictures::kTitle) {
    TitlePicture(canvas);
  } else if (picture == pictures::kSplash) {
    SplashPicture(canvas);
  } else if (picture == pictures::kTicket) {
    TicketPicture(canvas);
  } else if (picture == pictures::kResultBoard) {
    ResultBoardPicture(canvas);
  } else if (picture == pictures::kPurchaseMark) {
    MarkPicture(canvas);
  } else if (picture == pictures::kDirectory) {
    DirectoryPicture(canvas);
  } else {
    // Frames 0 and 1: a chestnut in red silks in two phases; frames 2 and 3: a dark bay
    // in blue.
    int frame = picture.back() - '0';
    if (frame >= 2) {
      GallopFrame(canvas, 0, 0, 1, frame % 2 == 0, RGB(70, 45, 35), RGB(20, 15, 15),
                  RGB(30, 90, 230));
    } else {
      GallopFrame(canvas, 0, 0, 1, frame % 2 == 0, RGB(165, 85, 30), RGB(80, 40, 15),
                  RGB(220, 30, 30));
    }
  }
  RestoreDC(dc, saved);
  return true;
}

}  // namespace velmora::platform::win32
