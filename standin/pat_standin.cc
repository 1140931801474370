#include "standin/pat_standin.h"

#include <algorithm>

#include "platform/window_messages.h"

namespace velmora::standin {

PatStandIn::PatStandIn(Scenario scenario, StandInHost& host, StandInServices services,
                       std::shared_ptr<FaultBook> faults)
    : scenario_(std::move(scenario)),
      host_(host),
      clock_(services.clock),
      clipboard_(services.clipboard),
      directory_(services.files, std::move(services.directory)),
      faults_(faults ? std::move(faults) : std::make_shared<FaultBook>(scenario_.faults)),
      files_(host, directory_, *faults_, scenario_.recorded_folder, scenario_.behaviour.grease),
      balance_yen_(scenario_.account.balance_yen),
      alive_(std::make_shared<bool>(true)),
      log_(scenario_.behaviour.log_wrap_restart) {}

PatStandIn::~PatStandIn() = default;

// --- time and windows

int PatStandIn::NowSeconds() {
  platform::LocalTime now = clock_.Now();
  return now.hour * 3600 + now.minute * 60 + now.second;
}

int PatStandIn::WindowDelayMs() const {
  return std::max(scenario_.window_delay_ms, 0) + faults_->ExtraWindowDelayMs();
}

Screen& PatStandIn::NewScreen(ScreenRole role, std::string_view class_name,
                              std::string_view caption, Box box) {
  ScreenId id = next_screen_++;
  auto screen = std::make_unique<Screen>(id, role, class_name, caption, box);
  Screen& result = *screen;
  screens_.emplace(id, std::move(screen));
  return result;
}

void PatStandIn::ShowLater(Screen& screen) {
  ScreenId id = screen.id();
  std::weak_ptr<bool> alive = alive_;
  host_.After(WindowDelayMs(), [this, alive, id] {
    if (!alive.lock()) return;
    Screen* target = Live(id);
    if (!target) return;
    shown_order_.push_back(id);
    host_.Show(*target);
  });
}

Screen* PatStandIn::Live(ScreenId id) {
  auto it = screens_.find(id);
  if (it == screens_.end() || it->second->closing()) return nullptr;
  return it->second.get();
}

const Screen* PatStandIn::FindScreen(ScreenId id) const {
  auto it = screens_.find(id);
  return it == screens_.end() ? nullptr : it->second.get();
}

std::vector<const Screen*> PatStandIn::screens() const {
  std::vector<const Screen*> result;
  for (ScreenId id : shown_order_) {
    const Screen* screen = FindScreen(id);
    if (screen && !screen->closing()) result.push_back(screen);
  }
  return result;
}

void PatStandIn::CloseScreen(ScreenId id) {
  Screen* screen = Live(id);
  if (!screen) return;
  // The window goes once the message at hand has been handled: its handler may be
  // running right now.
  screen->set_closing();
  std::weak_ptr<bool> alive = alive_;
  host_.After(0, [this, alive, id] {
    if (!alive.lock()) return;
    auto it = screens_.find(id);
    if (it == screens_.end()) return;
    if (std::find(shown_order_.begin(), shown_order_.end(), id) != shown_order_.end()) {
      host_.Close(*it->second);
      std::erase(shown_order_, id);
    }
    screens_.erase(it);
  });
}

void PatStandIn::Changed(Screen& screen) {
  if (std::find(shown_order_.begin(), shown_order_.end(), screen.id()) != shown_order_.end()) {
    host_.Refresh(screen);
  }
}

std::vector<std::string> PatStandIn::CourseNames() const {
  std::vector<std::string> names;
  for (const Meeting& meeting : scenario_.meetings) {
    names.emplace_back(CourseNameOf(meeting.course_code));
  }
  return names;
}

std::intptr_t PatStandIn::OnMessage(ScreenId id, int node, unsigned message, std::uintptr_t wparam,
                                    std::intptr_t lparam) {
  Screen* screen = Live(id);
  if (!screen) return 0;
  auto clipboard = [this] { return clipboard_.GetText(); };
  if (screen->Handle(node, message, wparam, lparam, clipboard)) {
    // The handler may have closed the screen; a closing screen is not painted again.
    if (Screen* still = Live(id)) Changed(*still);
  }
  return 0;
}

void PatStandIn::OnClick(ScreenId id, int node, int x, int y) {
  Screen* screen = Live(id);
  if (!screen) return;
  if (screen->Click(node, x, y)) {
    if (Screen* still = Live(id)) Changed(*still);
  }
}

void PatStandIn::OnUserClose(ScreenId id) {
  Screen* screen = Live(id);
  if (!screen) return;
  switch (screen->role()) {
    case ScreenRole::kLogin:
    case ScreenRole::kMainMenu:
      Quit();
      return;
    case ScreenRole::kMessage:
    case ScreenRole::kError: {
      int ok = screen->FindChild(Screen::kRoot, -1, kDialogButtonClass, "OK");
      if (ok >= 0) OnMessage(id, ok, platform::kBmClick, 0, 0);
      return;
    }
    case ScreenRole::kCommunication:
      if (communication_ && communication_->screen == id && !communication_->running) {
        OnCommunicationCancel();
      }
      return;
    default:
      break;
  }
  for (ScreenId* role : {&question_, &guide_, &information_, &vote_, &amount_, &vote_result_}) {
    if (*role == id) *role = 0;
  }
  CloseScreen(id);
}

// --- start and end

void PatStandIn::Start() {
  Resolve(scenario_, NowSeconds());
  RestoreFromLedger();
  if (scenario_.stale_files) PlaceStaleFiles();
  PlaceStartingTicketLog();
  TakeUpTicketLog();
  Bytes patwin = PatwinDefBytes(scenario_.account.subscriber);
  std::string ignored;
  directory_.Write(kPatwinDefFileName, patwin, ignored);
  OpenLogin();
}

void PatStandIn::Quit() {
  if (quit_) return;
  quit_ = true;
  // A communication still running brings nothing: PAT is gone before its answer.
  communication_.reset();
  // Files still coming late are written as PAT closes, so its log matches what was sold.
  files_.FlushLate();
  std::vector<ScreenId> open;
  for (const auto& [id, screen] : screens_) open.push_back(id);
  for (ScreenId id : open) CloseScreen(id);
  host_.Quit();
}

// --- message boxes

void PatStandIn::ShowBox(bool error, std::string_view text, std::function<void()> on_ok,
                         bool at_once) {
  Screen& screen = NewScreen(error ? ScreenRole::kError : ScreenRole::kMessage, kDialogClass,
                             error ? kErrorCaption : kMessageCaption, MessageWindowBox());
  MessageScreen ids = BuildMessage(screen, text);
  ScreenId id = screen.id();
  screen.node(ids.ok).on_press = [this, id, on_ok = std::move(on_ok)] {
    if (!Live(id)) return;
    CloseScreen(id);
    if (on_ok) on_ok();
  };
  if (at_once) {
    shown_order_.push_back(id);
    host_.Show(screen);
  } else {
    ShowLater(screen);
  }
}

}  // namespace velmora::standin
