#include "ui/form.h"

#include <stdexcept>

namespace velmora::ui {

Control::Control(Form& form, const ControlDesign& design)
    : form_(form), design_(design), state_(design) {
  if (design.font) {
    font_ = *design.font;
  } else if (!design.parent.empty()) {
    font_ = form[design.parent].font();
  } else {
    font_ = form.design().font;
  }
}

void Control::Notify(Change change) {
  if (form_.observer_) form_.observer_->ControlChanged(*this, change);
}

void Control::SetCaption(std::string_view caption) {
  if (state_.caption == caption) return;
  state_.caption = std::string(caption);
  Notify(Change::kCaption);
}

void Control::SetVisible(bool visible) {
  if (state_.visible == visible) return;
  state_.visible = visible;
  Notify(Change::kVisible);
}

void Control::SetEnabled(bool enabled) {
  if (state_.enabled == enabled) return;
  state_.enabled = enabled;
  Notify(Change::kEnabled);
}

void Control::SetLeft(int left) { SetBounds(left, state_.top, state_.width, state_.height); }
void Control::SetTop(int top) { SetBounds(state_.left, top, state_.width, state_.height); }

void Control::SetBounds(int left, int top, int width, int height) {
  if (state_.left == left && state_.top == top && state_.width == width &&
      state_.height == height) {
    return;
  }
  state_.left = left;
  state_.top = top;
  state_.width = width;
  state_.height = height;
  Notify(Change::kBounds);
}

void Control::SetFont(const FontSpec& font) {
  if (font_ == font) return;
  font_ = font;
  Notify(Change::kFont);
}

void Control::SetFontHeight(int height_px) {
  FontSpec font = font_;
  font.height_px = height_px;
  SetFont(font);
}

void Control::SetTextColor(Color color) {
  if (state_.text_color == color) return;
  state_.text_color = color;
  Notify(Change::kColors);
}

void Control::SetChecked(bool checked) {
  if (checked && kind() == ControlKind::kRadioButton) {
    for (const auto& sibling : form_.controls()) {
      if (sibling.get() != this && sibling->kind() == ControlKind::kRadioButton &&
          sibling->parent() == parent()) {
        sibling->SetChecked(false);
      }
    }
  }
  if (state_.checked == checked) return;
  state_.checked = checked;
  Notify(Change::kChecked);
}

void Control::SetItems(std::vector<std::string> items) {
  state_.items = std::move(items);
  state_.selected_index = -1;
  Notify(Change::kItems);
}

void Control::SetSelectedIndex(int index) {
  if (index < -1 || index >= static_cast<int>(state_.items.size())) index = -1;
  if (state_.selected_index == index) return;
  state_.selected_index = index;
  Notify(Change::kSelection);
}

void Control::SetPosition(int position) {
  if (state_.position == position) return;
  state_.position = position;
  Notify(Change::kPosition);
}

void Control::SetPicture(std::string_view picture) {
  if (state_.picture == picture) return;
  state_.picture = std::string(picture);
  Notify(Change::kPicture);
}

void Control::Focus() { Notify(Change::kFocus); }

void Control::UserSetCaption(std::string_view caption) {
  state_.caption = std::string(caption);
  if (on_change) on_change();
}

void Control::UserSetChecked(bool checked) {
  if (checked && kind() == ControlKind::kRadioButton) {
    for (const auto& sibling : form_.controls()) {
      if (sibling.get() != this && sibling->kind() == ControlKind::kRadioButton &&
          sibling->parent() == parent()) {
        sibling->state_.checked = false;
      }
    }
  }
  state_.checked = checked;
  if (on_change) on_change();
}

void Control::UserSetSelectedIndex(int index) {
  if (index < -1 || index >= static_cast<int>(state_.items.size())) index = -1;
  state_.selected_index = index;
  if (on_change) on_change();
}

MenuItem::MenuItem(Form& form, const MenuItemDesign& design)
    : form_(form), name_(design.name), caption_(design.caption), enabled_(design.enabled) {}

void MenuItem::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (form_.observer_) form_.observer_->MenuItemChanged(*this);
}

Timer::Timer(Form& form, const TimerDesign& design)
    : form_(form), name_(design.name), interval_ms_(design.interval_ms), enabled_(design.enabled) {}

void Timer::SetInterval(int interval_ms) {
  if (interval_ms_ == interval_ms) return;
  interval_ms_ = interval_ms;
  if (form_.observer_) form_.observer_->TimerChanged(*this);
}

void Timer::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (form_.observer_) form_.observer_->TimerChanged(*this);
}

Form::Form(const FormDesign& design) : design_(design), caption_(design.caption) {
  for (const ControlDesign& control_design : design_.controls) {
    if (!control_design.parent.empty() && !Has(control_design.parent)) {
      throw std::invalid_argument("control " + control_design.name + " comes before its parent " +
                                  control_design.parent);
    }
    auto control = std::make_unique<Control>(*this, control_design);
    if (!by_name_.emplace(control_design.name, control.get()).second) {
      throw std::invalid_argument("duplicate control name " + control_design.name);
    }
    controls_.push_back(std::move(control));
  }
  for (const MenuItemDesign& menu : design_.menu) menu_bar_.push_back(AddMenuItem(menu));
  for (const TimerDesign& timer : design_.timers) {
    timers_.push_back(std::make_unique<Timer>(*this, timer));
  }
}

MenuItem* Form::AddMenuItem(const MenuItemDesign& design) {
  auto item = std::make_unique<MenuItem>(*this, design);
  MenuItem* raw = item.get();
  menu_items_.push_back(std::move(item));
  if (!design.name.empty()) menu_by_name_.emplace(design.name, raw);
  for (const MenuItemDesign& child : design.items) raw->items_.push_back(AddMenuItem(child));
  return raw;
}

Control& Form::operator[](std::string_view name) {
  auto it = by_name_.find(name);
  if (it == by_name_.end()) throw std::out_of_range("no control named " + std::string(name));
  return *it->second;
}

const Control& Form::operator[](std::string_view name) const {
  auto it = by_name_.find(name);
  if (it == by_name_.end()) throw std::out_of_range("no control named " + std::string(name));
  return *it->second;
}

bool Form::Has(std::string_view name) const { return by_name_.contains(name); }

MenuItem& Form::Menu(std::string_view name) {
  auto it = menu_by_name_.find(name);
  if (it == menu_by_name_.end()) {
    throw std::out_of_range("no menu item named " + std::string(name));
  }
  return *it->second;
}

Timer& Form::GetTimer(std::string_view name) {
  for (auto& timer : timers_) {
    if (timer->name() == name) return *timer;
  }
  throw std::out_of_range("no timer named " + std::string(name));
}

void Form::SetCaption(std::string_view caption) {
  if (caption_ == caption) return;
  caption_ = std::string(caption);
  if (observer_) observer_->FormChanged(*this, Change::kCaption);
}

void Form::SetVisible(bool visible) {
  if (visible_ == visible) return;
  if (visible && on_show) on_show();
  visible_ = visible;
  if (observer_) observer_->FormChanged(*this, Change::kVisible);
}

void Form::Click(std::string_view control_name) {
  Control& control = (*this)[control_name];
  if (control.enabled() && control.on_click) control.on_click();
}

void Form::MenuClick(std::string_view item_name) {
  MenuItem& item = Menu(item_name);
  if (item.enabled() && item.on_click) item.on_click();
}

void Form::TimerTick(std::string_view timer_name) { TimerTick(GetTimer(timer_name)); }

void Form::TimerTick(Timer& timer) {
  if (timer.enabled() && timer.on_tick) timer.on_tick();
}

void Form::TicksPassed(Timer& timer, int count) {
  if (count > 0 && timer.enabled() && timer.on_ticks_passed) timer.on_ticks_passed(count);
}

}  // namespace velmora::ui
