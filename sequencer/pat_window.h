#pragma once
// The operations by which the phases work PAT's windows: find a window and refuse the
// one acted on last, move it off-screen, bring it to the foreground, find its controls,
// and focus, click, key and paste into them. Each step handler is a short list of these.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clipboard.h"
#include "platform/desktop.h"
#include "platform/window_messages.h"
#include "sequencer/pat_session.h"

namespace velmora::sequencer {

using platform::WindowHandle;

// PAT's window classes.
namespace pat_class {
inline constexpr std::string_view kAny = "";  // message boxes come in any class
inline constexpr std::string_view kForm = "ThunderRT6FormDC";
inline constexpr std::string_view kFrame = "ThunderRT6Frame";
inline constexpr std::string_view kTextBox = "ThunderRT6TextBox";
inline constexpr std::string_view kCommandButton = "ThunderRT6CommandButton";
inline constexpr std::string_view kComboBox = "ThunderRT6ComboBox";
inline constexpr std::string_view kOptionButton = "ThunderRT6OptionButton";
inline constexpr std::string_view kPictureBox = "ThunderRT6PictureBoxDC";
inline constexpr std::string_view kGrid = "MSFlexGridWndClass";
inline constexpr std::string_view kBoxButton = "Button";  // the "OK" of a message box
}  // namespace pat_class

// Captions of PAT's windows, matched exactly.
namespace pat_caption {
inline constexpr std::string_view kLogin = "JRA PAT  for  Win 98/95";  // two blanks around "for"
inline constexpr std::string_view kDataQuestion =
    "JRA PAT for Win 98/95";                                           // fetch the meeting data?
inline constexpr std::string_view kMainMenu = "JRA PAT for Win98/95";  // no blank before "98"
inline constexpr std::string_view kMeetingGuide = "開催場案内　";      // ends in U+3000
inline constexpr std::string_view kCommunication = "通信";
inline constexpr std::string_view kErrorBox = "ｴﾗｰﾒｯｾｰｼﾞ";
inline constexpr std::string_view kMessageBox = "ﾒｯｾｰｼﾞ";
inline constexpr std::string_view kInformation = "パドック";
inline constexpr std::string_view kVote = "投票";
inline constexpr std::string_view kAmountConfirm = "投票金額確認";
inline constexpr std::string_view kVoteResult = "投票結果";
}  // namespace pat_caption

// Where PAT's windows are kept while the program works them.
inline constexpr int kOffScreen = -600;

class PatWindow {
 public:
  explicit PatWindow(PatSession& session);

  // --- top-level windows
  // The top-level window of `class_name` (pat_class::kAny: any class) whose caption is
  // exactly `caption`; kNoWindow when there is none or it is LastPatWindow.
  WindowHandle Find(std::string_view class_name, std::string_view caption);
  // The same window even when it is LastPatWindow (kNoWindow only when there is none).
  WindowHandle FindEvenIfLast(std::string_view class_name, std::string_view caption);
  // Moves the window to (-600, -600), keeping its width and height, with repaint.
  // False when the window is gone.
  bool MoveOffScreen(WindowHandle window);
  // Brings the window to the foreground. The system may refuse; nothing depends on it.
  void Foreground(WindowHandle window);
  // Take: Find, move off-screen, Wait(wait_ms), bring to the foreground. kNoWindow
  // when there is no such window (or it is LastPatWindow, or it went away).
  WindowHandle Take(std::string_view class_name, std::string_view caption, int wait_ms);
  // Take PAT's main menu "JRA PAT for Win98/95" (1000 ms), find its picture box without
  // caption, Wait(1000) and MainMenuSelect `position` there. The menu window, or kNoWindow
  // (nothing selected) when the menu or its picture box is not there.
  WindowHandle SelectInMainMenu(int position);
  // Answer box: a message box of any class captioned `caption`, not LastPatWindow, is
  // moved off-screen, Wait(1000), brought to the foreground, and its "OK" is pressed
  // (posted focus, Wait(100), posted click; LastPatWindow := the box). Returns the box
  // (kNoWindow when there was none); whether it was answered shows in IsLast(box).
  WindowHandle AnswerBox(std::string_view caption);
  // The same for a box already found.
  bool Answer(WindowHandle box);
  // Reads PAT's words in `box`, masked, and notes them in the day's journal (the report and
  // the stop record show them); returns them. Answer does this before pressing "OK".
  std::string NoteBox(WindowHandle box);
  // The words of the box noted last (empty before any).
  const std::string& last_box_words() const { return last_box_words_; }

  // --- controls
  // The first child of `parent` of `class_name`, with caption `caption` when given (an
  // empty caption matches only a child without one); kNoWindow when there is none.
  WindowHandle Child(WindowHandle parent, std::string_view class_name,
                     std::optional<std::string_view> caption = std::nullopt);
  // The next child of `class_name` after `after`.
  WindowHandle NextChild(WindowHandle parent, WindowHandle after, std::string_view class_name);
  // The n-th (1-based) child of `class_name`, counting them one after the other.
  WindowHandle NthChild(WindowHandle parent, std::string_view class_name, int n);

  // --- acting. Send waits for PAT and fails when PAT does not answer in time (hung or
  // gone); post queues and fails only when the window is gone.
  bool SendFocus(WindowHandle control);
  bool PostFocus(WindowHandle control);
  bool SendClick(WindowHandle control);
  bool PostClick(WindowHandle control);
  bool SendKey(WindowHandle control, std::uintptr_t key, std::intptr_t lparam = 1);
  bool PostKey(WindowHandle control, std::uintptr_t key, std::intptr_t lparam = 1);
  enum class PasteResult {
    kPasted,
    kClipboardBusy,  // the clipboard could not be had: nothing was sent
    kNotAnswered,    // PAT did not answer the paste in time; it may still arrive later
  };
  // Puts `text` on the clipboard and sends WM_PASTE to `box`; the trail notes it as `name`
  // ("<PIN>"; empty: by its text, or "<private>"). Unless kPasted, the clipboard may still
  // need emptying. Throws RunStopped when the run was stopped while the clipboard was
  // awaited.
  PasteResult Paste(WindowHandle box, std::string_view text, platform::ClipboardContent content,
                    std::string_view name = {});
  // Empties the clipboard after the last paste. False when it could not be had; the
  // next ClipboardClean tries again.
  bool EmptyClipboard();
  // True when nothing this helper pasted is left on the clipboard (emptying it first
  // when an earlier try could not).
  bool ClipboardClean();

  // --- the step's bookkeeping
  void Wait(int ms) { session_.TimeWait(ms); }
  // LastPatWindow := window.
  void Took(WindowHandle window) { session_.LastPatWindow = window; }
  bool IsLast(WindowHandle window) const { return window == session_.LastPatWindow; }

 private:
  platform::Desktop& desktop();
  platform::Clipboard& clipboard();

  PatSession& session_;
  bool clipboard_dirty_ = false;
  std::string last_box_words_;
};

}  // namespace velmora::sequencer
