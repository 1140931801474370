#pragma once
// A FormHost gives forms windows: real ones (platform/win32) or simulated ones
// (platform/sim). It observes the form's state and reports the user's actions back.

#include <string_view>

#include "platform/desktop.h"
#include "ui/form.h"

namespace velmora::ui {

class FormHost {
 public:
  virtual ~FormHost() = default;
  // The text of the program's taskbar button and the caption of its message boxes.
  virtual void SetApplicationTitle(std::string_view title) = 0;
  // Creates the form's window and its controls' windows, hidden, and starts observing.
  // The first form realized as `main` is the application's main window: closing it
  // ends the event loop.
  virtual void Realize(Form& form, bool main) = 0;
  // Paints the form at once (without waiting for the event loop).
  virtual void Repaint(Form& form) = 0;
  // Destroys the form's windows and stops observing it.
  virtual void Destroy(Form& form) = 0;
  // The form's top-level window, kNoWindow when not realized.
  virtual platform::WindowHandle Handle(const Form& form) = 0;
};

}  // namespace velmora::ui
