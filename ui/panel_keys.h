#pragma once
// Keyboard use of a form's panels, the same in every host. The keys act within the
// top-level panel that holds the focus: Tab and Shift+Tab move the focus through the
// panel's controls in their design order (wrapping round); the arrow keys move a radio
// group's choice; Enter presses the push button that has the focus, or else the panel's
// default button; Esc presses the panel's cancel button; Space presses the control that
// has the focus.

#include <string_view>

#include "ui/form.h"

namespace velmora::ui {

enum class PanelKey { kTab, kShiftTab, kEnter, kEscape, kSpace, kNextRadio, kPreviousRadio };

// What a key does.
struct PanelKeyAction {
  enum class Kind {
    kNone,   // the key is not ours: the control has it
    kFocus,  // move the focus to `control`
    kPress,  // press `control` as a click would (a check box toggles, a radio button is chosen)
    kFocusAndPress,  // both: an arrow key choosing the next radio button
  };
  Kind kind = Kind::kNone;
  ui::Control* control = nullptr;
};

// Whether `control` can hold the focus now: an edit, list, tree or button of any kind,
// shown and enabled together with every container above it. A radio button only when it
// is its group's choice, or the group's first when the group has none (the arrow keys
// move within the group).
bool TakesFocus(const ui::Form& form, const ui::Control& control);

// The control the keyboard starts on in top-level panel `panel`: the first, in design
// order, that takes the focus; nullptr when none does.
ui::Control* FirstFocusIn(ui::Form& form, std::string_view panel);

// What `key` does while `focused` has the focus. Enter and Esc press only a button that is
// shown and enabled; a key with nothing to do gives kNone.
PanelKeyAction PanelKeyActionFor(ui::Form& form, const ui::Control& focused, PanelKey key);

}  // namespace velmora::ui
