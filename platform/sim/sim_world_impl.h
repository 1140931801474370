#pragma once
// Inside of SimWorld: the shared state of the simulated machine and the objects that
// present it through the platform interfaces. Only platform/sim includes this.

#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sim/sim_world.h"

namespace velmora::platform::sim {

// How long a send to a hung window blocks before it gives up.
inline constexpr std::int64_t kSendTimeoutMs = 5000;
// How long SetText/Empty keep retrying while another program holds the clipboard, and
// how long each wait between two tries lasts.
inline constexpr std::int64_t kClipboardRetryMs = 1000;
inline constexpr int kClipboardWaitSliceMs = 10;
// The shell's result for a successful start (anything above 32 means success).
inline constexpr int kShellSuccess = 42;

struct SimWindow {
  WindowHandle handle = kNoWindow;
  std::string class_name;
  std::string caption;
  WindowHandle parent = kNoWindow;
  Rect rect;
  WindowProc proc;
  std::string owner;
  std::vector<WindowHandle> children;  // creation order
  bool hung = false;
  bool visible = true;
};

struct PostedMessage {
  WindowHandle window = kNoWindow;
  unsigned message = 0;
  std::uintptr_t wparam = 0;
  std::intptr_t lparam = 0;
};

// A form's timer as the simulated system runs it.
struct TimerSlot {
  const ui::Timer* timer = nullptr;
  ui::Form* form = nullptr;
  bool armed = false;  // a disarmed slot is kept for the next arming (no allocation per tick)
  std::int64_t interval_ms = 0;
  std::int64_t due_ms = 0;
  std::uint64_t order = 0;  // arming order, breaks ties between timers due at once
};

// A file or directory of the simulated machine, held in memory.
struct SimFileNode {
  std::string name;  // as it was first made ("Uy-A.jra"), whatever spelling finds it later
  bool directory = false;
  std::string bytes;   // a file's contents
  LocalTime modified;  // a file's last write, by the machine's clock
  // A directory's entries by their names in lower case (names are matched without regard
  // to ASCII case, as on Windows).
  std::map<std::string, std::unique_ptr<SimFileNode>, std::less<>> children;
};

// The machine's drives and files, in memory: a day writes and reads PAT's files thousands
// of times, and nothing of it touches the host's disk. Names are matched without regard
// to ASCII case and keep the spelling they were made with.
class SimFileSystem final : public FileSystem {
 public:
  SimFileSystem();

  bool Exists(std::string_view path) override;
  ReadResult ReadPrefix(std::string_view path, std::size_t count) override;
  std::vector<DirectoryEntry> List(std::string_view pattern) override;
  std::optional<std::uint32_t> Attributes(std::string_view path) override;
  bool SetCurrentDirectory(std::string_view path) override;
  std::string ProgramPath() override { return program_path_; }
  std::optional<std::uintmax_t> Size(std::string_view path) override;
  bool WriteWholeFile(std::string_view path, std::string_view bytes, std::string& error) override;
  bool AppendToFile(std::string_view path, std::string_view bytes, std::string& error) override;
  bool CreateDirectories(std::string_view path, std::string& error) override;
  VersionStrings ProgramVersionStrings(std::string_view path) override;
  // A file's last write by the machine's clock, or the time it was dated with (an earlier
  // day's too); nullopt for a directory or no such file.
  std::optional<LocalTime> WrittenAt(std::string_view path) override;
  bool SetWrittenAt(std::string_view path, const LocalTime& time, std::string& error) override;

  // A key that is equal for every spelling of the same path.
  std::string PathKey(std::string_view windows_path) const;
  // Makes the file (and the directories above it) holding `bytes`; throws when a file
  // stands where a directory must be, or a directory where the file must be.
  void WriteFile(std::string_view windows_path, std::string_view bytes);
  // The whole file; nullopt when there is none (or it is a directory).
  std::optional<std::string> ReadWhole(std::string_view windows_path) const;
  // Takes the file away; false when there is none.
  bool RemoveFile(std::string_view windows_path);
  // Every file of the machine as its full path, spelled as it was made, in no set order.
  std::vector<std::string> FilePaths() const;
  void SetAttributes(std::string_view windows_path, std::uint32_t attributes);
  void SetUnreadable(std::string_view windows_path, bool unreadable);
  void SetUnwritable(std::string_view windows_path, bool unwritable);
  bool IsUnreadable(std::string_view windows_path) const;
  bool IsUnwritable(std::string_view windows_path) const;
  void SetProgramPath(std::string_view windows_path);
  void SetVersionStrings(std::string_view windows_path, VersionStrings strings);
  const std::string& current_directory() const { return current_directory_; }
  // The machine's clock, which dates every file written: a listing tells the virtual time
  // of the last write, so that a day plays the same byte for byte.
  void SetClock(std::function<LocalTime()> now) { now_ = std::move(now); }

 private:
  // The node at `path` (relative paths from the current directory); nullptr when there is
  // none.
  SimFileNode* Find(std::string_view path) const;
  // The directory `parts` of drive `drive`, made with what is missing above it when
  // `make`; nullptr when a file stands in the way (or, without `make`, it is not there).
  SimFileNode* Directory(char drive, const std::vector<std::string>& parts, std::size_t count,
                         bool make);
  // Writes `bytes` into the file at `path`, replacing it or adding to it.
  bool Write(std::string_view path, std::string_view bytes, bool append, std::string& error);
  void NoteWritten(SimFileNode& file);

  // The drives by their upper-case letter; a drive is there once something was made on it.
  std::map<char, std::unique_ptr<SimFileNode>> drives_;
  // Nodes found, by the path as asked (after the current directory and "|" for a relative
  // one): a day asks for the same few paths thousands of times. Only what is there is
  // kept, and taking a file away forgets them all.
  struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const {
      return std::hash<std::string_view>{}(path);
    }
  };
  mutable std::unordered_map<std::string, SimFileNode*, PathHash, std::equal_to<>> found_;
  std::string program_path_;
  std::string current_directory_;
  std::map<std::string, std::uint32_t> attributes_;
  std::set<std::string> unreadable_;
  std::set<std::string> unwritable_;
  std::map<std::string, VersionStrings> versions_;  // by path key
  std::function<LocalTime()> now_;
};

class SimPrivateProfile final : public PrivateProfile {
 public:
  explicit SimPrivateProfile(SimFileSystem& files) : files_(files) {}
  std::string ReadString(std::string_view file, std::string_view section, std::string_view key,
                         std::string_view fallback) override;
  bool WriteString(std::string_view file, std::string_view section, std::string_view key,
                   std::string_view value) override;

 private:
  SimFileSystem& files_;
};

class SimDesktop final : public Desktop {
 public:
  explicit SimDesktop(SimWorld::Impl& world) : world_(world) {}
  WindowHandle FindTopLevel(std::string_view class_name, std::string_view caption) override;
  WindowHandle FindChild(WindowHandle parent, WindowHandle after, std::string_view class_name,
                         std::optional<std::string_view> caption) override;
  std::optional<Rect> GetRect(WindowHandle window) override;
  bool Move(WindowHandle window, int left, int top, int width, int height, bool repaint) override;
  bool BringToForeground(WindowHandle window) override;
  std::optional<std::intptr_t> Send(WindowHandle window, unsigned message, std::uintptr_t wparam,
                                    std::intptr_t lparam) override;
  bool Post(WindowHandle window, unsigned message, std::uintptr_t wparam,
            std::intptr_t lparam) override;
  bool IsWindow(WindowHandle window) override;
  std::string GetCaption(WindowHandle window) override;
  std::string GetClassName(WindowHandle window) override;
  std::vector<WindowHandle> TopLevelWindows() override;
  std::vector<WindowHandle> Children(WindowHandle parent) override;
  std::optional<WindowFacts> Facts(WindowHandle window) override;
  // The simulated machine has no pixels.
  std::string ScreenPicture() override { return {}; }

 private:
  SimWorld::Impl& world_;
};

class SimClock final : public Clock {
 public:
  explicit SimClock(SimWorld::Impl& world) : world_(world) {}
  LocalTime Now() override;
  std::string LongTimeText(const LocalTime& time) override;
  std::int64_t MonotonicMs() override;

 private:
  SimWorld::Impl& world_;
};

class SimEventLoop final : public EventLoop {
 public:
  explicit SimEventLoop(SimWorld::Impl& world) : world_(world) {}
  void ProcessPendingMessages() override;
  void Sleep(int milliseconds) override;
  int Run() override;
  void Quit(int exit_code) override;

 private:
  SimWorld::Impl& world_;
};

class SimClipboard final : public Clipboard {
 public:
  explicit SimClipboard(SimWorld::Impl& world) : world_(world) {}
  bool SetText(std::string_view utf8, ClipboardContent content) override;
  bool Empty() override;
  // Does not wait while the clipboard is held: the stand-in reads it inside a Send, where
  // nothing else may be dispatched.
  std::optional<std::string> GetText() override;

 private:
  // Waits while another program holds the clipboard, as the real one does: in slices
  // that first dispatch what is due, then sleep. False when it is still held after
  // kClipboardRetryMs.
  bool WaitUntilFree();

  SimWorld::Impl& world_;
};

class SimShell final : public Shell {
 public:
  explicit SimShell(SimWorld::Impl& world) : world_(world) {}
  int Open(std::string_view file, std::string_view parameters, std::string_view directory,
           WindowHandle owner, int show_mode) override;
  ProcessId LastStarted() const override;
  bool Running(ProcessId process) override;
  bool End(ProcessId process) override;

 private:
  SimWorld::Impl& world_;
};

class SimMessageBoxes final : public MessageBoxes {
 public:
  explicit SimMessageBoxes(SimWorld::Impl& world) : world_(world) {}
  void Show(std::string_view text, std::string_view caption) override;
  void ShowWithNote(std::string_view text, std::string_view note,
                    std::string_view caption) override;

 private:
  SimWorld::Impl& world_;
};

// A stand-in for DPAPI in tests. It does NOT protect anything: the "blob" is the text
// in hexadecimal behind a marker, so that a test can tell protected from plain text.
class SimSecretStore final : public SecretStore {
 public:
  static constexpr std::string_view kMarker = "SIM-NOT-PROTECTED:";
  std::optional<std::string> Protect(std::string_view plain) override;
  std::optional<std::string> Unprotect(std::string_view blob) override;
  bool failing = false;  // Protect and Unprotect fail, as DPAPI without a user profile
};

class SimEnvironment final : public Environment {
 public:
  std::optional<std::string> Get(std::string_view name) override;
  bool Set(std::string_view name, std::string_view value) override;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// Posts are "sent" at once and recorded; they fail while the test says so.
class SimWebPoster final : public WebPoster {
 public:
  explicit SimWebPoster(SimWorld::Impl& world) : world_(world) {}
  std::uint64_t Post(const WebAddress& address, std::string body) override;
  std::vector<PostOutcome> TakeOutcomes() override;

 private:
  SimWorld::Impl& world_;
  std::deque<std::pair<std::int64_t, PostOutcome>> finished_;  // told from the virtual time given
};

class SimFormHost final : public ui::FormHost, private ui::FormObserver {
 public:
  // Forms must be destroyed (or passed to Destroy) before the world that hosts them.
  explicit SimFormHost(SimWorld::Impl& world) : world_(world) {}

  void SetApplicationTitle(std::string_view title) override { application_title_ = title; }
  void Realize(ui::Form& form, bool main) override;
  void Repaint(ui::Form& form) override;
  void Destroy(ui::Form& form) override;
  WindowHandle Handle(const ui::Form& form) override;

  const std::string& application_title() const { return application_title_; }
  int RepaintCount(const ui::Form& form) const;
  ui::Form* FormOf(WindowHandle window) const;
  std::function<void(const ui::Form&)> on_repaint;

  ui::Control* Focused(const ui::Form& form) const;
  void PressKey(ui::Form& form, ui::PanelKey key);
  void Type(ui::Form& form, std::string_view text);

 private:
  struct Realized {
    WindowHandle window = kNoWindow;
    bool main = false;
    int repaints = 0;
    ui::Control* focused = nullptr;
  };

  void ControlChanged(ui::Control& control, ui::Change change) override;
  void MenuItemChanged(ui::MenuItem& item) override;
  void TimerChanged(ui::Timer& timer) override;
  void FormChanged(ui::Form& form, ui::Change change) override;
  std::intptr_t FormProc(ui::Form& form, unsigned message);

  SimWorld::Impl& world_;
  std::string application_title_;
  std::map<const ui::Form*, Realized> forms_;
  // The form of each timer (a handful, looked up at every arming): a vector.
  std::vector<std::pair<const ui::Timer*, ui::Form*>> timer_forms_;
};

struct SimWorld::Impl {
  explicit Impl(LocalTime start);

  // --- clock
  std::int64_t now_ms = 0;
  LocalTime start;
  std::int64_t time_of_day_offset_ms = 0;  // time of day (ms after start's midnight) at now_ms 0
  LocalTime Now() const;
  void SetTimeOfDay(int hour, int minute, int second);
  // The date of the day Now() last fell on (the clock is read on every tick).
  mutable std::int64_t dated_day_ = std::numeric_limits<std::int64_t>::min();
  mutable LocalTime dated_;
  // The time Now() gave last, and for which ms after the first day's midnight: the clock
  // is read many times at one moment.
  mutable std::int64_t shown_at_ = std::numeric_limits<std::int64_t>::min();
  mutable LocalTime shown_;

  // --- windows
  std::map<WindowHandle, SimWindow> windows;
  std::vector<WindowHandle> z_order;  // top-level windows, topmost first
  WindowHandle foreground = kNoWindow;
  WindowHandle next_handle = 0x10010;
  std::vector<MessageRecord> messages;
  std::vector<WindowAction> window_actions;
  SimWindow* Find(WindowHandle window);
  WindowHandle CreateWindow(const WindowOptions& options);
  void DestroyWindow(WindowHandle window);
  void Raise(WindowHandle window);
  std::intptr_t Deliver(WindowHandle window, unsigned message, std::uintptr_t wparam,
                        std::intptr_t lparam, bool posted);

  // --- pending work
  std::deque<PostedMessage> posted;
  std::map<std::pair<std::int64_t, EventId>, std::function<void()>> events;
  std::map<EventId, std::int64_t> event_due;
  // The events due at a time of day, by the time they wait for in ms after the first day's
  // midnight: setting the clock moves them.
  std::map<EventId, std::int64_t> clock_events;
  EventId Schedule(std::int64_t due_ms, std::function<void()> action);
  void Reschedule(EventId id, std::int64_t due_ms);
  EventId next_event = 1;
  // The timers ever armed (a handful), looked at on every dispatch: kept in a vector.
  std::vector<TimerSlot> timers;
  TimerSlot* FindTimer(const ui::Timer& timer);
  std::uint64_t next_timer_order = 1;
  void ArmTimer(ui::Form& form, const ui::Timer& timer);
  void DisarmTimer(const ui::Timer& timer);
  // Dispatches one piece of pending work that is due now; false when there is none.
  bool DispatchOne();
  // The earliest moment at which something becomes due; nullopt when nothing can.
  std::optional<std::int64_t> NextDue() const;
  // When nothing is due now and no event comes before: passes over the ticks the armed
  // timers say are quiet, up to where one may matter but no later than `end` (a tick due
  // at `end` may be passed), and hands them to their forms at once. False when it passed
  // none.
  bool PassQuietTicks(std::optional<std::int64_t> end);
  bool pass_quiet_ticks = true;
  SimWorld::TickCounts tick_counts;
  bool quit_requested = false;
  int exit_code = 0;

  // --- clipboard
  std::optional<std::string> clipboard_text;
  bool clipboard_private = false;
  bool clipboard_held_by_other = false;

  // --- shell
  std::map<std::string, Launcher> programs;  // by path key
  std::vector<ShellRequest> shell_requests;
  std::map<std::string, SimWorld::ProcessHooks> process_hooks;  // by path key
  std::map<ProcessId, std::string> processes;  // started and followed: the program's key
  ProcessId next_process = 1000;
  ProcessId last_started = kNoProcess;
  std::vector<ProcessId> ended_processes;

  // --- message boxes
  std::vector<ShownMessageBox> message_boxes;
  std::function<void(const ShownMessageBox&)> on_message_box;

  SimFileSystem files;
  SimPrivateProfile profile;
  SimDesktop desktop;
  SimClock clock;
  SimEventLoop loop;
  SimClipboard clipboard;
  SimShell shell;
  SimMessageBoxes boxes;
  SimSecretStore secrets;
  SimEnvironment environment;
  SimFormHost form_host;
  // --- web posts
  std::vector<SimWorld::WebPostRecord> web_posts;
  std::string web_post_problem;  // "" : posts are delivered
  std::int64_t web_post_delay_ms = 0;
  SimWebPoster web;
  Platform platform;
};

}  // namespace velmora::platform::sim
