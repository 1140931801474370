#pragma once
// ui::FormHost on the real window system: every realized form gets a FormWindow.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/win32/form_window.h"
#include "platform/win32/gdi_cache.h"
#include "ui/form_host.h"

namespace velmora::platform::win32 {

class Win32FormHost : public ui::FormHost {
 public:
  Win32FormHost() = default;
  ~Win32FormHost() override;
  Win32FormHost(const Win32FormHost&) = delete;
  Win32FormHost& operator=(const Win32FormHost&) = delete;

  // Our main window carries its own taskbar button with its own caption; the title is
  // kept for the message boxes that have no caption of their own.
  void SetApplicationTitle(std::string_view title) override { title_ = std::string(title); }
  const std::string& application_title() const { return title_; }
  // Throws std::runtime_error with the system's reason when the windows cannot be made.
  void Realize(ui::Form& form, bool main) override;
  void Repaint(ui::Form& form) override;
  void Destroy(ui::Form& form) override;
  WindowHandle Handle(const ui::Form& form) override;
  // The window of the control `name` of a realized form; kNoWindow when the form is not
  // realized or the control has no window of its own (a bevel). An unknown name throws
  // std::out_of_range, as the form's own lookup does.
  WindowHandle ControlHandle(const ui::Form& form, std::string_view name);
  // The main form's window, kNoWindow while there is none (owner of message boxes).
  WindowHandle MainWindow() const;

 private:
  GdiCache gdi_;  // outlives the windows that use its fonts and brushes
  std::map<const ui::Form*, std::unique_ptr<FormWindow>> forms_;
  std::string title_;
};

}  // namespace velmora::platform::win32
