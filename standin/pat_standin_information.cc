// The stand-in's information window and the communications that bring PAT's files.
#include <algorithm>

#include "standin/pat_standin.h"
#include "standin/race_day.h"

namespace velmora::standin {
namespace {

// The file kept in `made` under `key`, made by `make` the first time it is asked for.
template <typename Key, typename Make>
const Bytes& MadeOnce(std::map<Key, Bytes>& made, const Key& key, Make make) {
  auto found = made.find(key);
  if (found == made.end()) found = made.emplace(key, make()).first;
  return found->second;
}

}  // namespace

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

// --- communications

void PatStandIn::OpenCommunication(Communication communication) {
  // A box of words the program has never met, and no communication at all.
  if (const std::optional<std::string> words = faults_->TakeUnknownBox(communication.phase)) {
    ShowBox(true, *words, nullptr, false);
    return;
  }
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
  communication.boxes_to_show = faults_->TakeExtraMessageBoxes(communication.phase);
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
  if (faults_->TakePatCloses(communication.phase)) {
    host_.After(duration / 2, [this, alive] {
      if (alive.lock()) Quit();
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
  if (faults_->TakeCommunicationError(communication.phase)) {
    // Nothing fetched or sold; a failed meeting fetch asks its question again.
    std::function<void()> on_ok;
    if (communication.purpose == Purpose::kMeeting) on_ok = [this] { OpenQuestion(); };
    ShowBox(true, "通信エラーが発生しました。", std::move(on_ok), true);
    CloseScreen(communication.screen);
    return;
  }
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
  if (faults_->TakeMeetingFetchError()) {
    // Shown before the communication window goes, and the question comes back after it.
    ShowBox(
        true, "開催情報を取得できませんでした。", [this] { OpenQuestion(); }, true);
    return;
  }
  Scenario now = scenario_;
  now.account.balance_yen = balance_yen_;
  platform::LocalTime taken = clock_.Now();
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
      files_.Write(PatFileKind::kRaceCard, race->number, RaceCardFileName(meeting, race->number),
                   MadeOnce(race_cards_, std::pair{index, race->number},
                            [&] { return RaceCardBytes(scenario_, meeting, *race); }));
    }
    // The board in force as the download ends; before any is published the file still
    // comes, its odds blank.
    if (marks.Marked(kInfoRowWinOdds, column)) {
      const std::vector<int>* odds = OddsAt(*race, now);
      files_.Write(PatFileKind::kOdds, race->number, OddsFileName(meeting, race->number),
                   MadeOnce(odds_files_, std::tuple{index, race->number, odds},
                            [&] { return OddsBytes(*race, odds ? *odds : std::vector<int>{}); }));
    }
    // A result exists only once the race has been run and confirmed.
    if (marks.Marked(kInfoRowResult, column) && ResultConfirmed(*race, now)) {
      files_.Write(PatFileKind::kResult, race->number, ResultFileName(meeting, race->number),
                   MadeOnce(results_, std::pair{index, race->number},
                            [&] { return ResultBytes(scenario_, meeting, *race); }));
    }
  }
  if (Screen* info = Live(information_)) {
    info->node(information_ids_.status).caption = "受信が完了しました。";
    Changed(*info);
  }
}

}  // namespace velmora::standin
