#pragma once
// The simulated machine: a desktop of simulated windows (ours and the PAT stand-in's),
// a message queue, a virtual clock with timers and scheduled events, a clipboard, a
// shell that "starts" installed programs, files mapped onto a host directory, INI
// files, message boxes answered by the test, and a host for ui::Form. A whole racing
// day runs in it in milliseconds.
//
// Time only moves when something sleeps (EventLoop::Sleep, as TimeWait does) or when
// the test runs the world (RunFor, RunUntil). Pending work — posted messages, due
// scheduled events and due timers — is dispatched by ProcessPendingMessages and by
// the Run functions, never in the middle of a Send. The Run functions pass over timer
// ticks that would change nothing (SetPassingQuietTicks).
//
// Typical use in a test (platform/sim/sim_test_support.h gives a world on a scratch
// directory that is removed afterwards):
//
//   ScratchWorld sim(LocalTime{2026, 3, 1, 9, 30, 0, 0});
//   sim.world.InstallProgram("C:\\Pat98\\Pat98.exe", [&](std::string_view dir) {
//     /* create PAT's windows now, or later with sim.world.After(ms, ...) */ });
//   MainForm main(sim.world.platform(), sim.world.form_host());  // realized, hidden
//   main.form().SetVisible(true);                                // runs FormShow
//   main.form().Click("AutoBut");
//   sim.world.RunUntil([&] { return !main.sequencer().Running(); }, 3'600'000);
//   // then look at sim.world.messages(), message_boxes(), shell_requests(), files
//
// Forms realized by form_host() must be destroyed (or passed to FormHost::Destroy)
// before the world: the world keeps pointers to their timers.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "ui/form_host.h"
#include "ui/panel_keys.h"

namespace velmora::platform::sim {

// The message handler of a simulated window (sent and posted messages alike).
using WindowProc = std::function<std::intptr_t(WindowHandle window, unsigned message,
                                               std::uintptr_t wparam, std::intptr_t lparam)>;

struct WindowOptions {
  std::string class_name;
  std::string caption;
  WindowHandle parent = kNoWindow;  // kNoWindow: a top-level window
  Rect rect;                        // screen coordinates (top-level) or parent-relative
  WindowProc proc;                  // may be empty: the window ignores messages (answers 0)
  std::string owner;                // which program made it ("Velmora", "PAT"), for diagnostics
  bool visible = true;
};

// A message that reached a window, for assertions.
struct MessageRecord {
  WindowHandle window = kNoWindow;
  unsigned message = 0;
  std::uintptr_t wparam = 0;
  std::intptr_t lparam = 0;
  bool posted = false;     // false: sent
  std::int64_t at_ms = 0;  // virtual time at which it was delivered
  friend bool operator==(const MessageRecord&, const MessageRecord&) = default;
};

// A window moved, or brought to the foreground, through the Desktop interface.
struct WindowAction {
  enum class Kind { kMove, kForeground };
  Kind kind = Kind::kMove;
  WindowHandle window = kNoWindow;
  Rect rect;                       // kMove: where it was put
  std::int64_t at_ms = 0;          // virtual time of the call
  std::size_t after_messages = 0;  // how many messages() had been delivered before it
  friend bool operator==(const WindowAction&, const WindowAction&) = default;
};

struct ShownMessageBox {
  std::string text;
  std::string caption;
  std::string note;  // shown set apart below the text (ShowWithNote); empty for none
  std::int64_t at_ms = 0;
};

class SimWorld {
 public:
  // `root` is a host directory standing for the machine's drives: the Windows path
  // "C:\Pat98\Uy-A.jra" is the host file root/C/Pat98/Uy-A.jra. Names are matched
  // without regard to ASCII case, as on Windows. The clock starts at `start`.
  SimWorld(std::filesystem::path root, LocalTime start);
  ~SimWorld();
  SimWorld(const SimWorld&) = delete;
  SimWorld& operator=(const SimWorld&) = delete;

  Platform& platform();
  ui::FormHost& form_host();

  // --- virtual clock
  std::int64_t now_ms() const;  // virtual milliseconds since the world began
  LocalTime Now() const;
  // Sets the time of day (and keeps the date); nothing is dispatched by the jump itself.
  void SetTimeOfDay(int hour, int minute, int second);

  // --- scheduled work, run during message processing once its time has come
  using EventId = std::uint64_t;
  EventId After(std::int64_t delay_ms, std::function<void()> action);
  void Cancel(EventId id);

  // --- running the world from outside (the test is the event loop)
  // Advances virtual time by `duration_ms`, dispatching everything that falls due.
  void RunFor(std::int64_t duration_ms);
  // Runs until `condition` holds (checked after each dispatch) or `max_ms` of virtual
  // time have passed; true when the condition held.
  bool RunUntil(const std::function<bool()>& condition, std::int64_t max_ms);

  // --- passing over quiet ticks
  // On by default. When nothing but timer ticks is due, the ticks that every armed timer
  // says would change nothing it cannot account for (ui::Timer::quiet_for_ms) are passed
  // over: the clock moves on to where a tick may matter, and each timer is handed its
  // passed ticks at once (ui::Timer::on_ticks_passed) instead of running them one by one.
  // Never past an event, a posted message or the end of RunFor and RunUntil; RunUntil's
  // condition is checked after the passing as after one dispatch. Off, every tick runs:
  // a day must come out the same either way.
  void SetPassingQuietTicks(bool on);
  bool passing_quiet_ticks() const;
  // The timer ticks run one by one and those passed over, so far.
  struct TickCounts {
    std::int64_t run = 0;
    std::int64_t passed = 0;
  };
  TickCounts tick_counts() const;

  // --- windows
  WindowHandle CreateWindow(const WindowOptions& options);
  void DestroyWindow(WindowHandle window);  // children too
  void SetCaption(WindowHandle window, std::string_view caption);
  // Top-level windows, topmost first (new and foreground windows go on top).
  std::vector<WindowHandle> TopLevelWindows() const;
  // Direct children in creation order.
  std::vector<WindowHandle> Children(WindowHandle parent) const;
  WindowHandle Parent(WindowHandle window) const;
  WindowHandle Foreground() const;
  // A hung window: Send to it gives nullopt after the send time-out; messages posted
  // to it wait in the queue until it answers again.
  void SetHung(WindowHandle window, bool hung);
  bool IsVisible(WindowHandle window) const;
  void SetVisible(WindowHandle window, bool visible);

  const std::vector<MessageRecord>& messages() const;
  // Moves and foregrounds asked through the Desktop interface, in order.
  const std::vector<WindowAction>& window_actions() const;
  // Forgets the messages and the window actions recorded so far.
  void ClearMessages();

  // --- message boxes (answered at once; the test reads what was shown)
  const std::vector<ShownMessageBox>& message_boxes() const;
  void ClearMessageBoxes();
  // Called while a box is up (before it is answered), e.g. to act as the user meanwhile.
  void OnMessageBox(std::function<void(const ShownMessageBox&)> handler);

  // --- clipboard
  std::optional<std::string> clipboard_text() const;
  bool clipboard_private() const;  // the last SetText was marked private
  // SetText/Empty then retry for kClipboardRetryMs in 10 ms slices, each dispatching
  // what has fallen due before it sleeps, as the program's waits do; they fail if the
  // clipboard is still held then.
  void SetClipboardHeldByOther(bool held);

  // --- shell: a program is a file in the simulated file system plus a launcher
  using Launcher = std::function<void(std::string_view working_directory)>;
  // Creates the file `windows_path` and runs `launcher` when the shell opens it.
  void InstallProgram(std::string_view windows_path, Launcher launcher);
  // A program whose process the shell can follow: whether it runs, and how it is ended
  // at once (as TerminateProcess would). Opening it while it runs starts a process that
  // ends at once, as a program that runs only once does.
  struct ProcessHooks {
    std::function<bool()> running;
    std::function<void()> end;
  };
  void InstallProgram(std::string_view windows_path, Launcher launcher, ProcessHooks hooks);
  // The processes the shell was asked to end, in order.
  const std::vector<ProcessId>& ended_processes() const;
  struct ShellRequest {
    std::string file, parameters, directory;
    int show_mode = 0;
    int result = 0;
  };
  const std::vector<ShellRequest>& shell_requests() const;

  // --- files
  std::filesystem::path HostPath(std::string_view windows_path) const;
  void WriteFile(std::string_view windows_path, std::string_view bytes);
  void SetAttributes(std::string_view windows_path, std::uint32_t attributes);
  void SetUnreadable(std::string_view windows_path, bool unreadable);  // opening fails
  void SetUnwritable(std::string_view windows_path, bool unwritable);  // INI writes fail
  void SetProgramPath(std::string_view windows_path);  // default "C:\Velmora\Velmora.exe"
  // What the program file at `windows_path` says of itself in its version resource (kept
  // for that path, not in the bytes: a copy of the file has none).
  void SetVersionStrings(std::string_view windows_path, VersionStrings strings);

  // --- environment of the simulated process
  void SetEnvironment(std::string_view name, std::string_view value);

  // --- secrets: the sim's SecretStore is reversible and protects nothing; its blobs
  // start with "SIM-NOT-PROTECTED:". Failing: Protect and Unprotect give nullopt.
  void SetSecretStoreFailing(bool failing);

  // --- web posts (sent at once; the test reads what was sent)
  struct WebPostRecord {
    std::uint64_t id = 0;
    WebAddress address;
    std::string body;
    std::int64_t at_ms = 0;
  };
  const std::vector<WebPostRecord>& web_posts() const;
  // Posts from now on fail with `problem`; "" delivers them again.
  void SetWebPostProblem(std::string problem);
  // How long (virtual time) a post takes before its outcome is told; 0 at first.
  void SetWebPostDelay(std::int64_t delay_ms);

  // --- forms realized by form_host()
  const std::string& application_title() const;
  // Explicit repaints (FormHost::Repaint) of `form` so far.
  int RepaintCount(const ui::Form& form) const;
  // Called at each explicit repaint, with the form as it is painted.
  void OnRepaint(std::function<void(const ui::Form&)> handler);
  // The form realized as `window`, nullptr for other windows. Posting WM_CLOSE (0x0010)
  // to a form's window closes it as the user would; closing the main form ends Run.
  ui::Form* FormOf(WindowHandle window) const;

  // --- the keyboard on forms realized by form_host(): the user's keys as a host gives
  // them (ui/panel_keys.h)
  // The control of `form` that has the focus (Control::Focus, or moved by a key);
  // nullptr when none has, or when it can no longer take the focus (hidden, disabled).
  ui::Control* Focused(const ui::Form& form) const;
  // Presses `key` with the focus where it is; nothing without a focus.
  void PressKey(ui::Form& form, ui::PanelKey key);
  // Types `text` (UTF-8) at the end of the focused control's text: an edit takes as many
  // characters as its length limit leaves room for, an editable list takes them all, a
  // pick-only list and every other control ignore them.
  void Type(ui::Form& form, std::string_view text);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace velmora::platform::sim
