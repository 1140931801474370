#include "platform/win32/win32_form_host.h"

#include <stdexcept>

#include "platform/win32/window_handle.h"

namespace velmora::platform::win32 {

Win32FormHost::~Win32FormHost() { forms_.clear(); }

void Win32FormHost::Realize(ui::Form& form, bool main) {
  if (forms_.contains(&form)) return;
  // Closing the main window ends the event loop, whatever else is running.
  auto window = std::make_unique<FormWindow>(form, main, gdi_, [] { PostQuitMessage(0); });
  if (!window->Create()) {
    throw std::runtime_error("cannot create the window " + form.name() + ": " + window->error());
  }
  forms_.emplace(&form, std::move(window));
}

void Win32FormHost::Repaint(ui::Form& form) {
  auto it = forms_.find(&form);
  if (it != forms_.end()) it->second->Repaint();
}

void Win32FormHost::Destroy(ui::Form& form) { forms_.erase(&form); }

WindowHandle Win32FormHost::Handle(const ui::Form& form) {
  auto it = forms_.find(&form);
  return it == forms_.end() ? kNoWindow : FromHwnd(it->second->handle());
}

WindowHandle Win32FormHost::ControlHandle(const ui::Form& form, std::string_view name) {
  auto it = forms_.find(&form);
  if (it == forms_.end()) return kNoWindow;
  HWND window = it->second->ControlWindow(form[name]);
  return window ? FromHwnd(window) : kNoWindow;
}

WindowHandle Win32FormHost::MainWindow() const {
  for (const auto& [form, window] : forms_) {
    if (window->main()) return FromHwnd(window->handle());
  }
  return kNoWindow;
}

}  // namespace velmora::platform::win32
