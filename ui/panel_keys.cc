#include "ui/panel_keys.h"

#include <vector>

namespace velmora::ui {
namespace {

using ui::ControlKind;

const ui::Control* ParentOf(const ui::Form& form, const ui::Control& control) {
  return control.parent().empty() ? nullptr : &form[control.parent()];
}

// The top-level control above `control` (itself when it has no parent).
const ui::Control& TopLevelOf(const ui::Form& form, const ui::Control& control) {
  const ui::Control* top = &control;
  while (const ui::Control* parent = ParentOf(form, *top)) top = parent;
  return *top;
}

bool Within(const ui::Form& form, const ui::Control& control, const ui::Control& scope) {
  for (const ui::Control* c = &control; c; c = ParentOf(form, *c)) {
    if (c == &scope) return true;
  }
  return false;
}

bool ShownAndEnabled(const ui::Form& form, const ui::Control& control) {
  for (const ui::Control* c = &control; c; c = ParentOf(form, *c)) {
    if (!c->visible() || !c->enabled()) return false;
  }
  return true;
}

bool IsRadio(const ui::Control& control) { return control.kind() == ControlKind::kRadioButton; }

// The shown and enabled radio buttons of `radio`'s group, in design order.
std::vector<ui::Control*> GroupOf(const ui::Form& form, const ui::Control& radio) {
  std::vector<ui::Control*> group;
  for (const auto& c : form.controls()) {
    if (IsRadio(*c) && c->parent() == radio.parent() && ShownAndEnabled(form, *c)) {
      group.push_back(c.get());
    }
  }
  return group;
}

// The controls of `scope` that take the focus, in design order.
std::vector<ui::Control*> FocusOrder(const ui::Form& form, const ui::Control& scope) {
  std::vector<ui::Control*> order;
  for (const auto& c : form.controls()) {
    if (Within(form, *c, scope) && TakesFocus(form, *c)) order.push_back(c.get());
  }
  return order;
}

// The control after (or before) `from` in `order`, wrapping round; `from` need not be
// in `order` itself (a radio button that is not its group's choice): design order decides.
ui::Control* Step(const ui::Form& form, const std::vector<ui::Control*>& order,
                  const ui::Control& from, bool backwards) {
  if (order.empty()) return nullptr;
  std::size_t position_of_from = 0;
  for (const auto& c : form.controls()) {
    if (c.get() == &from) break;
    ++position_of_from;
  }
  auto design_position = [&form](const ui::Control* control) {
    std::size_t position = 0;
    for (const auto& c : form.controls()) {
      if (c.get() == control) break;
      ++position;
    }
    return position;
  };
  if (!backwards) {
    for (ui::Control* c : order) {
      if (design_position(c) > position_of_from) return c;
    }
    return order.front();
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (design_position(*it) < position_of_from) return *it;
  }
  return order.back();
}

ui::Control* PanelButton(const ui::Form& form, const ui::Control& scope, bool want_default) {
  for (const auto& c : form.controls()) {
    if (c->kind() != ControlKind::kButton || !Within(form, *c, scope)) continue;
    const bool marked = want_default ? c->design().default_button : c->design().cancel_button;
    if (marked && ShownAndEnabled(form, *c)) return c.get();
  }
  return nullptr;
}

}  // namespace

bool TakesFocus(const ui::Form& form, const ui::Control& control) {
  switch (control.kind()) {
    case ControlKind::kEdit:
    case ControlKind::kComboBox:
    case ControlKind::kButton:
    case ControlKind::kCheckBox:
    case ControlKind::kTreeView:
      return ShownAndEnabled(form, control);
    case ControlKind::kRadioButton: {
      if (!ShownAndEnabled(form, control)) return false;
      const std::vector<ui::Control*> group = GroupOf(form, control);
      for (const ui::Control* member : group) {
        if (member->checked()) return member == &control;
      }
      return !group.empty() && group.front() == &control;
    }
    default:
      return false;
  }
}

ui::Control* FirstFocusIn(ui::Form& form, std::string_view panel) {
  const std::vector<ui::Control*> order = FocusOrder(form, form[panel]);
  return order.empty() ? nullptr : order.front();
}

PanelKeyAction PanelKeyActionFor(ui::Form& form, const ui::Control& focused, PanelKey key) {
  using Kind = PanelKeyAction::Kind;
  const ui::Control& scope = TopLevelOf(form, focused);
  switch (key) {
    case PanelKey::kTab:
    case PanelKey::kShiftTab: {
      ui::Control* next = Step(form, FocusOrder(form, scope), focused, key == PanelKey::kShiftTab);
      return next && next != &focused ? PanelKeyAction{Kind::kFocus, next} : PanelKeyAction{};
    }
    case PanelKey::kNextRadio:
    case PanelKey::kPreviousRadio: {
      if (!IsRadio(focused)) return {};
      ui::Control* next =
          Step(form, GroupOf(form, focused), focused, key == PanelKey::kPreviousRadio);
      return next && next != &focused ? PanelKeyAction{Kind::kFocusAndPress, next}
                                      : PanelKeyAction{};
    }
    case PanelKey::kEnter:
      if (focused.kind() == ControlKind::kButton) {
        return PanelKeyAction{Kind::kPress, &form[focused.name()]};
      }
      [[fallthrough]];
    case PanelKey::kEscape: {
      ui::Control* button = PanelButton(form, scope, key == PanelKey::kEnter);
      return button ? PanelKeyAction{Kind::kPress, button} : PanelKeyAction{};
    }
    case PanelKey::kSpace:
      switch (focused.kind()) {
        case ControlKind::kButton:
        case ControlKind::kCheckBox:
        case ControlKind::kRadioButton:
        case ControlKind::kTreeView:
          return PanelKeyAction{Kind::kPress, &form[focused.name()]};
        default:
          return {};
      }
  }
  return {};
}

}  // namespace velmora::ui
