#include "tests/e2e/text_fit_check.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "platform/win32/form_window_painter.h"
#include "platform/win32/scoped_win.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_handle.h"
#include "tests/e2e/longest_texts.h"

namespace velmora::e2e {
namespace {

using platform::win32::AlignFormat;
using platform::win32::ToHwnd;
using platform::win32::ToWide;

SIZE Extent(HDC dc, std::wstring_view text) {
  SIZE size{0, 0};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  return size;
}

// How far below the top of a line the ink of `text` reaches. A line is as tall as the
// font's cell, whose ascent and descent the system rounds up one by one: the replacement
// fonts' cells are a pixel or two taller than the character height the designs ask for,
// with no ink in them. What would be cut off at the bottom is ink, so ink is measured.
int InkBottom(HDC dc, std::wstring_view text) {
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  int bottom = 0;
  for (wchar_t c : text) {
    if (c == L' ' || c == L'\x3000') continue;
    GLYPHMETRICS glyph;
    if (GetGlyphOutlineW(dc, c, GGO_METRICS, &glyph, 0, nullptr, &identity) == GDI_ERROR) {
      return metrics.tmHeight;  // unknown ink: the whole cell
    }
    const int ink = static_cast<int>(metrics.tmAscent - glyph.gmptGlyphOrigin.y) +
                    static_cast<int>(glyph.gmBlackBoxY);
    bottom = std::max(bottom, ink);
  }
  return bottom;
}

// The width a single-line text needs to show whole, from its extent (`whole`) and the
// extents without its leading and without its trailing ASCII blanks: the blanks that a
// right-justified text begins with (or a left-justified one ends with) may fall outside
// the label without a loss, and a centred text overflows both sides alike.
int WidthNeeded(int whole, int without_leading_blanks, int without_trailing_blanks,
                ui::TextAlign align) {
  switch (align) {
    case ui::TextAlign::kRight:
      return without_leading_blanks;
    case ui::TextAlign::kLeft:
      return without_trailing_blanks;
    case ui::TextAlign::kCenter:
      break;
  }
  const int leading = whole - without_leading_blanks;
  const int trailing = whole - without_trailing_blanks;
  return whole - 2 * std::min(leading, trailing);
}

bool PanelsAboveShown(const ui::Form& form, const ui::Control& control) {
  for (std::string parent = control.parent(); !parent.empty(); parent = form[parent].parent()) {
    if (!form[parent].visible()) return false;
  }
  return form.visible();
}

int Bevels(const ui::ControlDesign& design) {
  return (design.bevel_outer != ui::BevelStyle::kNone) +
         (design.bevel_inner != ui::BevelStyle::kNone);
}

}  // namespace

void TextFitCheck::Check(const ui::Form& form, std::string_view view) {
  for (const auto& control : form.controls()) {
    switch (control->kind()) {
      case ui::ControlKind::kLabel:
      case ui::ControlKind::kStaticText:
      case ui::ControlKind::kPanel:
      case ui::ControlKind::kGroupBox:
        break;
      default:
        continue;
    }
    if (!PanelsAboveShown(form, *control)) continue;
    Measure(form, *control, control->visible(), view);
  }
}

void TextFitCheck::Measure(const ui::Form& form, const ui::Control& control, bool shown,
                           std::string_view view) {
  std::vector<std::string> texts = TextsLabelCanHold(control.name());
  if (shown && !control.caption().empty()) texts.push_back(control.caption());
  if (texts.empty()) return;

  HWND window = ToHwnd(host_.ControlHandle(form, control.name()));
  if (!window) return;
  RECT client;
  GetClientRect(window, &client);
  // The room the text is drawn in: a label's whole client area; a panel's inside its
  // bevels; a group box's caption between 8 pixels at either end, one line high.
  const ui::ControlDesign& design = control.design();
  int width = client.right, height = client.bottom;
  ui::TextAlign align = design.align;
  if (control.kind() == ui::ControlKind::kPanel) {
    width -= 2 * Bevels(design);
    height -= 2 * Bevels(design);
  } else if (control.kind() == ui::ControlKind::kGroupBox) {
    width -= 16;
    align = ui::TextAlign::kLeft;
  }

  platform::win32::WindowDc dc(window);
  // The font the control was given; our own panels keep theirs in the host's cache.
  auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
  if (!font) font = gdi_.Font(control.font());
  platform::win32::SelectedObject use_font(dc.get(), font);
  TEXTMETRICW metrics;
  GetTextMetricsW(dc.get(), &metrics);
  if (control.kind() == ui::ControlKind::kGroupBox) height = metrics.tmHeight;
  wchar_t face[LF_FACESIZE] = L"";
  GetTextFaceW(dc.get(), LF_FACESIZE, face);

  Fit worst;
  bool first = true;
  for (const std::string& text : texts) {
    const std::wstring wide = ToWide(text);
    Fit fit{std::string(view),
            control.name(),
            platform::win32::ToUtf8(face),
            text,
            0,
            0,
            width,
            height};
    const int ink_bottom = InkBottom(dc.get(), wide);
    if (design.word_wrap) {
      RECT area{0, 0, width, 0};
      DrawTextW(dc.get(), wide.c_str(), static_cast<int>(wide.size()), &area,
                DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS | AlignFormat(align));
      fit.needed_width = area.right - area.left;
      // The lines above the last are whole cells; the last one ends with its ink.
      fit.needed_height = area.bottom - area.top - metrics.tmHeight + ink_bottom;
    } else {
      const std::size_t start = wide.find_first_not_of(L' ');
      const std::size_t end = wide.find_last_not_of(L' ');
      const std::wstring_view all = wide;
      const SIZE whole = Extent(dc.get(), all);
      const int without_leading =
          start == std::wstring::npos ? 0 : Extent(dc.get(), all.substr(start)).cx;
      const int without_trailing =
          end == std::wstring::npos ? 0 : Extent(dc.get(), all.substr(0, end + 1)).cx;
      fit.needed_width = WidthNeeded(whole.cx, without_leading, without_trailing, align);
      // A panel centres its caption's cell; a label draws from its top.
      fit.needed_height = control.kind() == ui::ControlKind::kPanel ? whole.cy : ink_bottom;
    }
    // The text that overflows most, or of those that fit the widest.
    auto worse = [](const Fit& a, const Fit& b) {
      const int a_over = std::max(a.needed_width - a.width, a.needed_height - a.height);
      const int b_over = std::max(b.needed_width - b.width, b.needed_height - b.height);
      if (a_over != b_over) return a_over > b_over;
      return a.needed_width > b.needed_width;
    };
    if (first || worse(fit, worst)) worst = fit;
    first = false;
  }
  fits_.push_back(worst);
}

std::vector<std::string> TextFitCheck::Failures() const {
  std::vector<std::string> failures;
  std::set<std::tuple<std::string, std::string, int, int, int, int>> seen;
  for (const Fit& fit : fits_) {
    if (fit.fits()) continue;
    if (!seen.insert({fit.control, fit.text, fit.needed_width, fit.needed_height, fit.width,
                      fit.height})
             .second) {
      continue;
    }
    failures.push_back(fit.view + " " + fit.control + ": 「" + fit.text + "」 needs " +
                       std::to_string(fit.needed_width) + "×" + std::to_string(fit.needed_height) +
                       " pixels, has " + std::to_string(fit.width) + "×" +
                       std::to_string(fit.height));
  }
  return failures;
}

void TextFitCheck::WriteReport(std::ostream& out) const {
  out << "view\tcontrol\tfont\twidest text\tneeded\troom\tspare width\n";
  for (const Fit& fit : fits_) {
    out << fit.view << '\t' << fit.control << '\t' << fit.face << "\t「" << fit.text << "」\t"
        << fit.needed_width << "×" << fit.needed_height << '\t' << fit.width << "×" << fit.height
        << '\t' << fit.width - fit.needed_width << (fit.fits() ? "" : "\tTOO SMALL") << '\n';
  }
}

}  // namespace velmora::e2e
