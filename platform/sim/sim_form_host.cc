#include <algorithm>

#include "platform/sim/sim_world_impl.h"

namespace velmora::platform::sim {
namespace {

constexpr unsigned kWmClose = 0x0010;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

}  // namespace

void SimFormHost::Realize(ui::Form& form, bool main) {
  if (forms_.contains(&form)) return;
  const ui::FormDesign& design = form.design();
  int left = design.left;
  int top = design.top;
  if (design.centered) {
    left = (kScreenWidth - design.client_width) / 2;
    top = (kScreenHeight - design.client_height) / 2;
  }
  WindowOptions options;
  options.class_name = design.class_name;
  options.caption = form.caption();
  options.rect = Rect{left, top, left + design.client_width, top + design.client_height};
  options.owner = "Velmora";
  options.visible = form.visible();
  options.proc = [this, &form](WindowHandle, unsigned message, std::uintptr_t, std::intptr_t) {
    return FormProc(form, message);
  };
  Realized realized;
  realized.window = world_.CreateWindow(options);
  realized.main = main;
  forms_.emplace(&form, realized);
  form.SetObserver(this);
  for (const auto& timer : form.timers()) {
    timer_forms_.emplace_back(timer.get(), &form);
    if (timer->enabled()) world_.ArmTimer(form, *timer);
  }
}

void SimFormHost::Repaint(ui::Form& form) {
  auto it = forms_.find(&form);
  if (it == forms_.end()) return;
  ++it->second.repaints;
  if (on_repaint) on_repaint(form);
}

void SimFormHost::Destroy(ui::Form& form) {
  auto it = forms_.find(&form);
  if (it == forms_.end()) return;
  for (const auto& timer : form.timers()) {
    world_.DisarmTimer(*timer);
    std::erase_if(timer_forms_, [&timer](const auto& entry) { return entry.first == timer.get(); });
  }
  world_.DestroyWindow(it->second.window);
  forms_.erase(it);
  if (form.observer() == this) form.SetObserver(nullptr);
}

WindowHandle SimFormHost::Handle(const ui::Form& form) {
  auto it = forms_.find(&form);
  return it == forms_.end() ? kNoWindow : it->second.window;
}

int SimFormHost::RepaintCount(const ui::Form& form) const {
  auto it = forms_.find(&form);
  return it == forms_.end() ? 0 : it->second.repaints;
}

ui::Form* SimFormHost::FormOf(WindowHandle window) const {
  for (const auto& [form, realized] : forms_) {
    if (realized.window == window) return const_cast<ui::Form*>(form);
  }
  return nullptr;
}

std::intptr_t SimFormHost::FormProc(ui::Form& form, unsigned message) {
  if (message != kWmClose) return 0;
  auto it = forms_.find(&form);
  const bool main = it != forms_.end() && it->second.main;
  if (form.on_close) form.on_close();
  if (main) world_.loop.Quit(0);
  return 0;
}

void SimFormHost::ControlChanged(ui::Control& control, ui::Change change) {
  if (change != ui::Change::kFocus) return;
  for (auto& [form, realized] : forms_) {
    if (form->Has(control.name()) && &(*form)[control.name()] == &control) {
      realized.focused = &control;
    }
  }
}

ui::Control* SimFormHost::Focused(const ui::Form& form) const {
  auto it = forms_.find(&form);
  if (it == forms_.end() || !it->second.focused) return nullptr;
  ui::Control* focused = it->second.focused;
  return ui::TakesFocus(form, *focused) ? focused : nullptr;
}

void SimFormHost::PressKey(ui::Form& form, ui::PanelKey key) {
  ui::Control* focused = Focused(form);
  if (!focused) return;
  const ui::PanelKeyAction action = ui::PanelKeyActionFor(form, *focused, key);
  using Kind = ui::PanelKeyAction::Kind;
  if (action.kind == Kind::kFocus || action.kind == Kind::kFocusAndPress) {
    forms_[&form].focused = action.control;
  }
  if (action.kind != Kind::kPress && action.kind != Kind::kFocusAndPress) return;
  // A press is the click the control's window would report.
  ui::Control& pressed = *action.control;
  const std::string name = pressed.name();  // the handlers may change the form
  if (pressed.kind() == ui::ControlKind::kCheckBox) {
    pressed.UserSetChecked(!pressed.checked());
  } else if (pressed.kind() == ui::ControlKind::kRadioButton && !pressed.checked()) {
    pressed.UserSetChecked(true);
  }
  form.Click(name);
}

void SimFormHost::Type(ui::Form& form, std::string_view text) {
  ui::Control* focused = Focused(form);
  if (!focused) return;
  const ui::ControlDesign& design = focused->design();
  if (focused->kind() == ui::ControlKind::kComboBox && !design.pick_only) {
    focused->UserSetCaption(focused->caption() + std::string(text));
  } else if (focused->kind() == ui::ControlKind::kEdit && !design.read_only) {
    // The limit counts characters, not bytes.
    auto characters = [](std::string_view utf8) {
      return std::count_if(utf8.begin(), utf8.end(),
                           [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    std::string typed(focused->caption());
    for (std::size_t i = 0; i < text.size();) {
      std::size_t length = 1;
      while (i + length < text.size() &&
             (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) {
        ++length;
      }
      if (design.max_length > 0 && characters(typed) >= design.max_length) break;
      typed += text.substr(i, length);
      i += length;
    }
    if (typed != focused->caption()) focused->UserSetCaption(typed);
  }
}

void SimFormHost::MenuItemChanged(ui::MenuItem&) {}

void SimFormHost::TimerChanged(ui::Timer& timer) {
  auto owner = std::find_if(timer_forms_.begin(), timer_forms_.end(),
                            [&timer](const auto& entry) { return entry.first == &timer; });
  if (owner == timer_forms_.end()) return;
  // Setting a running timer's interval starts it over, as SetTimer does.
  if (timer.enabled()) {
    world_.ArmTimer(*owner->second, timer);
  } else {
    world_.DisarmTimer(timer);
  }
}

void SimFormHost::FormChanged(ui::Form& form, ui::Change change) {
  auto it = forms_.find(&form);
  if (it == forms_.end()) return;
  SimWindow* window = world_.Find(it->second.window);
  if (!window) return;
  if (change == ui::Change::kCaption) window->caption = form.caption();
  if (change == ui::Change::kVisible) {
    window->visible = form.visible();
    if (form.visible()) {
      // A window that is shown comes to the front and becomes the active window.
      world_.Raise(window->handle);
      world_.foreground = window->handle;
    }
  }
}

}  // namespace velmora::platform::sim
