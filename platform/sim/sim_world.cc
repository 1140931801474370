#include "platform/sim/sim_world.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

#include "platform/long_time_text.h"
#include "platform/sim/sim_world_impl.h"

namespace velmora::platform::sim {
namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
constexpr std::int64_t kLongestPassMs = 60LL * 60 * 1000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

SimWorld::Impl::Impl(std::filesystem::path root, LocalTime start_time)
    : start(start_time),
      time_of_day_offset_ms(
          ((start_time.hour * 60LL + start_time.minute) * 60 + start_time.second) * 1000 +
          start_time.millisecond),
      files(std::move(root)),
      profile(files),
      desktop(*this),
      clock(*this),
      loop(*this),
      clipboard(*this),
      shell(*this),
      boxes(*this),
      form_host(*this),
      web(*this),
      platform{desktop, clipboard, shell,   profile,     files, clock,
               loop,    boxes,     secrets, environment, web} {
  files.SetClock([this] { return Now(); });
}

// --- clock

LocalTime SimWorld::Impl::Now() const {
  const std::int64_t since_midnight = time_of_day_offset_ms + now_ms;
  const std::int64_t day_count = FloorDiv(since_midnight, kDayMs);
  const std::int64_t ms = since_midnight - day_count * kDayMs;
  if (day_count != dated_day_) {
    using namespace std::chrono;
    const year_month_day date{
        sys_days{year_month_day{year{start.year}, month{static_cast<unsigned>(start.month)},
                                day{static_cast<unsigned>(start.day)}}} +
        days{day_count}};
    dated_.year = static_cast<int>(date.year());
    dated_.month = static_cast<int>(static_cast<unsigned>(date.month()));
    dated_.day = static_cast<int>(static_cast<unsigned>(date.day()));
    dated_day_ = day_count;
  }
  LocalTime result;
  result.year = dated_.year;
  result.month = dated_.month;
  result.day = dated_.day;
  result.hour = static_cast<int>(ms / 3'600'000);
  result.minute = static_cast<int>(ms / 60'000 % 60);
  result.second = static_cast<int>(ms / 1000 % 60);
  result.millisecond = static_cast<int>(ms % 1000);
  return result;
}

void SimWorld::Impl::SetTimeOfDay(int hour, int minute, int second) {
  const std::int64_t days = FloorDiv(time_of_day_offset_ms + now_ms, kDayMs);
  const std::int64_t target = ((hour * 60LL + minute) * 60 + second) * 1000;
  time_of_day_offset_ms = days * kDayMs + target - now_ms;
}

LocalTime SimClock::Now() { return world_.Now(); }

std::string SimClock::LongTimeText(const LocalTime& time) {
  // A Japanese user's: no leading zero on the hour.
  return FormatLongTime(time, /*hour_leading_zero=*/false);
}

std::int64_t SimClock::MonotonicMs() { return world_.now_ms; }

// --- windows

SimWindow* SimWorld::Impl::Find(WindowHandle window) {
  auto it = windows.find(window);
  return it == windows.end() ? nullptr : &it->second;
}

WindowHandle SimWorld::Impl::CreateWindow(const WindowOptions& options) {
  if (options.parent != kNoWindow && !Find(options.parent)) {
    throw std::invalid_argument("CreateWindow: parent window does not exist");
  }
  SimWindow window;
  window.handle = next_handle;
  next_handle += 4;
  window.class_name = options.class_name;
  window.caption = options.caption;
  window.parent = options.parent;
  window.rect = options.rect;
  window.proc = options.proc;
  window.owner = options.owner;
  window.visible = options.visible;
  const WindowHandle handle = window.handle;
  windows.emplace(handle, std::move(window));
  if (options.parent == kNoWindow) {
    z_order.insert(z_order.begin(), handle);
  } else {
    Find(options.parent)->children.push_back(handle);
  }
  return handle;
}

void SimWorld::Impl::DestroyWindow(WindowHandle window) {
  SimWindow* found = Find(window);
  if (!found) return;
  const std::vector<WindowHandle> children = found->children;
  for (WindowHandle child : children) DestroyWindow(child);
  found = Find(window);
  if (!found) return;
  if (found->parent == kNoWindow) {
    std::erase(z_order, window);
  } else if (SimWindow* parent = Find(found->parent)) {
    std::erase(parent->children, window);
  }
  if (foreground == window) foreground = kNoWindow;
  windows.erase(window);
}

void SimWorld::Impl::Raise(WindowHandle window) {
  auto it = std::find(z_order.begin(), z_order.end(), window);
  if (it == z_order.end()) return;
  z_order.erase(it);
  z_order.insert(z_order.begin(), window);
}

std::intptr_t SimWorld::Impl::Deliver(WindowHandle window, unsigned message, std::uintptr_t wparam,
                                      std::intptr_t lparam, bool was_posted) {
  SimWindow* target = Find(window);
  if (!target) return 0;
  messages.push_back(MessageRecord{window, message, wparam, lparam, was_posted, now_ms});
  // A copy: the window may be destroyed by its own handler.
  WindowProc proc = target->proc;
  return proc ? proc(window, message, wparam, lparam) : 0;
}

// --- pending work

void SimWorld::Impl::ArmTimer(ui::Form& form, const ui::Timer& timer) {
  if (timer.interval_ms() <= 0) {
    DisarmTimer(timer);
    return;
  }
  TimerSlot* found = FindTimer(timer);
  TimerSlot& slot = found ? *found : timers.emplace_back();
  slot.timer = &timer;
  slot.form = &form;
  slot.armed = true;
  slot.interval_ms = timer.interval_ms();
  slot.due_ms = now_ms + timer.interval_ms();
  slot.order = next_timer_order++;
}

void SimWorld::Impl::DisarmTimer(const ui::Timer& timer) {
  if (TimerSlot* slot = FindTimer(timer)) slot->armed = false;
}

TimerSlot* SimWorld::Impl::FindTimer(const ui::Timer& timer) {
  for (TimerSlot& slot : timers) {
    if (slot.timer == &timer) return &slot;
  }
  return nullptr;
}

bool SimWorld::Impl::DispatchOne() {
  // Posted messages come first, in the order they were posted; a hung window's
  // messages wait for it.
  for (auto it = posted.begin(); it != posted.end(); ++it) {
    SimWindow* target = Find(it->window);
    if (target && target->hung) continue;
    const PostedMessage message = *it;
    posted.erase(it);
    if (target) Deliver(message.window, message.message, message.wparam, message.lparam, true);
    return true;
  }
  if (!events.empty() && events.begin()->first.first <= now_ms) {
    auto node = events.extract(events.begin());
    event_due.erase(node.key().second);
    node.mapped()();
    return true;
  }
  // Timers last, as WM_TIMER: at most one tick however many intervals have passed,
  // and the next one stays on the grid of the original arming.
  TimerSlot* due = nullptr;
  for (TimerSlot& slot : timers) {
    if (!slot.armed || slot.due_ms > now_ms) continue;
    if (!due || slot.due_ms < due->due_ms ||
        (slot.due_ms == due->due_ms && slot.order < due->order)) {
      due = &slot;
    }
  }
  if (!due) return false;
  due->due_ms += due->interval_ms * ((now_ms - due->due_ms) / due->interval_ms + 1);
  // The tick may arm another timer for the first time, which moves the slots.
  ui::Form* form = due->form;
  ui::Timer* timer = const_cast<ui::Timer*>(due->timer);
  ++tick_counts.run;
  form->TimerTick(*timer);
  return true;
}

std::optional<std::int64_t> SimWorld::Impl::NextDue() const {
  std::optional<std::int64_t> next;
  auto consider = [&next](std::int64_t at) {
    if (!next || at < *next) next = at;
  };
  for (const PostedMessage& message : posted) {
    auto it = windows.find(message.window);
    if (it == windows.end() || !it->second.hung) {
      consider(0);
      break;
    }
  }
  if (!events.empty()) consider(events.begin()->first.first);
  for (const TimerSlot& slot : timers) {
    if (slot.armed) consider(slot.due_ms);
  }
  return next;
}

bool SimWorld::Impl::PassQuietTicks(std::optional<std::int64_t> end) {
  if (!pass_quiet_ticks) return false;
  // No further than an event, the caller's end, or an hour at once (the counts stay
  // small); a posted message that a window can take now is never passed.
  std::int64_t horizon = now_ms + kLongestPassMs;
  if (end) horizon = std::min(horizon, *end + 1);
  if (!events.empty()) horizon = std::min(horizon, events.begin()->first.first);
  for (const PostedMessage& message : posted) {
    auto it = windows.find(message.window);
    if (it == windows.end() || !it->second.hung) return false;
  }
  std::int64_t first_due = horizon;
  for (const TimerSlot& slot : timers) {
    if (slot.armed) first_due = std::min(first_due, slot.due_ms);
  }
  if (first_due >= horizon) return false;  // no tick comes before the next event
  // Then no further than every armed timer allows.
  for (const TimerSlot& slot : timers) {
    if (!slot.armed) continue;
    const std::int64_t quiet = slot.timer->quiet_for_ms ? slot.timer->quiet_for_ms() : 0;
    if (quiet < horizon - now_ms) horizon = now_ms + std::max<std::int64_t>(quiet, 0);
    if (horizon <= first_due) return false;
  }

  // Every armed timer's ticks before the horizon, handed over in the order of the last of
  // them, with the clock at that last tick, as if they had run.
  struct Passed {
    const ui::Timer* timer = nullptr;
    ui::Form* form = nullptr;
    int count = 0;
    std::int64_t last_ms = 0;
    std::uint64_t order = 0;
  };
  constexpr std::size_t kMostTimers = 8;  // a form has a handful
  std::array<Passed, kMostTimers> passed;
  std::size_t passing = 0;
  for (const TimerSlot& slot : timers) {
    if (slot.armed && slot.due_ms < horizon && ++passing > kMostTimers) return false;
  }
  passing = 0;
  for (TimerSlot& slot : timers) {
    if (!slot.armed || slot.due_ms >= horizon) continue;
    const std::int64_t count = (horizon - 1 - slot.due_ms) / slot.interval_ms + 1;
    passed[passing++] = Passed{slot.timer, slot.form, static_cast<int>(count),
                               slot.due_ms + (count - 1) * slot.interval_ms, slot.order};
    slot.due_ms += count * slot.interval_ms;
  }
  auto earlier = [](const Passed& a, const Passed& b) {
    return a.last_ms != b.last_ms ? a.last_ms < b.last_ms : a.order < b.order;
  };
  for (std::size_t i = 1; i < passing; ++i) {
    for (std::size_t j = i; j > 0 && earlier(passed[j], passed[j - 1]); --j) {
      std::swap(passed[j], passed[j - 1]);
    }
  }
  for (std::size_t i = 0; i < passing; ++i) {
    const Passed& ticks = passed[i];
    now_ms = std::max(now_ms, ticks.last_ms);
    // An earlier timer's ticks may have stopped this one (the board closing itself).
    const TimerSlot* slot = FindTimer(*ticks.timer);
    if (!slot || !slot->armed) continue;
    tick_counts.passed += ticks.count;
    ticks.form->TicksPassed(*const_cast<ui::Timer*>(ticks.timer), ticks.count);
  }
  return true;
}

// --- the event loop of the program under test

void SimEventLoop::ProcessPendingMessages() {
  while (world_.DispatchOne()) {
  }
}

void SimEventLoop::Sleep(int milliseconds) {
  if (milliseconds > 0) world_.now_ms += milliseconds;
}

int SimEventLoop::Run() {
  while (!world_.quit_requested) {
    if (world_.DispatchOne()) continue;
    if (world_.PassQuietTicks(std::nullopt)) continue;
    const std::optional<std::int64_t> next = world_.NextDue();
    if (!next) break;  // nothing can ever happen again
    world_.now_ms = std::max(world_.now_ms, *next);
  }
  world_.quit_requested = false;
  return world_.exit_code;
}

void SimEventLoop::Quit(int exit_code) {
  world_.quit_requested = true;
  world_.exit_code = exit_code;
}

// --- SimWorld

SimWorld::SimWorld(std::filesystem::path root, LocalTime start)
    : impl_(std::make_unique<Impl>(std::move(root), start)) {}

SimWorld::~SimWorld() = default;

Platform& SimWorld::platform() { return impl_->platform; }
ui::FormHost& SimWorld::form_host() { return impl_->form_host; }

std::int64_t SimWorld::now_ms() const { return impl_->now_ms; }
LocalTime SimWorld::Now() const { return impl_->Now(); }
void SimWorld::SetTimeOfDay(int hour, int minute, int second) {
  impl_->SetTimeOfDay(hour, minute, second);
}

void SimWorld::SetPassingQuietTicks(bool on) { impl_->pass_quiet_ticks = on; }
bool SimWorld::passing_quiet_ticks() const { return impl_->pass_quiet_ticks; }
SimWorld::TickCounts SimWorld::tick_counts() const { return impl_->tick_counts; }

SimWorld::EventId SimWorld::After(std::int64_t delay_ms, std::function<void()> action) {
  const EventId id = impl_->next_event++;
  const std::int64_t due = impl_->now_ms + std::max<std::int64_t>(delay_ms, 0);
  impl_->events.emplace(std::make_pair(due, id), std::move(action));
  impl_->event_due.emplace(id, due);
  return id;
}

void SimWorld::Cancel(EventId id) {
  auto it = impl_->event_due.find(id);
  if (it == impl_->event_due.end()) return;
  impl_->events.erase(std::make_pair(it->second, id));
  impl_->event_due.erase(it);
}

void SimWorld::RunFor(std::int64_t duration_ms) {
  const std::int64_t end = impl_->now_ms + duration_ms;
  while (true) {
    if (impl_->DispatchOne()) continue;
    if (impl_->PassQuietTicks(end)) continue;
    const std::optional<std::int64_t> next = impl_->NextDue();
    if (!next || *next > end) break;
    impl_->now_ms = std::max(impl_->now_ms, *next);
  }
  impl_->now_ms = std::max(impl_->now_ms, end);
}

bool SimWorld::RunUntil(const std::function<bool()>& condition, std::int64_t max_ms) {
  const std::int64_t end = impl_->now_ms + max_ms;
  while (true) {
    if (condition()) return true;
    if (impl_->DispatchOne()) continue;
    if (impl_->PassQuietTicks(end)) continue;
    const std::optional<std::int64_t> next = impl_->NextDue();
    if (!next || *next > end) break;
    impl_->now_ms = std::max(impl_->now_ms, *next);
  }
  impl_->now_ms = std::max(impl_->now_ms, end);
  return condition();
}

WindowHandle SimWorld::CreateWindow(const WindowOptions& options) {
  return impl_->CreateWindow(options);
}
void SimWorld::DestroyWindow(WindowHandle window) { impl_->DestroyWindow(window); }

void SimWorld::SetCaption(WindowHandle window, std::string_view caption) {
  if (SimWindow* found = impl_->Find(window)) found->caption = std::string(caption);
}

std::vector<WindowHandle> SimWorld::TopLevelWindows() const { return impl_->z_order; }

std::vector<WindowHandle> SimWorld::Children(WindowHandle parent) const {
  auto it = impl_->windows.find(parent);
  return it == impl_->windows.end() ? std::vector<WindowHandle>{} : it->second.children;
}

WindowHandle SimWorld::Parent(WindowHandle window) const {
  auto it = impl_->windows.find(window);
  return it == impl_->windows.end() ? kNoWindow : it->second.parent;
}

WindowHandle SimWorld::Foreground() const { return impl_->foreground; }

void SimWorld::SetHung(WindowHandle window, bool hung) {
  if (SimWindow* found = impl_->Find(window)) found->hung = hung;
}

bool SimWorld::IsVisible(WindowHandle window) const {
  auto it = impl_->windows.find(window);
  return it != impl_->windows.end() && it->second.visible;
}

void SimWorld::SetVisible(WindowHandle window, bool visible) {
  if (SimWindow* found = impl_->Find(window)) found->visible = visible;
}

const std::vector<MessageRecord>& SimWorld::messages() const { return impl_->messages; }
const std::vector<WindowAction>& SimWorld::window_actions() const { return impl_->window_actions; }
void SimWorld::ClearMessages() {
  impl_->messages.clear();
  impl_->window_actions.clear();
}

const std::vector<ShownMessageBox>& SimWorld::message_boxes() const { return impl_->message_boxes; }
void SimWorld::ClearMessageBoxes() { impl_->message_boxes.clear(); }
void SimWorld::OnMessageBox(std::function<void(const ShownMessageBox&)> handler) {
  impl_->on_message_box = std::move(handler);
}

std::optional<std::string> SimWorld::clipboard_text() const { return impl_->clipboard_text; }
bool SimWorld::clipboard_private() const { return impl_->clipboard_private; }
void SimWorld::SetClipboardHeldByOther(bool held) { impl_->clipboard_held_by_other = held; }

void SimWorld::InstallProgram(std::string_view windows_path, Launcher launcher) {
  impl_->files.WriteFile(windows_path, "MZ");
  impl_->programs[impl_->files.PathKey(windows_path)] = std::move(launcher);
}

void SimWorld::InstallProgram(std::string_view windows_path, Launcher launcher,
                              ProcessHooks hooks) {
  InstallProgram(windows_path, std::move(launcher));
  impl_->process_hooks[impl_->files.PathKey(windows_path)] = std::move(hooks);
}

const std::vector<ProcessId>& SimWorld::ended_processes() const { return impl_->ended_processes; }

const std::vector<SimWorld::ShellRequest>& SimWorld::shell_requests() const {
  return impl_->shell_requests;
}

std::filesystem::path SimWorld::HostPath(std::string_view windows_path) const {
  return impl_->files.HostPath(windows_path);
}
void SimWorld::WriteFile(std::string_view windows_path, std::string_view bytes) {
  impl_->files.WriteFile(windows_path, bytes);
}
void SimWorld::SetAttributes(std::string_view windows_path, std::uint32_t attributes) {
  impl_->files.SetAttributes(windows_path, attributes);
}
void SimWorld::SetUnreadable(std::string_view windows_path, bool unreadable) {
  impl_->files.SetUnreadable(windows_path, unreadable);
}
void SimWorld::SetUnwritable(std::string_view windows_path, bool unwritable) {
  impl_->files.SetUnwritable(windows_path, unwritable);
}
void SimWorld::SetProgramPath(std::string_view windows_path) {
  impl_->files.SetProgramPath(windows_path);
}

void SimWorld::SetVersionStrings(std::string_view windows_path, VersionStrings strings) {
  impl_->files.SetVersionStrings(windows_path, std::move(strings));
}

void SimWorld::SetEnvironment(std::string_view name, std::string_view value) {
  impl_->environment.Set(name, value);
}

void SimWorld::SetSecretStoreFailing(bool failing) { impl_->secrets.failing = failing; }

const std::vector<SimWorld::WebPostRecord>& SimWorld::web_posts() const { return impl_->web_posts; }
void SimWorld::SetWebPostProblem(std::string problem) {
  impl_->web_post_problem = std::move(problem);
}
void SimWorld::SetWebPostDelay(std::int64_t delay_ms) { impl_->web_post_delay_ms = delay_ms; }

const std::string& SimWorld::application_title() const {
  return impl_->form_host.application_title();
}
int SimWorld::RepaintCount(const ui::Form& form) const {
  return impl_->form_host.RepaintCount(form);
}
void SimWorld::OnRepaint(std::function<void(const ui::Form&)> handler) {
  impl_->form_host.on_repaint = std::move(handler);
}
ui::Form* SimWorld::FormOf(WindowHandle window) const { return impl_->form_host.FormOf(window); }
ui::Control* SimWorld::Focused(const ui::Form& form) const {
  return impl_->form_host.Focused(form);
}
void SimWorld::PressKey(ui::Form& form, ui::PanelKey key) { impl_->form_host.PressKey(form, key); }
void SimWorld::Type(ui::Form& form, std::string_view text) { impl_->form_host.Type(form, text); }

}  // namespace velmora::platform::sim
