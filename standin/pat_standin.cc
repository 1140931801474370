#include "standin/pat_standin.h"

#include <algorithm>
#include <cstdio>

#include "platform/window_messages.h"
#include "standin/race_day.h"

namespace velmora::standin {
namespace {

constexpr int kSettlementCheckMs = 1000;

std::string RaceName(int race) { return std::to_string(race) + "R"; }

std::string BetTypeName(int bet_type) { return bet_type == 1 ? "単勝" : "複勝"; }

}  // namespace

PatStandIn::PatStandIn(Scenario scenario, StandInHost& host)
    : scenario_(std::move(scenario)),
      host_(host),
      faults_(scenario_.faults),
      files_(host, faults_, scenario_.recorded_folder),
      balance_yen_(scenario_.account.balance_yen),
      alive_(std::make_shared<bool>(true)) {}

PatStandIn::~PatStandIn() = default;

// --- time and windows

int PatStandIn::NowSeconds() {
  platform::LocalTime now = host_.Now();
  return now.hour * 3600 + now.minute * 60 + now.second;
}

int PatStandIn::WindowDelayMs() const {
  return std::max(scenario_.window_delay_ms, 0) + faults_.ExtraWindowDelayMs();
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
  auto clipboard = [this] { return host_.ClipboardText(); };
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

// --- start and log-in

void PatStandIn::Start() {
  Resolve(scenario_, NowSeconds());
  RestoreFromLedger();
  TakeUpTicketLog();
  Bytes patwin = PatwinDefBytes(scenario_.account.subscriber);
  host_.WriteFile(kPatwinDefFileName, patwin);
  OpenLogin();
}

void PatStandIn::Quit() {
  if (quit_) return;
  quit_ = true;
  // Files still coming late are written as PAT closes, so its log matches what was sold.
  files_.FlushLate();
  std::vector<ScreenId> open;
  for (const auto& [id, screen] : screens_) open.push_back(id);
  for (ScreenId id : open) CloseScreen(id);
  host_.Quit();
}

void PatStandIn::OpenLogin() {
  Screen& screen = NewScreen(ScreenRole::kLogin, kFormClass, kLoginCaption, LoginBox());
  login_ids_ = BuildLogin(screen);
  screen.node(login_ids_.ok).on_press = [this] { OnLogin(); };
  screen.node(login_ids_.quit).on_press = [this] { Quit(); };
  login_ = screen.id();
  ShowLater(screen);
}

void PatStandIn::OnLogin() {
  Screen* login = Live(login_);
  if (!login || login_pending_) return;
  const std::string number = login->node(login_ids_.number).text;
  const std::string pin = login->node(login_ids_.pin).text;
  bool right = number == scenario_.account.subscriber && pin == scenario_.account.pin;
  if (right && !faults_.TakeLoginError()) {
    CloseScreen(login_);
    login_ = 0;
    OpenQuestion();
    return;
  }
  // The host answers after a while; meanwhile the button does nothing.
  login_pending_ = true;
  std::string text = right ? "ホストとの接続に失敗しました。もう一度ログインしてください。"
                           : "加入者番号または暗証番号が正しくありません。";
  ShowBox(true, text, nullptr, false);
  std::weak_ptr<bool> alive = alive_;
  host_.After(WindowDelayMs(), [this, alive] {
    if (!alive.lock()) return;
    login_pending_ = false;
    if (Screen* screen = Live(login_)) {
      // A refused log-in starts again from empty boxes.
      screen->node(login_ids_.number).text.clear();
      screen->node(login_ids_.pin).text.clear();
      Changed(*screen);
    }
  });
}

void PatStandIn::OpenQuestion() {
  Screen& screen = NewScreen(ScreenRole::kQuestion, kFormClass, kQuestionCaption, QuestionBox());
  QuestionScreen ids = BuildQuestion(screen);
  ScreenId id = screen.id();
  question_ = id;
  screen.node(ids.fetch).on_press = [this, id] {
    CloseScreen(id);
    question_ = 0;
    Communication communication;
    communication.purpose = Purpose::kMeeting;
    communication.phase = "meeting";
    OpenCommunication(std::move(communication));
  };
  screen.node(ids.no_fetch).on_press = [this, id] {
    CloseScreen(id);
    question_ = 0;
    OpenGuide();
  };
  ShowLater(screen);
}

// --- meeting guide and main menu

void PatStandIn::OpenGuide() {
  if (Live(guide_)) return;
  std::vector<std::string> names = CourseNames();
  Screen& screen = NewScreen(ScreenRole::kGuide, kFormClass, kGuideCaption,
                             GuideBox(static_cast<int>(names.size())));
  GuideScreen ids = BuildGuide(screen, names);
  for (std::size_t i = 0; i < ids.courses.size(); ++i) {
    screen.node(ids.courses[i]).on_press = [this, i] { OnCourseChosen(static_cast<int>(i)); };
  }
  guide_ = screen.id();
  ShowLater(screen);
}

void PatStandIn::OnCourseChosen(int meeting_index) {
  chosen_meeting_ = meeting_index;
  CloseScreen(guide_);
  guide_ = 0;
  // The main menu comes (back) with its focus on the meeting guide's position.
  if (Screen* menu = Live(menu_)) {
    menu->node(menu_ids_.menu).menu.Set(kMenuGuide);
    Changed(*menu);
    return;
  }
  OpenMainMenu(kMenuGuide);
}

void PatStandIn::OpenMainMenu(int focus) {
  Screen& screen = NewScreen(ScreenRole::kMainMenu, kFormClass, kMainMenuCaption, MainMenuBox());
  menu_ids_ = BuildMainMenu(screen);
  Node& menu = screen.node(menu_ids_.menu);
  menu.menu.Set(focus);
  menu.on_open = [this](int position) { OnMenu(position); };
  menu_ = screen.id();
  ShowLater(screen);
}

void PatStandIn::OnMenu(int position) {
  Screen* menu = Live(menu_);
  bool opened = true;
  switch (position) {
    case kMenuVote:
      OpenVote();
      break;
    case kMenuInformation:
      OpenInformation();
      break;
    case kMenuGuide:
      OpenGuide();
      break;
    case kMenuQuit:
      Quit();
      return;
    default:
      opened = false;  // items the stand-in does not have
      break;
  }
  // Opening an item gives the focus back to the first position.
  if (opened && menu) menu->node(menu_ids_.menu).menu.Set(0);
}

// --- information window

void PatStandIn::OpenInformation() {
  if (Live(information_)) return;
  Screen& screen =
      NewScreen(ScreenRole::kInformation, kFormClass, kInformationCaption, InformationBox());
  information_ids_ = BuildInformation(screen, CourseNames());
  screen.node(information_ids_.course).list.Select(chosen_meeting_);
  Node& course = screen.node(information_ids_.course);
  if (course.list.selected() >= 0) course.caption = course.items[course.list.selected()];
  ScreenId id = screen.id();
  course.on_change = [this, id] {
    if (Screen* info = Live(id)) {
      Node& box = info->node(information_ids_.course);
      box.caption = box.items[static_cast<std::size_t>(box.list.selected())];
    }
  };
  screen.node(information_ids_.communicate).on_press = [this] { OnInformationCommunicate(); };
  screen.node(information_ids_.close).on_press = [this, id] {
    CloseScreen(id);
    information_ = 0;
  };
  information_ = id;
  ShowLater(screen);
}

void PatStandIn::OnInformationCommunicate() {
  Screen* info = Live(information_);
  if (!info || communication_) return;
  Node& status = info->node(information_ids_.status);
  if (!info->node(information_ids_.fetch_option).checked) {
    // "情報表示" shows what is on disk already: nothing to fetch.
    status.caption = "受信済みの情報を表示しています。";
    Changed(*info);
    return;
  }
  const GridState& grid = info->node(information_ids_.grid).grid;
  Communication communication;
  communication.purpose = Purpose::kInformation;
  communication.meeting_index = info->node(information_ids_.course).list.selected();
  communication.marks = grid;
  bool result = false, odds = false;
  for (int column = 0; column < grid.columns(); ++column) {
    result = result || grid.Marked(kInfoRowResult, column);
    odds = odds || grid.Marked(kInfoRowWinOdds, column);
  }
  communication.phase = result ? "result" : odds ? "odds" : "cards";
  status.caption = "通信の準備をしています。";
  Changed(*info);
  OpenCommunication(std::move(communication));
}

// --- vote windows

void PatStandIn::OpenVote() {
  if (Live(vote_)) return;
  Screen& screen = NewScreen(ScreenRole::kVote, kFormClass, kVoteCaption, VoteBox());
  vote_ids_ = BuildVote(screen, CourseNames());
  ScreenId id = screen.id();
  Node& course = screen.node(vote_ids_.course);
  course.list.Select(chosen_meeting_);
  course.on_change = [this, id] {
    if (Screen* vote = Live(id)) FillRaceList(*vote);
  };
  FillRaceList(screen);
  screen.node(vote_ids_.race).on_change = [this, id] {
    if (Screen* vote = Live(id)) {
      Node& race = vote->node(vote_ids_.race);
      race.caption = race.items[static_cast<std::size_t>(race.list.selected())];
    }
  };
  screen.node(vote_ids_.horses).on_enter = [this, id](GridState& grid) {
    Screen* vote = Live(id);
    // Horses are marked only in the ordinary mode, one horse per ticket.
    if (vote && vote->node(vote_ids_.ordinary).checked) grid.MarkOnly();
  };
  auto show_units = [this, id] {
    if (Screen* vote = Live(id)) {
      char text[32];
      std::snprintf(text, sizeof text, "%03d枚", units_keys_.value());
      vote->node(vote_ids_.units_label).caption = text;
    }
  };
  screen.node(vote_ids_.clear).on_press = [this, show_units] {
    units_keys_.Clear();
    show_units();
  };
  for (int digit = 0; digit <= 9; ++digit) {
    screen.node(vote_ids_.digits[digit]).on_press = [this, digit, show_units] {
      units_keys_.Push(digit);
      show_units();
    };
  }
  screen.node(vote_ids_.units_ok).on_press = [this] { units_confirmed_ = units_keys_.value(); };
  screen.node(vote_ids_.vote).on_press = [this] { OnVote(); };
  screen.node(vote_ids_.close).on_press = [this, id] {
    CloseScreen(id);
    vote_ = 0;
  };
  units_keys_.Clear();
  units_confirmed_ = 0;
  vote_ = id;
  ShowLater(screen);
}

void PatStandIn::FillRaceList(Screen& vote) {
  Node& course = vote.node(vote_ids_.course);
  int meeting_index = course.list.selected();
  Node& race = vote.node(vote_ids_.race);
  race.items.clear();
  if (meeting_index >= 0 && meeting_index < static_cast<int>(scenario_.meetings.size())) {
    const Meeting& meeting = scenario_.meetings[static_cast<std::size_t>(meeting_index)];
    course.caption = course.items[static_cast<std::size_t>(meeting_index)];
    // The list runs from the first race open for sale to the meeting's last race.
    int first = FirstOpenRace(meeting);
    int last = 0;
    for (const Race& entry : meeting.races) last = std::max(last, entry.number);
    for (int number = first; first > 0 && number <= last; ++number) {
      race.items.push_back(RaceName(number));
    }
  }
  race.list = ListSelection(static_cast<int>(race.items.size()), 0);
  race.caption = race.items.empty() ? "" : race.items.front();
}

void PatStandIn::OnVote() {
  Screen* vote = Live(vote_);
  if (!vote || Live(amount_) || communication_) return;
  KeyedTicket ticket;
  ticket.meeting_index = vote->node(vote_ids_.course).list.selected();
  ticket.race_index = vote->node(vote_ids_.race).list.selected();
  ticket.bet_type = vote->node(vote_ids_.win).checked     ? 1
                    : vote->node(vote_ids_.place).checked ? 2
                                                          : 0;
  const GridState& horses = vote->node(vote_ids_.horses).grid;
  for (int row = 0; row < horses.rows(); ++row) {
    for (int column = 0; column < horses.columns(); ++column) {
      if (horses.Marked(row, column)) ticket.horse = row * horses.columns() + column + 1;
    }
  }
  ticket.units = units_confirmed_;
  OpenAmount(ticket);
}

void PatStandIn::OpenAmount(const KeyedTicket& ticket) {
  pending_ticket_ = ticket;
  amount_keys_.Clear();
  amount_confirmed_ = 0;
  Screen& screen = NewScreen(ScreenRole::kAmount, kFormClass, kAmountCaption, AmountBox());
  amount_ids_ = BuildAmount(screen);
  ScreenId id = screen.id();
  char summary[160];
  std::string course =
      ticket.meeting_index >= 0 &&
              ticket.meeting_index < static_cast<int>(scenario_.meetings.size())
          ? std::string(CourseNameOf(
                scenario_.meetings[static_cast<std::size_t>(ticket.meeting_index)].course_code))
          : std::string("--");
  std::snprintf(summary, sizeof summary, "%s %s 馬番%d %d枚 金額を入力してください。",
                course.c_str(), BetTypeName(ticket.bet_type).c_str(), ticket.horse, ticket.units);
  screen.node(amount_ids_.summary).caption = summary;
  auto show_amount = [this, id] {
    if (Screen* amount = Live(id)) {
      amount->node(amount_ids_.amount_label).caption = std::to_string(amount_keys_.value()) + "円";
    }
  };
  screen.node(amount_ids_.clear).on_press = [this, show_amount] {
    amount_keys_.Clear();
    show_amount();
  };
  for (int digit = 0; digit <= 9; ++digit) {
    screen.node(amount_ids_.digits[digit]).on_press = [this, digit, show_amount] {
      amount_keys_.Push(digit);
      show_amount();
    };
  }
  screen.node(amount_ids_.yen).on_press = [this] { amount_confirmed_ = amount_keys_.value(); };
  screen.node(amount_ids_.confirm).on_press = [this] { OnAmountConfirmed(); };
  screen.node(amount_ids_.cancel).on_press = [this, id] {
    CloseScreen(id);
    amount_ = 0;
  };
  amount_ = id;
  ShowLater(screen);
}

void PatStandIn::OnAmountConfirmed() {
  if (!Live(amount_) || communication_) return;
  CloseScreen(amount_);
  amount_ = 0;
  Communication communication;
  communication.purpose = Purpose::kVote;
  communication.phase = "vote";
  communication.ticket = pending_ticket_;
  communication.ticket.amount_yen = amount_confirmed_;
  OpenCommunication(std::move(communication));
}

void PatStandIn::OpenVoteResult(const Ticket& ticket, int amount_yen) {
  if (Screen* old = Live(vote_result_)) CloseScreen(old->id());
  Screen& screen =
      NewScreen(ScreenRole::kVoteResult, kFormClass, kVoteResultCaption, VoteResultBox());
  VoteResultScreen ids = BuildVoteResult(screen);
  char summary[200];
  std::snprintf(summary, sizeof summary, "%s %s %s 馬番%d %d円 受付番号 %s",
                std::string(CourseNameOf(ticket.course_code)).c_str(),
                RaceName(ticket.race).c_str(), BetTypeName(ticket.bet_type).c_str(), ticket.horse,
                amount_yen, ticket.file_name.c_str());
  screen.node(ids.summary).caption = summary;
  ScreenId id = screen.id();
  screen.node(ids.close).on_press = [this, id] {
    CloseScreen(id);
    if (vote_result_ == id) vote_result_ = 0;
  };
  vote_result_ = id;
  ShowLater(screen);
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

// --- communications

void PatStandIn::OpenCommunication(Communication communication) {
  Screen& screen =
      NewScreen(ScreenRole::kCommunication, kFormClass, kCommunicationCaption, CommunicationBox());
  CommunicationScreen ids = BuildCommunication(screen);
  communication.ids = ids;
  screen.node(ids.ok).on_press = [this] { OnCommunicationOk(); };
  screen.node(ids.cancel).on_press = [this] { OnCommunicationCancel(); };
  communication.screen = screen.id();
  communication_ = std::move(communication);
  ShowLater(screen);
}

void PatStandIn::OnCommunicationOk() {
  if (!communication_ || communication_->running) return;
  Communication& communication = *communication_;
  communication.running = true;
  communication.boxes_to_show = faults_.TakeExtraMessageBoxes(communication.phase);
  if (Screen* screen = Live(communication.screen)) {
    screen->node(communication.ids.status).caption = "通信中です。しばらくお待ちください。";
    screen->node(communication.ids.ok).enabled = false;
    screen->node(communication.ids.cancel).enabled = false;
    Changed(*screen);
  }
  std::weak_ptr<bool> alive = alive_;
  int duration = std::max(scenario_.communication_ms, 0);
  if (communication.boxes_to_show > 0) {
    host_.After(duration / 3, [this, alive] {
      if (alive.lock()) ShowNextExtraBox(true);
    });
  }
  host_.After(duration, [this, alive] {
    if (!alive.lock() || !communication_) return;
    communication_->time_up = true;
    FinishCommunicationIfDone();
  });
}

void PatStandIn::OnCommunicationCancel() {
  if (!communication_ || communication_->running) return;
  Purpose purpose = communication_->purpose;
  CloseScreen(communication_->screen);
  communication_.reset();
  if (purpose == Purpose::kMeeting) OpenQuestion();
}

void PatStandIn::ShowNextExtraBox(bool at_once) {
  if (!communication_ || communication_->boxes_to_show <= 0) return;
  --communication_->boxes_to_show;
  communication_->box_open = true;
  std::weak_ptr<bool> alive = alive_;
  // The communication waits while its box is up.
  ShowBox(
      false, "ホストからのお知らせがあります。",
      [this, alive] {
        if (!alive.lock() || !communication_) return;
        communication_->box_open = false;
        if (communication_->boxes_to_show > 0) {
          ShowNextExtraBox(false);
        } else {
          FinishCommunicationIfDone();
        }
      },
      at_once);
}

void PatStandIn::FinishCommunicationIfDone() {
  if (!communication_ || !communication_->time_up || communication_->box_open ||
      communication_->boxes_to_show > 0) {
    return;
  }
  Communication communication = std::move(*communication_);
  communication_.reset();
  // The files are in place before the communication window goes.
  switch (communication.purpose) {
    case Purpose::kMeeting:
      FinishMeeting(communication);
      break;
    case Purpose::kInformation:
      FinishInformation(communication);
      break;
    case Purpose::kVote:
      FinishVote(communication);
      break;
  }
  CloseScreen(communication.screen);
}

void PatStandIn::FinishMeeting(const Communication&) {
  if (faults_.TakeMeetingFetchError()) {
    // Shown before the communication window goes, and the question comes back after it.
    ShowBox(
        true, "開催情報を取得できませんでした。", [this] { OpenQuestion(); }, true);
    return;
  }
  Scenario now = scenario_;
  now.account.balance_yen = balance_yen_;
  platform::LocalTime taken = host_.Now();
  for (std::size_t i = 0; i < scenario_.meetings.size() && i < 6; ++i) {
    files_.Write(PatFileKind::kMeeting, 0, MeetingFileName(static_cast<int>(i)),
                 MeetingFileBytes(now, scenario_.meetings[i], taken));
  }
  OpenGuide();
}

void PatStandIn::FinishInformation(const Communication& communication) {
  int index = communication.meeting_index;
  if (index < 0 || index >= static_cast<int>(scenario_.meetings.size())) return;
  const Meeting& meeting = scenario_.meetings[static_cast<std::size_t>(index)];
  int now = NowSeconds();
  const GridState& marks = communication.marks;
  for (int column = 0; column < marks.columns(); ++column) {
    const Race* race = FindRace(meeting, column + 1);
    if (!race) continue;
    if (marks.Marked(kInfoRowCard, column)) {
      // A race card does not change during the day: it is made once.
      auto card = race_cards_.find({index, race->number});
      if (card == race_cards_.end()) {
        card =
            race_cards_
                .emplace(std::pair{index, race->number}, RaceCardBytes(scenario_, meeting, *race))
                .first;
      }
      files_.Write(PatFileKind::kRaceCard, race->number, RaceCardFileName(meeting, race->number),
                   card->second);
    }
    // The board in force as the download ends; before any is published the file still
    // comes, its odds blank.
    if (marks.Marked(kInfoRowWinOdds, column)) {
      const std::vector<int>* odds = OddsAt(*race, now);
      files_.Write(PatFileKind::kOdds, race->number, OddsFileName(meeting, race->number),
                   OddsBytes(*race, odds ? *odds : std::vector<int>{}));
    }
    // A result exists only once the race has been run and confirmed.
    if (marks.Marked(kInfoRowResult, column) && ResultConfirmed(*race, now)) {
      files_.Write(PatFileKind::kResult, race->number, ResultFileName(meeting, race->number),
                   ResultBytes(scenario_, meeting, *race));
    }
  }
  if (Screen* info = Live(information_)) {
    info->node(information_ids_.status).caption = "受信が完了しました。";
    Changed(*info);
  }
}

void PatStandIn::FinishVote(const Communication& communication) {
  const KeyedTicket& keyed = communication.ticket;
  TicketVerdict verdict = CheckTicket(scenario_, keyed, balance_yen_, NowSeconds());
  if (verdict.accepted) {
    if (std::optional<std::string> status = faults_.TakeTicketRejection(verdict.race)) {
      verdict.accepted = false;
      verdict.status = *status;
      verdict.message = "投票を受け付けできませんでした。";
    }
  }
  Ticket ticket;
  ticket.file_name = NextTicketName();
  ticket.year = scenario_.year;
  ticket.month = scenario_.month;
  ticket.day = scenario_.day;
  ticket.course_code = verdict.meeting ? verdict.meeting->course_code : 0;
  ticket.race = verdict.race;
  ticket.bet_type = keyed.bet_type;
  ticket.horse = keyed.horse;
  ticket.units = keyed.units;
  ticket.total_units = keyed.units;
  log_.push_back(TicketLogEntry{ticket.file_name, verdict.status, ""});

  if (!verdict.accepted) {
    WriteTicketLog(ticket.race);
    RecordLedger(LedgerKind::kTicket, ticket, keyed.units * 100, verdict.status);
    // Up before the communication window goes, so it is there when the vote is checked.
    ShowBox(true, verdict.message, nullptr, true);
    return;
  }
  balance_yen_ -= verdict.amount_yen;
  sold_.push_back(SoldTicket{ticket, keyed.meeting_index, verdict.amount_yen, false, 0});
  WriteTicketLog(ticket.race);
  files_.Write(PatFileKind::kTicket, ticket.race, ticket.file_name + ".jra",
               TicketFileBytes(ticket));
  RecordLedger(LedgerKind::kTicket, ticket, verdict.amount_yen, verdict.status);
  // A new ticket starts from a clean form: the horse and the units are keyed again.
  if (Screen* vote = Live(vote_)) {
    vote->node(vote_ids_.horses).grid.ClearMarks();
    units_keys_.Clear();
    units_confirmed_ = 0;
    vote->node(vote_ids_.units_label).caption = "000枚";
    Changed(*vote);
  }
  std::weak_ptr<bool> alive = alive_;
  int amount = verdict.amount_yen;
  ShowBox(
      false, "投票を受け付けました。",
      [this, alive, ticket, amount] {
        if (alive.lock()) OpenVoteResult(ticket, amount);
      },
      false);
  ScheduleSettlement();
}

// --- files, ledger and settlement

void PatStandIn::WriteTicketLog(int race) {
  files_.Write(PatFileKind::kTicketLog, race, std::string(kTicketLogFileName),
               TicketLogBytes(log_));
}

void PatStandIn::RecordLedger(LedgerKind kind, const Ticket& ticket, int amount_yen,
                              const std::string& status) {
  LedgerEntry entry;
  entry.kind = kind;
  entry.time = host_.Now();
  entry.time.millisecond = 0;
  entry.course_code = ticket.course_code;
  entry.race = ticket.race;
  entry.bet_type = ticket.bet_type;
  entry.horse = ticket.horse;
  entry.units = ticket.units;
  entry.amount_yen = amount_yen;
  entry.status = status;
  entry.balance_after_yen = balance_yen_;
  std::string error;
  if (!AppendLedgerEntry(host_.PathOf(kLedgerFileName), entry, error)) ledger_error_ = error;
}

void PatStandIn::RestoreFromLedger() {
  std::filesystem::path path = host_.PathOf(kLedgerFileName);
  std::error_code ignored;
  if (!std::filesystem::exists(path, ignored)) return;
  LedgerReadResult read = ReadLedgerFile(path);
  if (!read.ok()) {
    ledger_error_ = read.error;
    return;
  }
  if (read.entries.empty()) return;
  balance_yen_ = read.entries.back().balance_after_yen;
  // Payouts already made; each settles one ticket.
  std::vector<LedgerEntry> paid;
  for (const LedgerEntry& entry : read.entries) {
    if (entry.kind == LedgerKind::kPayout) paid.push_back(entry);
  }
  for (const LedgerEntry& entry : read.entries) {
    if (entry.kind != LedgerKind::kTicket) continue;
    ++ticket_serial_;
    if (entry.status != kStatusAccepted) continue;
    auto payout = std::find_if(paid.begin(), paid.end(), [&entry](const LedgerEntry& line) {
      return line.course_code == entry.course_code && line.race == entry.race &&
             line.bet_type == entry.bet_type && line.horse == entry.horse;
    });
    if (payout != paid.end()) {
      paid.erase(payout);
      continue;
    }
    // Not paid out yet, also when its race was confirmed while the stand-in was closed:
    // this run settles it (a losing ticket settles without a line).
    for (std::size_t m = 0; m < scenario_.meetings.size(); ++m) {
      const Meeting& meeting = scenario_.meetings[m];
      const Race* race = FindRace(meeting, entry.race);
      if (meeting.course_code != entry.course_code || !race) continue;
      SoldTicket sold;
      sold.ticket.course_code = entry.course_code;
      sold.ticket.race = entry.race;
      sold.ticket.bet_type = entry.bet_type;
      sold.ticket.horse = entry.horse;
      sold.ticket.units = entry.units;
      sold.meeting_index = static_cast<int>(m);
      sold.amount_yen = entry.amount_yen;
      sold_.push_back(sold);
    }
  }
  if (!sold_.empty()) ScheduleSettlement();
}

void PatStandIn::TakeUpTicketLog() {
  std::optional<std::string> bytes = host_.ReadFile(kTicketLogFileName);
  if (!bytes) return;
  std::optional<std::vector<TicketLogEntry>> entries = ReadTicketLog(*bytes);
  if (!entries) return;
  for (const TicketLogEntry& entry : *entries) {
    ticket_serial_ = std::max(ticket_serial_, TicketSerialOf(entry.ticket_file).value_or(0));
  }
  log_.insert(log_.begin(), entries->begin(), entries->end());
}

std::string PatStandIn::NextTicketName() {
  // Serials wrap after Tk999999; a name the log still shows is skipped.
  for (;;) {
    std::string name = TicketFileName(++ticket_serial_);
    bool taken = std::any_of(log_.begin(), log_.end(), [&name](const TicketLogEntry& entry) {
      return entry.ticket_file == name;
    });
    if (!taken) return name;
  }
}

void PatStandIn::ScheduleSettlement() {
  if (settlement_scheduled_) return;
  settlement_scheduled_ = true;
  std::weak_ptr<bool> alive = alive_;
  host_.After(kSettlementCheckMs, [this, alive] {
    if (!alive.lock()) return;
    settlement_scheduled_ = false;
    Settle();
  });
}

void PatStandIn::Settle() {
  int now = NowSeconds();
  bool waiting = false;
  for (SoldTicket& sold : sold_) {
    if (sold.settled) continue;
    const Meeting& meeting = scenario_.meetings[static_cast<std::size_t>(sold.meeting_index)];
    const Race* race = FindRace(meeting, sold.ticket.race);
    if (!race || !ResultConfirmed(*race, now)) {
      waiting = waiting || (race && !race->finish_order.empty());
      continue;
    }
    sold.settled = true;
    sold.payout_yen = Payout(*race, sold.ticket.bet_type, sold.ticket.horse, sold.ticket.units);
    if (sold.payout_yen > 0) {
      balance_yen_ += sold.payout_yen;
      RecordLedger(LedgerKind::kPayout, sold.ticket, sold.payout_yen, "");
    }
  }
  if (waiting) ScheduleSettlement();
}

}  // namespace velmora::standin
