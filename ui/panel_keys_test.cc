#include "ui/panel_keys.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

using Kind = PanelKeyAction::Kind;
using ui::ControlKind;

ui::ControlDesign& Add(ui::FormDesign& form, std::string name, ControlKind kind,
                       std::string parent) {
  ui::ControlDesign& c = form.controls.emplace_back();
  c.name = std::move(name);
  c.kind = kind;
  c.parent = std::move(parent);
  return c;
}

// Two panels: a settings panel with a group of three radio buttons inside a group box,
// and a second panel whose button must never be reached from the first.
ui::FormDesign TwoPanels() {
  ui::FormDesign form;
  form.name = "Keys";
  Add(form, "Settings", ControlKind::kPanel, "");
  Add(form, "Title", ControlKind::kLabel, "Settings");
  Add(form, "IdEdit", ControlKind::kEdit, "Settings");
  Add(form, "PinEdit", ControlKind::kEdit, "Settings");
  Add(form, "Speed", ControlKind::kGroupBox, "Settings");
  Add(form, "Fast", ControlKind::kRadioButton, "Speed");
  Add(form, "Middle", ControlKind::kRadioButton, "Speed").checked = true;
  Add(form, "Slow", ControlKind::kRadioButton, "Speed");
  Add(form, "Odds", ControlKind::kComboBox, "Settings").pick_only = true;
  Add(form, "Switch", ControlKind::kCheckBox, "Settings");
  Add(form, "Ok", ControlKind::kButton, "Settings").default_button = true;
  Add(form, "Cancel", ControlKind::kButton, "Settings").cancel_button = true;
  Add(form, "Other", ControlKind::kPanel, "");
  Add(form, "OtherOk", ControlKind::kButton, "Other").default_button = true;
  return form;
}

std::string Name(const PanelKeyAction& action) {
  return action.control ? action.control->name() : "(none)";
}

// The names Tab (or Shift+Tab) visits from `start`, `count` presses.
std::vector<std::string> Walk(ui::Form& form, const char* start, PanelKey key, int count) {
  std::vector<std::string> visited;
  const ui::Control* at = &form[start];
  for (int i = 0; i < count; ++i) {
    const PanelKeyAction action = PanelKeyActionFor(form, *at, key);
    if (action.kind != Kind::kFocus) break;
    visited.push_back(action.control->name());
    at = action.control;
  }
  return visited;
}

TEST(PanelKeysTest, TabGoesRoundThePanelInDesignOrderAndShiftTabBack) {
  ui::Form form(TwoPanels());
  EXPECT_EQ(FirstFocusIn(form, "Settings")->name(), "IdEdit");
  // The radio group is one stop, at its choice; labels and frames are none.
  EXPECT_EQ(
      Walk(form, "IdEdit", PanelKey::kTab, 7),
      (std::vector<std::string>{"PinEdit", "Middle", "Odds", "Switch", "Ok", "Cancel", "IdEdit"}));
  EXPECT_EQ(Walk(form, "IdEdit", PanelKey::kShiftTab, 3),
            (std::vector<std::string>{"Cancel", "Ok", "Switch"}));

  // Hidden or disabled controls, and those inside a disabled container, are passed over.
  form["PinEdit"].Hide();
  form["Odds"].SetEnabled(false);
  form["Speed"].SetEnabled(false);
  EXPECT_EQ(Walk(form, "IdEdit", PanelKey::kTab, 3),
            (std::vector<std::string>{"Switch", "Ok", "Cancel"}));
}

TEST(PanelKeysTest, ARadioGroupWithoutAChoiceIsEnteredAtItsFirstAndArrowsChoose) {
  ui::Form form(TwoPanels());
  EXPECT_EQ(Walk(form, "PinEdit", PanelKey::kTab, 1), std::vector<std::string>{"Middle"});
  form["Middle"].SetChecked(false);
  EXPECT_EQ(Walk(form, "PinEdit", PanelKey::kTab, 1), std::vector<std::string>{"Fast"});

  form["Middle"].SetChecked(true);
  PanelKeyAction next = PanelKeyActionFor(form, form["Middle"], PanelKey::kNextRadio);
  EXPECT_EQ(next.kind, Kind::kFocusAndPress);
  EXPECT_EQ(Name(next), "Slow");
  EXPECT_EQ(Name(PanelKeyActionFor(form, form["Slow"], PanelKey::kNextRadio)), "Fast");
  EXPECT_EQ(Name(PanelKeyActionFor(form, form["Fast"], PanelKey::kPreviousRadio)), "Slow");
  // Arrows belong to the other controls themselves.
  EXPECT_EQ(PanelKeyActionFor(form, form["IdEdit"], PanelKey::kNextRadio).kind, Kind::kNone);
  EXPECT_EQ(PanelKeyActionFor(form, form["Odds"], PanelKey::kNextRadio).kind, Kind::kNone);
}

TEST(PanelKeysTest, EnterAndEscPressThePanelsOwnButtons) {
  ui::Form form(TwoPanels());
  struct Case {
    const char* focused;
    PanelKey key;
    Kind kind;
    const char* pressed;
  };
  const Case cases[] = {
      {"IdEdit", PanelKey::kEnter, Kind::kPress, "Ok"},
      {"Odds", PanelKey::kEnter, Kind::kPress, "Ok"},
      {"Switch", PanelKey::kEnter, Kind::kPress, "Ok"},
      {"Cancel", PanelKey::kEnter, Kind::kPress, "Cancel"},  // the focused button
      {"IdEdit", PanelKey::kEscape, Kind::kPress, "Cancel"},
      {"Ok", PanelKey::kEscape, Kind::kPress, "Cancel"},
      {"OtherOk", PanelKey::kEscape, Kind::kNone, "(none)"},  // its panel has no cancel
      {"Switch", PanelKey::kSpace, Kind::kPress, "Switch"},
      {"IdEdit", PanelKey::kSpace, Kind::kNone, "(none)"},  // a blank typed
  };
  for (const Case& c : cases) {
    const PanelKeyAction action = PanelKeyActionFor(form, form[c.focused], c.key);
    EXPECT_EQ(action.kind, c.kind) << c.focused;
    EXPECT_EQ(Name(action), c.pressed) << c.focused;
  }
  // A default button that cannot be pressed is not pressed.
  form["Ok"].SetEnabled(false);
  EXPECT_EQ(PanelKeyActionFor(form, form["IdEdit"], PanelKey::kEnter).kind, Kind::kNone);
}

}  // namespace
}  // namespace velmora::ui
