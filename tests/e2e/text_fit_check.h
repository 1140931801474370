#pragma once
// Whether the texts of a form's labels show whole: each text measured in the label's own
// font on the label's own DC, against the label's client area: its width as
// GetTextExtentPoint32W gives it, its height down to the lowest ink of its glyphs. Run on every
// view that view_screenshots.exe shows (its --check-texts mode), with the text each label shows and
// the longest texts it can be given (tests/e2e/longest_texts.h).
//
// Measured are the texts this program draws itself: labels and static texts, panel
// captions and group-box captions. Buttons, check boxes and radio buttons are drawn by
// the system's controls and are left to the screenshots.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/win32_form_host.h"
#include "ui/form.h"

namespace velmora::e2e {

class TextFitCheck {
 public:
  explicit TextFitCheck(platform::win32::Win32FormHost& host) : host_(host) {}

  // Measures the controls of `form` that `view` shows (and those hidden in a shown
  // panel, for the texts they can be given).
  void Check(const ui::Form& form, std::string_view view);

  // "view control: 「text」 needs W×H pixels, has w×h" for every text that does not
  // fit, each once (with the first view that showed it).
  std::vector<std::string> Failures() const;
  // Every control measured in every view, with its widest text and its room.
  void WriteReport(std::ostream& out) const;

 private:
  struct Fit {
    std::string view;
    std::string control;
    std::string face;  // the font the system gave the control
    std::string text;  // the widest (or, when one is too tall, the tallest) text
    int needed_width = 0, needed_height = 0;
    int width = 0, height = 0;
    bool fits() const { return needed_width <= width && needed_height <= height; }
  };
  void Measure(const ui::Form& form, const ui::Control& control, bool shown, std::string_view view);

  platform::win32::Win32FormHost& host_;
  platform::win32::GdiCache gdi_;  // the fonts of panels, which keep none of their own
  std::vector<Fit> fits_;
};

}  // namespace velmora::e2e
