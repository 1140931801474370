#include "sequencer/pat_window.h"

#include "resources/main_form_controls.h"
#include "sequencer/pat_words.h"
#include "sequencer/sequencer.h"
#include "state/secret_mask.h"

namespace velmora::sequencer {

using platform::kNoWindow;

PatWindow::PatWindow(PatSession& session) : session_(session) {}

platform::Desktop& PatWindow::desktop() { return session_.context().platform.desktop; }
platform::Clipboard& PatWindow::clipboard() { return session_.context().platform.clipboard; }

WindowHandle PatWindow::Find(std::string_view class_name, std::string_view caption) {
  const WindowHandle window = FindEvenIfLast(class_name, caption);
  return IsLast(window) ? kNoWindow : window;
}

WindowHandle PatWindow::FindEvenIfLast(std::string_view class_name, std::string_view caption) {
  return desktop().FindTopLevel(class_name, caption);
}

bool PatWindow::MoveOffScreen(WindowHandle window) {
  const auto rect = desktop().GetRect(window);
  if (!rect) return false;
  return desktop().Move(window, kOffScreen, kOffScreen, rect->Width(), rect->Height(),
                        /*repaint=*/true);
}

void PatWindow::Foreground(WindowHandle window) { desktop().BringToForeground(window); }

WindowHandle PatWindow::Take(std::string_view class_name, std::string_view caption, int wait_ms) {
  const WindowHandle window = Find(class_name, caption);
  if (window == kNoWindow || !MoveOffScreen(window)) return kNoWindow;
  Wait(wait_ms);
  Foreground(window);
  return window;
}

WindowHandle PatWindow::SelectInMainMenu(int position) {
  const WindowHandle menu = Take(pat_class::kForm, pat_caption::kMainMenu, 1000);
  const WindowHandle picture = Child(menu, pat_class::kPictureBox, "");
  if (picture == kNoWindow) return kNoWindow;
  Wait(1000);
  session_.MainMenuSelect(picture, position);
  return menu;
}

WindowHandle PatWindow::AnswerBox(std::string_view caption) {
  const WindowHandle box = Find(pat_class::kAny, caption);
  if (box != kNoWindow) Answer(box);
  return box;
}

std::string PatWindow::NoteBox(WindowHandle box) {
  // PAT may quote the account back: its words are masked where they come in.
  const state::Settings& settings = session_.context().state.settings;
  state::JournalEntry note;
  note.kind = state::JournalEntry::Kind::kPatBox;
  note.time = session_.context().main[controls::kTimePanel].caption();
  note.step = session_.MtrixState();
  note.caption = state::MaskSecrets(desktop().GetCaption(box), settings);
  note.text = state::MaskSecrets(BoxText(desktop(), box), settings);
  last_box_words_ = note.text;
  session_.context().state.journal.Add(std::move(note));
  return last_box_words_;
}

bool PatWindow::Answer(WindowHandle box) {
  MoveOffScreen(box);
  Wait(1000);
  Foreground(box);
  NoteBox(box);
  const WindowHandle ok = Child(box, pat_class::kBoxButton, "OK");
  if (ok == kNoWindow) return false;
  PostFocus(ok);
  Wait(100);
  PostClick(ok);
  Took(box);
  return true;
}

WindowHandle PatWindow::Child(WindowHandle parent, std::string_view class_name,
                              std::optional<std::string_view> caption) {
  if (parent == kNoWindow) return kNoWindow;
  return desktop().FindChild(parent, kNoWindow, class_name, caption);
}

WindowHandle PatWindow::NextChild(WindowHandle parent, WindowHandle after,
                                  std::string_view class_name) {
  if (parent == kNoWindow || after == kNoWindow) return kNoWindow;
  return desktop().FindChild(parent, after, class_name, std::nullopt);
}

WindowHandle PatWindow::NthChild(WindowHandle parent, std::string_view class_name, int n) {
  WindowHandle child = Child(parent, class_name);
  for (int i = 1; i < n && child != kNoWindow; ++i) child = NextChild(parent, child, class_name);
  return n >= 1 ? child : kNoWindow;
}

bool PatWindow::SendFocus(WindowHandle control) {
  return desktop().Send(control, platform::kWmSetFocus, 0, 1).has_value();
}

bool PatWindow::PostFocus(WindowHandle control) {
  return desktop().Post(control, platform::kWmSetFocus, 0, 1);
}

bool PatWindow::SendClick(WindowHandle control) {
  return desktop().Send(control, platform::kBmClick, 0, 0).has_value();
}

bool PatWindow::PostClick(WindowHandle control) {
  return desktop().Post(control, platform::kBmClick, 0, 0);
}

bool PatWindow::SendKey(WindowHandle control, std::uintptr_t key, std::intptr_t lparam) {
  return desktop().Send(control, platform::kWmKeyDown, key, lparam).has_value();
}

bool PatWindow::PostKey(WindowHandle control, std::uintptr_t key, std::intptr_t lparam) {
  return desktop().Post(control, platform::kWmKeyDown, key, lparam);
}

PatWindow::PasteResult PatWindow::Paste(WindowHandle box, std::string_view text,
                                        platform::ClipboardContent content, std::string_view name) {
  if (ActionTrail* trail = session_.context().trail)
    trail->NameNextClipboardText(std::string(name));
  const bool set = clipboard().SetText(text, content);
  if (set) clipboard_dirty_ = true;
  // Waiting for the clipboard handles window messages: the user may have stopped the run.
  session_.ThrowIfStopped();
  if (!set) return PasteResult::kClipboardBusy;
  return desktop().Send(box, platform::kWmPaste, 0, 0) ? PasteResult::kPasted
                                                       : PasteResult::kNotAnswered;
}

bool PatWindow::EmptyClipboard() {
  if (!clipboard().Empty()) return false;
  clipboard_dirty_ = false;
  return true;
}

bool PatWindow::ClipboardClean() { return !clipboard_dirty_ || EmptyClipboard(); }

}  // namespace velmora::sequencer
