#include "platform/win32/form_window_painter.h"

#include <algorithm>

#include "platform/win32/picture_painter.h"
#include "platform/win32/scoped_win.h"
#include "platform/win32/wide_text.h"

namespace velmora::platform::win32 {
namespace {

using ui::ControlKind;

// Paints into a memory bitmap and copies it to the target at the end, so that
// animated pictures do not flicker.
class BufferedDc {
 public:
  BufferedDc(HDC target, const RECT& area)
      : target_(target),
        area_(area),
        dc_(CreateCompatibleDC(target)),
        bitmap_(CreateCompatibleBitmap(target, std::max(1L, area.right - area.left),
                                       std::max(1L, area.bottom - area.top))),
        use_bitmap_(dc_.get(), bitmap_.get()) {
    SetViewportOrgEx(dc_.get(), -area.left, -area.top, nullptr);
  }
  ~BufferedDc() {
    SetViewportOrgEx(dc_.get(), 0, 0, nullptr);
    BitBlt(target_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top,
           dc_.get(), 0, 0, SRCCOPY);
  }
  BufferedDc(const BufferedDc&) = delete;
  BufferedDc& operator=(const BufferedDc&) = delete;
  HDC get() const { return dc_.get(); }

 private:
  HDC target_;
  RECT area_;
  // In this order: the bitmap leaves the DC before either is deleted.
  ScopedMemoryDc dc_;
  ScopedBitmap bitmap_;
  SelectedObject use_bitmap_;
};

// A 1-pixel 3-D frame: `light` along the top and left, `dark` along the bottom and right.
void Frame3d(HDC dc, RECT& rect, COLORREF light, COLORREF dark) {
  auto line = [&](int left, int top, int right, int bottom, COLORREF color) {
    SetBkColor(dc, color);
    RECT r{left, top, right, bottom};
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
  };
  line(rect.left, rect.top, rect.right - 1, rect.top + 1, light);
  line(rect.left, rect.top, rect.left + 1, rect.bottom - 1, light);
  line(rect.right - 1, rect.top, rect.right, rect.bottom, dark);
  line(rect.left, rect.bottom - 1, rect.right, rect.bottom, dark);
  InflateRect(&rect, -1, -1);
}

void Bevel(HDC dc, RECT& rect, ui::BevelStyle style) {
  if (style == ui::BevelStyle::kNone) return;
  COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  if (style == ui::BevelStyle::kRaised) {
    Frame3d(dc, rect, highlight, shadow);
  } else {
    Frame3d(dc, rect, shadow, highlight);
  }
}

}  // namespace

UINT AlignFormat(ui::TextAlign align) {
  switch (align) {
    case ui::TextAlign::kCenter:
      return DT_CENTER;
    case ui::TextAlign::kRight:
      return DT_RIGHT;
    case ui::TextAlign::kLeft:
      break;
  }
  return DT_LEFT;
}

FormPainter::FormPainter(const ui::Form& form, const ControlPeers& peers, GdiCache& gdi)
    : form_(form), peers_(peers), gdi_(gdi) {}

COLORREF FormPainter::Background(const ControlPeer* peer) const {
  if (!peer) return ToColorRef(form_.design().background);
  const ui::ControlDesign& design = peer->control->design();
  if (design.background) return ToColorRef(*design.background);
  switch (peer->control->kind()) {
    case ControlKind::kPanel:
      return GetSysColor(COLOR_BTNFACE);  // a panel has its own face colour
    case ControlKind::kEdit:
    case ControlKind::kComboBox:
    case ControlKind::kTreeView:
      return GetSysColor(COLOR_WINDOW);
    default:
      return Background(peer->parent);
  }
}

COLORREF FormPainter::TextColor(const ControlPeer& peer) const {
  if (!peer.control->enabled()) return GetSysColor(COLOR_GRAYTEXT);
  const auto& color = peer.control->state().text_color;
  return color ? ToColorRef(*color) : GetSysColor(COLOR_WINDOWTEXT);
}

void FormPainter::Paint(HWND window, const ControlPeer* peer) {
  PaintScope paint(window);
  if (!paint.get()) return;
  RECT client;
  GetClientRect(window, &client);
  BufferedDc buffer(paint.get(), client);
  if (peer && peer->control->kind() == ControlKind::kImage) {
    PaintImage(buffer.get(), *peer, true);
  } else {
    PaintContainer(buffer.get(), client, peer);
  }
}

void FormPainter::PaintContainer(HDC dc, const RECT& client, const ControlPeer* peer) {
  RECT rect = client;
  FillRect(dc, &rect, gdi_.Brush(Background(peer)));
  if (peer && peer->control->kind() == ControlKind::kPanel) {
    const ui::ControlDesign& design = peer->control->design();
    Bevel(dc, rect, design.bevel_outer);
    Bevel(dc, rect, design.bevel_inner);
    std::wstring caption = ToWide(peer->control->caption());
    if (!caption.empty()) {
      SelectedObject use_font(dc, gdi_.Font(peer->control->font()));
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, TextColor(*peer));
      DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &rect,
                AlignFormat(design.align) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
  }
  if (peer && peer->control->kind() == ControlKind::kGroupBox) PaintGroupFrame(dc, client, *peer);
  PaintBevels(dc, peer);
}

void FormPainter::PaintGroupFrame(HDC dc, const RECT& client, const ControlPeer& peer) {
  SelectedObject use_font(dc, gdi_.Font(peer.control->font()));
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  RECT frame = client;
  frame.top += metrics.tmHeight / 2;
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  std::wstring caption = ToWide(peer.control->caption());
  if (!caption.empty()) {
    RECT text{8, 0, client.right - 8, metrics.tmHeight};
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    InflateRect(&text, 2, 0);
    FillRect(dc, &text, gdi_.Brush(Background(&peer)));
    InflateRect(&text, -2, 0);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColor(peer));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_SINGLELINE | DT_NOPREFIX);
  }
}

void FormPainter::PaintBevels(HDC dc, const ControlPeer* parent) {
  for (const auto& child : peers_.all()) {
    if (child->parent != parent || child->control->kind() != ControlKind::kBevel ||
        !child->control->visible()) {
      continue;
    }
    RECT rect = BoundsOf(*child);
    Bevel(dc, rect,
          child->control->design().bevel_outer == ui::BevelStyle::kNone
              ? ui::BevelStyle::kLowered
              : child->control->design().bevel_outer);
  }
}

void FormPainter::PaintBackdrop(HDC dc, const ControlPeer& peer) {
  RECT own = BoundsOf(peer);
  RECT area{0, 0, own.right - own.left, own.bottom - own.top};
  FillRect(dc, &area, gdi_.Brush(Background(peer.parent)));
  for (const auto& sibling : peers_.all()) {
    if (sibling.get() == &peer) break;  // only what lies under it
    if (sibling->parent != peer.parent || !sibling->control->visible()) continue;
    ControlKind kind = sibling->control->kind();
    if (kind != ControlKind::kImage && kind != ControlKind::kBevel && kind != ControlKind::kLabel) {
      continue;
    }
    RECT other = BoundsOf(*sibling);
    RECT overlap;
    if (!IntersectRect(&overlap, &own, &other)) continue;
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    SetViewportOrgEx(dc, origin.x + other.left - own.left, origin.y + other.top - own.top, nullptr);
    if (kind == ControlKind::kImage) {
      PaintImage(dc, *sibling, false);
    } else if (kind == ControlKind::kLabel) {
      // A label under this one (the ticket's number boxes under the numbers) shows too.
      RECT rect{0, 0, other.right - other.left, other.bottom - other.top};
      if (!sibling->control->design().transparent) {
        FillRect(dc, &rect, gdi_.Brush(Background(sibling.get())));
      }
      DrawLabelText(dc, *sibling, rect);
    } else {
      RECT rect{0, 0, other.right - other.left, other.bottom - other.top};
      Bevel(dc, rect, ui::BevelStyle::kLowered);
    }
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  }
}

void FormPainter::PaintImage(HDC dc, const ControlPeer& peer, bool with_backdrop) {
  const ui::Control& control = *peer.control;
  RECT area{0, 0, control.width(), control.height()};
  if (with_backdrop) {
    if (control.design().transparent) {
      PaintBackdrop(dc, peer);
    } else {
      FillRect(dc, &area, gdi_.Brush(Background(&peer)));
    }
  }
  // A picture keeps its own size (and stays sharp) unless the control stretches it.
  RECT picture_area = area;
  if (!control.design().stretch) {
    SIZE natural = PictureSize(control.picture());
    picture_area.right = natural.cx;
    picture_area.bottom = natural.cy;
  }
  POINT origin;
  GetViewportOrgEx(dc, &origin);
  PaintPicture(dc, control.picture(), picture_area, gdi_);
  SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

void FormPainter::DrawLabel(const DRAWITEMSTRUCT& item) {
  const ControlPeer* peer = peers_.Of(item.hwndItem);
  if (!peer) return;
  const ui::Control& control = *peer->control;
  RECT client = item.rcItem;
  BufferedDc buffer(item.hDC, client);
  HDC dc = buffer.get();
  if (control.design().transparent) {
    // The backdrop is laid out in the control's own coordinates; the client area may
    // sit inside a border.
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    RECT window_rect;
    GetWindowRect(item.hwndItem, &window_rect);
    POINT client_origin{0, 0};
    ClientToScreen(item.hwndItem, &client_origin);
    SetViewportOrgEx(dc, origin.x - (client_origin.x - window_rect.left),
                     origin.y - (client_origin.y - window_rect.top), nullptr);
    PaintBackdrop(dc, *peer);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  } else {
    FillRect(dc, &client, gdi_.Brush(Background(peer)));
  }
  DrawLabelText(dc, *peer, client);
}

void FormPainter::DrawLabelText(HDC dc, const ControlPeer& peer, RECT area) {
  const ui::Control& control = *peer.control;
  std::wstring caption = ToWide(control.caption());
  SelectedObject use_font(dc, gdi_.Font(control.font()));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, TextColor(peer));
  UINT format = AlignFormat(control.design().align) | DT_NOPREFIX | DT_EXPANDTABS;
  format |= control.design().word_wrap ? DT_WORDBREAK : DT_SINGLELINE;
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area, format);
}

LRESULT FormPainter::ControlColor(HDC dc, HWND control) {
  const ControlPeer* peer = peers_.Of(control);
  if (!peer) {
    // The edit inside an editable combo box answers for its combo box.
    peer = peers_.Of(GetParent(control));
    if (!peer) return 0;
  }
  const ui::ControlDesign& design = peer->control->design();
  ControlKind kind = peer->control->kind();
  bool text_field = kind == ControlKind::kEdit || kind == ControlKind::kComboBox;
  if (text_field && !design.background && !peer->control->state().text_color) return 0;
  COLORREF background = Background(peer);
  if (kind == ControlKind::kEdit && design.read_only && !design.background) {
    background = GetSysColor(COLOR_WINDOW);  // read-only text stays on white
  }
  if (peer->control->enabled() && peer->control->state().text_color) {
    SetTextColor(dc, ToColorRef(*peer->control->state().text_color));
  }
  SetBkColor(dc, background);
  return reinterpret_cast<LRESULT>(gdi_.Brush(background));
}

}  // namespace velmora::platform::win32
