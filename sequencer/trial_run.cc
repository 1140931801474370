#include "sequencer/trial_run.h"

#include <cstdio>
#include <functional>

#include "patdata/course_codes.h"
#include "patdata/file_day.h"
#include "patdata/info_panel_view.h"
#include "patdata/race_card_view.h"
#include "patdata/race_file_names.h"
#include "resources/main_form_controls.h"
#include "sequencer/clock_text.h"
#include "sequencer/course_choice.h"
#include "sequencer/login_phase.h"
#include "sequencer/odds_phase.h"
#include "sequencer/odds_time.h"
#include "sequencer/pat_words.h"
#include "sequencer/race_card_phase.h"
#include "sequencer/traced_platform.h"
#include "state/run_table.h"
#include "state/secret_mask.h"

namespace velmora::sequencer {
namespace {

using platform::kNoWindow;
namespace run_index = state::run_index;

std::string Window(std::string_view caption, std::string_view what = {}) {
  return "ウインドウ " + std::string(pat_class::kForm) + "「" + std::string(caption) + "」" +
         (what.empty() ? "" : "（" + std::string(what) + "）");
}

std::string Box(std::string_view caption) {
  return "メッセージボックス「" + std::string(caption) + "」";
}

std::string Control(std::string_view class_name, std::string_view caption, std::string_view where) {
  std::string text(class_name);
  if (!caption.empty()) text += "「" + std::string(caption) + "」";
  return text + "（" + std::string(where) + "）";
}

std::string File(std::string_view name, std::string_view what) {
  return "ファイル " + std::string(name) + "（" + std::string(what) + "）";
}

std::string Hhmm(std::string_view post_time) {
  if (post_time.size() != 4) return std::string(post_time);
  return std::string(post_time.substr(0, 2)) + ":" + std::string(post_time.substr(2));
}

// How the settings' rule chose, as the race's look says it.
std::string ChoiceText(const state::JournalEntry& look) {
  std::string rule = look.buy_method == 2 ? "人気追い上げ型" : "指定追い上げ型";
  if (look.horse == 0) return rule + "：買う馬はありません（" + look.reason + "）";
  std::string text = rule + "：" + std::to_string(look.horse) + "番";
  if (look.popularity_rank > 0) text += "、" + std::to_string(look.popularity_rank) + "番人気";
  if (look.odds_tenths >= 0) {
    char odds[32];
    std::snprintf(odds, sizeof odds, "、単勝 %d.%d倍", look.odds_tenths / 10,
                  look.odds_tenths % 10);
    text += odds;
  }
  return text;
}

}  // namespace

TrialRun::TrialRun(platform::Platform& platform, ui::Form& main,
                   const state::ProgramState& program_state, std::string application_title,
                   platform::WindowHandle owner)
    : context_{platform, main, state_, std::move(application_title)},
      owner_(owner),
      pat_(*this),
      login_(pat_),
      information_(pat_),
      communication_(pat_),
      vote_(pat_) {
  // What the steps need of the program's state, and nothing of its money or its day.
  state_.settings = program_state.settings;
  state_.run = program_state.run;
  state_.meeting = program_state.meeting;
}

void TrialRun::Enter(Stage stage, std::int32_t ticks) {
  static constexpr struct {
    Stage stage;
    std::int32_t day_step;
    std::string_view title;
  } kSteps[] = {
      {Stage::kLogin, step::kInputIDPW, "ログイン"},
      {Stage::kQuestion, step::kData1Get, "開催データを取得するかの問い合わせ"},
      {Stage::kMeetingCommunication, step::kData2Get, "開催データの通信"},
      {Stage::kGuide, step::kInfoPView, "開催場案内と開催情報"},
      {Stage::kCourse, step::kData3Get, "競馬場の選択"},
      {Stage::kInformation, step::kMainMenu, "情報の画面（パドック）を開く"},
      {Stage::kRaceCards, step::kPadocGet, "出馬表の取得"},
      {Stage::kRaceCardsCommunication, step::kPadocDataGet, "出馬表の通信"},
      {Stage::kRaceCardsAwait, step::kPadocDataCheck, "出馬表の通信の終わりと発走時刻"},
      {Stage::kRaceAtHand, step::kOddsTimeWait, "次のレース（オッズの時刻は待ちません）"},
      {Stage::kOdds, step::kOddsGet, "オッズの取得"},
      {Stage::kOddsCommunication, step::kOddsDataGet, "オッズの通信"},
      {Stage::kOddsAwait, step::kOddsDataCheck, "オッズの通信の終わりと馬の選択"},
      {Stage::kVoteWindow, step::kMainMenuTouhyou, "投票の画面を開く"},
      {Stage::kKeyTicket, step::kTouhyouGet, "馬券の入力（投票はしません）"},
  };
  stage_ = stage;
  ticks_ = ticks;
  if (stage == Stage::kOver) return;
  for (const auto& known : kSteps) {
    if (known.stage != stage) continue;
    record_.steps.emplace_back(known.day_step, std::string(known.title));
    return;
  }
}

void TrialRun::Start() {
  context_.main[controls::kLabelGTime].SetCaption(kTrialGoing);
  record_.steps.emplace_back(step::kInputIDPW, "PAT の起動");
  const state::Settings& settings = state_.settings;
  // As a day: no PAT is started to be logged in to without a PIN.
  if (settings.pat_password.empty()) {
    Differs("暗証番号が入っていません。", state::Stop(state::StopId::kNoPin));
    stage_ = Stage::kOver;
    return;
  }
  platform::Shell& shell = context_.platform.shell;
  const int result = shell.Open("Pat98.Exe", "", settings.pat_dir, owner_, platform::kShowDefault);
  const bool started =
      result != platform::kShellFileNotFound && result != platform::kShellPathNotFound;
  Look("Pat98.Exe（" + settings.pat_dir + "）", started);
  if (!started) {
    Differs("PAT のフォルダーに Pat98.Exe がありません。", state::Stop(state::StopId::kNoPat));
    stage_ = Stage::kOver;
    return;
  }
  Current().done.push_back("Pat98.Exe を起動しました。");
  Enter(Stage::kLogin, kTicks);
}

void TrialRun::ThrowIfStopped() const {
  if (stop_requested_) throw RunStopped();
}

std::int32_t TrialRun::MtrixState() const {
  return over() || record_.steps.empty() ? step::kStopped : record_.steps.back().day_step;
}

void TrialRun::Abandon() {
  abandoned_ = true;
  if (in_tick_) stop_requested_ = true;
  stage_ = Stage::kOver;
}

WindowHandle TrialRun::Look(std::string what, WindowHandle handle) {
  Look(std::move(what), handle != kNoWindow);
  return handle;
}

void TrialRun::Look(std::string what, bool found) {
  Current().looks.push_back({std::move(what), found});
}

TrialRun::Result TrialRun::Differs(std::string difference, std::optional<state::Stop> day_stop) {
  Current().difference = std::move(difference);
  Current().day_stop = std::move(day_stop);
  return Result::kDiffers;
}

void TrialRun::TimedOut() {
  Current().timed_out = true;
  std::string missing;
  for (const TrialLook& look : Current().looks) {
    if (!look.found) missing += (missing.empty() ? "" : "、") + look.what;
  }
  Current().difference = missing.empty()
                             ? "この手順の待ち時間のうちに終わりませんでした。"
                             : "この手順の待ち時間のうちに見つかりませんでした：" + missing;
}

bool TrialRun::Tick() {
  if (over()) return false;
  --ticks_;
  if (ticks_ <= 0) {
    TimedOut();
    stage_ = Stage::kOver;
    pat_.ClipboardClean();
    return false;
  }
  in_tick_ = true;
  stop_requested_ = false;
  Result result = Result::kNotYet;
  try {
    Current().looks.clear();
    result = Run(stage_);
  } catch (const RunStopped&) {
    in_tick_ = false;
    stage_ = Stage::kOver;
    return false;
  } catch (const std::exception& error) {
    // An unreadable file or a field that is no number: said as the step's difference.
    result = Differs(error.what());
  }
  in_tick_ = false;
  switch (result) {
    case Result::kNotYet:
      break;
    case Result::kNext:
      Enter(next_, next_ticks_);
      break;
    case Result::kDiffers:
      stage_ = Stage::kOver;
      break;
  }
  if (over()) pat_.ClipboardClean();
  return !over();
}

TrialRun::Result TrialRun::Run(Stage stage) {
  switch (stage) {
    case Stage::kLogin:
      return Login();
    case Stage::kQuestion:
      return Question();
    case Stage::kMeetingCommunication:
      return MeetingCommunication();
    case Stage::kGuide:
      return Guide();
    case Stage::kCourse:
      return Course();
    case Stage::kInformation:
      return Information();
    case Stage::kRaceCards:
      return RaceCards();
    case Stage::kRaceCardsCommunication:
      return Communication(Stage::kRaceCardsAwait, kCommunicationTicks);
    case Stage::kRaceCardsAwait:
      return RaceCardsAwait();
    case Stage::kRaceAtHand:
      return RaceAtHand();
    case Stage::kOdds:
      return Odds();
    case Stage::kOddsCommunication:
      return Communication(Stage::kOddsAwait, kCommunicationTicks);
    case Stage::kOddsAwait:
      return OddsAwait();
    case Stage::kVoteWindow:
      return VoteWindow();
    case Stage::kKeyTicket:
      return KeyTicket();
    case Stage::kOver:
      break;
  }
  return Result::kNotYet;
}

TrialRun::Result TrialRun::GoOn(Stage stage, std::int32_t ticks) {
  next_ = stage;
  next_ticks_ = ticks;
  return Result::kNext;
}

bool TrialRun::AnsweredErrorBox() {
  const WindowHandle box = pat_.Find(pat_class::kAny, pat_caption::kErrorBox);
  if (box == kNoWindow) return false;
  Look(Box(pat_caption::kErrorBox), box);
  pat_.Answer(box);
  Current().pat_words = pat_.last_box_words();
  return true;
}

TrialRun::Result TrialRun::Login() {
  // What an earlier try pasted is cleared away before anything else.
  if (!pat_.ClipboardClean()) return Result::kNotYet;
  const WindowHandle login = Look(Window(pat_caption::kLogin, "ログイン"),
                                  pat_.Find(pat_class::kForm, pat_caption::kLogin));
  if (login == kNoWindow) return Result::kNotYet;
  pat_.Wait(500);
  if (!pat_.MoveOffScreen(login)) return Result::kNotYet;
  pat_.Wait(100);
  pat_.Foreground(login);
  const LoginControls controls = login_.Controls(login);
  Look(Control(pat_class::kTextBox, "", "加入者番号の欄"), controls.number_box);
  Look(Control(pat_class::kTextBox, "", "暗証番号の欄"), controls.pin_box);
  Look(Control(pat_class::kCommandButton, login_caption::kOk, "ログインのボタン"), controls.ok);
  if (!controls.Complete()) return Result::kNotYet;

  // Pasted once: the boxes keep what reached them, and a second paste would add to it.
  if (typed_login_ != login) {
    using Paste = PatWindow::PasteResult;
    const state::Settings& settings = state_.settings;
    const Paste number =
        pat_.Paste(controls.number_box, settings.pat_id, platform::ClipboardContent::kPrivate,
                   state::kMaskedSubscriberNumber);
    if (number == Paste::kClipboardBusy) {
      pat_.EmptyClipboard();
      return Result::kNotYet;
    }
    typed_login_ = login;
    const Paste pin = number == Paste::kPasted
                          ? pat_.Paste(controls.pin_box, settings.pat_password,
                                       platform::ClipboardContent::kPrivate, state::kMaskedPin)
                          : number;
    pat_.EmptyClipboard();
    if (pin != Paste::kPasted) {
      return Differs("ログイン画面への貼り付けに PAT が答えませんでした。",
                     state::Stop(state::StopId::kLoginInterrupted));
    }
    // Noted by name: the report never holds what was pasted.
    for (const auto& [box, name] : {std::pair<std::string_view, std::string_view>{
                                        "加入者番号", state::kMaskedSubscriberNumber},
                                    {"暗証番号", state::kMaskedPin}}) {
      Current().done.push_back(std::string(box) + "の欄に " + std::string(name) +
                               " を貼り付けました。");
    }
  }
  if (!pat_.ClipboardClean()) return Result::kNotYet;
  if (!pat_.PostClick(controls.ok)) return Result::kNotYet;
  pat_.Took(login);
  Current().done.push_back("「ＯＫ」を押しました。");
  return GoOn(Stage::kQuestion, kTicks);
}

TrialRun::Result TrialRun::Question() {
  // PAT's answer to the log-in: the trial types nothing again (a PIN tried again and again
  // may lock the account).
  if (AnsweredErrorBox()) {
    // Whatever PAT says: a refusal worded otherwise may still be a wrong PIN.
    return Differs("ログインの後、PAT がエラーを出しました。",
                   state::Stop(state::StopId::kLoginRefused));
  }
  if (const WindowHandle notice = pat_.Find(pat_class::kAny, pat_caption::kMessageBox)) {
    pat_.Answer(notice);
    Current().done.push_back("PAT のお知らせに答えました：「" + pat_.last_box_words() + "」");
    return Result::kNotYet;
  }
  const bool fetch = !context_.main[controls::kCheckNoneGetData1].checked();
  const WindowHandle question = Look(Window(pat_caption::kDataQuestion, "開催データを取得するか"),
                                     pat_.Take(pat_class::kForm, pat_caption::kDataQuestion, 1000));
  const WindowHandle button = Look(
      Control(pat_class::kCommandButton, fetch ? login_caption::kFetch : login_caption::kDoNotFetch,
              "最初の " + std::string(pat_class::kPictureBox) + " の中"),
      login_.QuestionButton(question, fetch));
  if (button == kNoWindow) return Result::kNotYet;
  if (!login_.PressQuestionButton(button)) return Result::kNotYet;
  pat_.Took(question);
  Current().done.push_back(std::string("「") +
                           std::string(fetch ? login_caption::kFetch : login_caption::kDoNotFetch) +
                           "」を押しました。");
  return fetch ? GoOn(Stage::kMeetingCommunication, kTicks) : GoOn(Stage::kGuide, kTicks);
}

TrialRun::Result TrialRun::MeetingCommunication() {
  const WindowHandle communication =
      Look(Window(pat_caption::kCommunication),
           pat_.Take(pat_class::kForm, pat_caption::kCommunication, 1000));
  const WindowHandle ok = Look(Control(pat_class::kCommandButton, login_caption::kOk, "通信の中"),
                               login_.CommunicationOk(communication));
  if (ok == kNoWindow) return Result::kNotYet;
  if (!login_.ConfirmCommunication(ok)) return Result::kNotYet;
  pat_.Took(communication);
  Current().done.push_back("「ＯＫ」で開催データの通信を始めました。");
  return GoOn(Stage::kGuide, kDownloadTicks);
}

TrialRun::Result TrialRun::Guide() {
  const WindowHandle guide = pat_.Find(pat_class::kForm, pat_caption::kMeetingGuide);
  if (guide == kNoWindow) {
    Look(Window(pat_caption::kMeetingGuide, "開催場案内"), kNoWindow);
    if (AnsweredErrorBox()) {
      return Differs("開催データの取得で PAT がエラーを出しました。",
                     state::Stop(state::StopId::kMeetingDataNotFetched));
    }
    if (const WindowHandle notice = pat_.Find(pat_class::kAny, pat_caption::kMessageBox)) {
      pat_.Answer(notice);
      Current().done.push_back("PAT のお知らせに答えました：「" + pat_.last_box_words() + "」");
    }
    return Result::kNotYet;
  }
  Look(Window(pat_caption::kMeetingGuide, "開催場案内"), guide);
  if (!pat_.MoveOffScreen(guide)) return Result::kNotYet;
  platform::Platform& platform = context_.platform;
  const bool readable =
      patdata::MeetingFilesReadable(platform.files, state_.settings.pat_dir, platform.clock.Now());
  Look(File("Uy-A.jra～Uy-F.jra", "開催情報"), readable);
  if (!readable) {
    // Read again on the next ticks, as a day does, until the step's last one.
    if (ticks_ > 1) return Result::kNotYet;
    return Differs("開催場案内が出ましたが、開催情報のファイルを読めません。",
                   state::Stop(state::StopId::kMeetingFilesUnreadable));
  }
  pat_.Wait(1000);
  patdata::InfoPanelView(platform, context_.application_title, context_.main, state_);
  record_.data_date = state_.data_date;
  Current().done.push_back("開催情報を表示しました（確認は待たずに先へ進みます）。銀行残高 " +
                           std::to_string(state_.bank_balance) + "円。");
  if (state_.bank_balance < kMinimumBalance) {
    // Not PAT's window but a day's stop all the same; the trial goes on, buying nothing.
    Current().difference = "銀行残高が " + std::to_string(kMinimumBalance) + "円に足りません。";
    Current().day_stop = state::Stop(state::StopId::kBalanceTooLow);
  }
  return GoOn(Stage::kCourse, 60);
}

TrialRun::Result TrialRun::Course() {
  context_.main[controls::kIniDataPanel].Hide();
  const WindowHandle guide = Look(Window(pat_caption::kMeetingGuide, "開催場案内"),
                                  pat_.Take(pat_class::kForm, pat_caption::kMeetingGuide, 1000));
  if (guide == kNoWindow) return Result::kNotYet;
  const Region region =
      context_.main[controls::kCheckKaisaiBox1].checked() ? Region::kWestern : Region::kEastern;
  const std::optional<state::ChosenMeeting> chosen = ChooseMeeting(state_.kaisai_table, region);
  if (chosen) state_.meeting = *chosen;
  const state::ChosenMeeting& meeting = state_.meeting;
  const std::string_view course = patdata::CourseName(meeting.keibajou_code);
  const WindowHandle button = Look(Control(pat_class::kCommandButton, course, "見出しのない枠の中"),
                                   login_.CourseButton(guide, meeting.keibajou_code));
  if (button == kNoWindow) return Result::kNotYet;
  if (!pat_.PostKey(button, platform::kVkReturn, 0)) return Result::kNotYet;
  // PAT shows its main menu next, with the focus on position 4.
  PatMenuCursor = 4;
  pat_.Took(guide);
  record_.meeting = meeting;
  record_.meeting_chosen = true;
  Current().done.push_back(
      std::string(course) + "（第" + std::to_string(meeting.kaisai_kai) + "回" +
      std::to_string(meeting.kaisai_nichi) + "日）を選びました" +
      (chosen ? "。" : "（選んだ地区の開催がないため、前に選んだ競馬場のままです）。"));
  return GoOn(Stage::kInformation, kTicks);
}

TrialRun::Result TrialRun::Information() {
  if (const WindowHandle menu = pat_.Find(pat_class::kForm, pat_caption::kMainMenu)) {
    pat_.MoveOffScreen(menu);
  }
  if (const WindowHandle vote = pat_.Find(pat_class::kForm, pat_caption::kVote)) {
    pat_.MoveOffScreen(vote);
  }
  if (const WindowHandle information = pat_.Find(pat_class::kForm, pat_caption::kInformation)) {
    Look(Window(pat_caption::kInformation, "情報"), information);
    if (!pat_.MoveOffScreen(information)) return Result::kNotYet;
    pat_.Wait(1000);
    pat_.Foreground(information);
    Current().done.push_back("情報の画面はすでに開いています。");
    return GoOn(Stage::kRaceCards, kTicks);
  }
  // Menu position 1 opens the information window.
  const WindowHandle menu = Look(
      Window(pat_caption::kMainMenu, "メインメニュー。見出しのない " +
                                         std::string(pat_class::kPictureBox) + " の中を選びます"),
      pat_.SelectInMainMenu(1));
  if (menu == kNoWindow) return Result::kNotYet;
  pat_.Took(menu);
  Current().done.push_back("メインメニューの 1 番目（情報）を開きました。");
  return GoOn(Stage::kRaceCards, kTicks);
}

namespace {

// What an order in the information window looked for.
void LookAtOrder(const InformationControls& controls,
                 const std::function<void(std::string, WindowHandle)>& look) {
  look(Control(pat_class::kFrame, "", "最初の枠 O"), controls.outer);
  look(Control(pat_class::kComboBox, "",
               "O の枠「" + std::string(pat_caption::kCourseFrame) + "」の中"),
       controls.course_box);
  look(Control(pat_class::kOptionButton, pat_caption::kFetchOption,
               "O の枠「" + std::string(pat_caption::kKindFrame) + "」の中"),
       controls.fetch_option);
  look(Control(pat_class::kGrid, "", "O の 7 番目の枠の中"), controls.grid);
  look(Control(pat_class::kCommandButton, pat_caption::kCommunicate, "O の中"),
       controls.communicate);
}

}  // namespace

TrialRun::Result TrialRun::RaceCards() {
  state::ChosenMeeting& meeting = state_.meeting;
  const WindowHandle information = Look(Window(pat_caption::kInformation, "情報"),
                                        pat_.Find(pat_class::kForm, pat_caption::kInformation));
  if (information == kNoWindow || !pat_.MoveOffScreen(information)) return Result::kNotYet;
  // Cards on disk already: a day takes them as they are.
  if (patdata::GetStartTime(context_.platform.files, state_, context_.platform.clock.Now()) != 0) {
    pat_.Took(information);
    Current().done.push_back(
        "出馬表はすでに読めるため、取得しません（一日の自動実行と同じです）。");
    return GoOn(Stage::kRaceAtHand, kTicks);
  }
  pat_.Wait(1000);
  pat_.Foreground(information);
  const InformationControls controls =
      information_.OrderRaceCards(information, meeting.kaisai_slot, meeting.race_count);
  LookAtOrder(controls,
              [this](std::string what, WindowHandle handle) { Look(std::move(what), handle); });
  if (controls.grid == kNoWindow || controls.communicate == kNoWindow) return Result::kNotYet;
  pat_.Took(information);
  Current().done.push_back(std::to_string(meeting.race_count) +
                           "レース分の出馬表を選び、「通信」を押しました。");
  return GoOn(Stage::kRaceCardsCommunication, kTicks);
}

TrialRun::Result TrialRun::Communication(Stage next, std::int32_t next_ticks) {
  const WindowHandle window = Look(Window(pat_caption::kCommunication),
                                   pat_.Find(pat_class::kForm, pat_caption::kCommunication));
  Look(Control(pat_class::kCommandButton, login_caption::kOk, "通信の中"),
       pat_.Child(window, pat_class::kCommandButton, login_caption::kOk));
  if (!communication_.Confirm(1000, CommunicationWindow::Click::kSent)) return Result::kNotYet;
  Current().done.push_back("「ＯＫ」で通信を始めました。");
  return GoOn(next, next_ticks);
}

TrialRun::Result TrialRun::RaceCardsAwait() {
  bool error = false;
  if (communication_.Await(&error) == CommunicationState::kRunning) return Result::kNotYet;
  if (error) Current().pat_words = pat_.last_box_words();
  state::ChosenMeeting& meeting = state_.meeting;
  const std::int32_t races =
      patdata::GetStartTime(context_.platform.files, state_, context_.platform.clock.Now());
  Look(File(patdata::RaceCardFileName(meeting.keibajou_code, meeting.kaisai_nichi, 1),
            "1レースの出馬表"),
       races != 0);
  if (races == 0) {
    return Differs("通信が終わりましたが、1レースの出馬表を読めません。",
                   state::Stop(state::StopId::kRaceCardsNotFetched));
  }
  meeting.race_count = races;
  record_.meeting = meeting;
  Current().done.push_back(std::to_string(races) + "レースの出馬表を読みました（発走 " +
                           Hhmm(state_.post_time[1]) + "～" +
                           Hhmm(state_.post_time[static_cast<std::size_t>(races)]) + "）。");
  return GoOn(Stage::kRaceAtHand, kTicks);
}

TrialRun::Result TrialRun::RaceAtHand() {
  state::RunTable& run = state_.run;
  const std::int32_t races = state_.meeting.race_count;
  const std::string& clock = context_.main[controls::kTimePanel].caption();
  const std::optional<HourMinute> now = ReadClockText(clock);
  if (!now)
    return Differs("時計の表示から時刻を読めません。",
                   state::Stop(state::StopId::kUnreadableClock, {clock}));
  if (races < 1 || races > state::kMaxRaces) {
    return Differs("その日のレース数（" + std::to_string(races) + "）が1～12ではありません。",
                   state::Stop(state::StopId::kBadRaceCount, {std::to_string(races)}));
  }
  std::optional<std::int32_t> race = sequencer::RaceAtHand(
      OddsDueText(*now, run[run_index::kOddsLeadMinutes]), state_.post_time, races);
  std::string note;
  if (!race) {
    // No odds time left today: the trial still goes through the windows, with the next
    // race to come, or the last one.
    race = sequencer::RaceAtHand(OddsDueText(*now, 0), state_.post_time, races);
    note = race ? "（オッズの時刻は過ぎていますが、発走前のレースです）"
                : "（本日のレースはすべて発走時刻を過ぎたため、最終レースで確かめます）";
    if (!race) race = races;
  }
  run[run_index::kBetRace] = *race;
  run[run_index::kNextRace] = *race;
  record_.race = *race;
  // As the odds wait hands over: the information window is taken afresh.
  pat_.Took(kNoWindow);
  Current().done.push_back(std::string(patdata::CourseName(state_.meeting.keibajou_code)) + " " +
                           std::to_string(*race) + "レース（発走 " +
                           Hhmm(state_.post_time[static_cast<std::size_t>(*race)]) + "）" + note +
                           "。オッズの時刻を待たずに取ります。");
  return GoOn(Stage::kOdds, kTicks);
}

TrialRun::Result TrialRun::Odds() {
  state::ProgramState& state = state_;
  const WindowHandle information =
      Look(Window(pat_caption::kInformation, "情報"),
           pat_.Take(pat_class::kForm, pat_caption::kInformation, 1000));
  if (information == kNoWindow) return Result::kNotYet;
  // Odds written before this order are not the race's odds now.
  const std::int32_t race = state.run[run_index::kBetRace];
  if (race >= 1 && race <= state::kMaxRaces && !state.orders.odds[static_cast<std::size_t>(race)]) {
    state.orders.odds[static_cast<std::size_t>(race)] = context_.platform.clock.Now();
  }
  const InformationControls controls = information_.OrderOdds(
      information, state.meeting.kaisai_slot, state.run[run_index::kBetRace]);
  LookAtOrder(controls,
              [this](std::string what, WindowHandle handle) { Look(std::move(what), handle); });
  if (controls.grid == kNoWindow || controls.communicate == kNoWindow) return Result::kNotYet;
  pat_.Took(information);
  Current().done.push_back(std::to_string(state.run[run_index::kBetRace]) +
                           "レースのオッズと出馬表を選び、「通信」を押しました。");
  return GoOn(Stage::kOddsCommunication, kTicks);
}

TrialRun::Result TrialRun::OddsAwait() {
  bool error = false;
  if (communication_.Await(&error) == CommunicationState::kRunning) return Result::kNotYet;
  if (error) Current().pat_words = pat_.last_box_words();
  state::RunTable& run = state_.run;
  const state::ChosenMeeting& meeting = state_.meeting;
  const std::int32_t race = run[run_index::kBetRace];
  state::JournalEntry look;
  patdata::FileDay odds_day{context_.platform.clock.Now(), std::nullopt};
  if (race >= 1 && race <= state::kMaxRaces)
    odds_day.ordered = state_.orders.odds[static_cast<std::size_t>(race)];
  std::int32_t horse =
      patdata::Syutuba(context_.platform.files, context_.main, state_, odds_day, &look);
  Look(File(patdata::RaceCardFileName(meeting.keibajou_code, meeting.kaisai_nichi, race) + " と " +
                patdata::OddsFileName(meeting.keibajou_code, meeting.kaisai_nichi, race),
            "出馬表とオッズ"),
       horse != state::kHorseUnreadable);
  if (horse == state::kHorseUnreadable) {
    // Said, and the vote window is still gone through, without a horse.
    Current().difference = "通信が終わりましたが、出馬表かオッズを読めません。";
    Current().day_stop = state::Stop(state::StopId::kOddsNotFetched);
    horse = 0;
  } else {
    Current().done.push_back(ChoiceText(look) + "。");
  }
  run[run_index::kChosenHorse] = horse;
  choice_ = horse == 0 && look.reason.empty() ? std::string() : ChoiceText(look);
  return GoOn(Stage::kVoteWindow, 60);
}

TrialRun::Result TrialRun::VoteWindow() {
  // The vote window of an earlier purchase may still be open: a day takes it as it is.
  if (const WindowHandle vote = pat_.Find(pat_class::kForm, pat_caption::kVote)) {
    Look(Window(pat_caption::kVote, "投票"), vote);
    if (!pat_.MoveOffScreen(vote)) return Result::kNotYet;
    pat_.Wait(1000);
    pat_.Foreground(vote);
    Current().done.push_back("投票の画面はすでに開いています。");
    return GoOn(Stage::kKeyTicket, kTicks);
  }
  // Menu position 0 opens the vote window; PAT's menu has its focus there again.
  PatMenuCursor = 0;
  const WindowHandle menu = Look(
      Window(pat_caption::kMainMenu, "メインメニュー。見出しのない " +
                                         std::string(pat_class::kPictureBox) + " の中を選びます"),
      pat_.SelectInMainMenu(0));
  if (menu == kNoWindow) return Result::kNotYet;
  pat_.Took(menu);
  Current().done.push_back("メインメニューの 0 番目（投票）を開きました。");
  return GoOn(Stage::kKeyTicket, kTicks);
}

TrialRun::Result TrialRun::KeyTicket() {
  state::RunTable& run = state_.run;
  const WindowHandle vote = Look(Window(pat_caption::kVote, "投票"),
                                 pat_.Take(pat_class::kForm, pat_caption::kVote, 1000));
  if (vote == kNoWindow) return Result::kNotYet;
  const state::BetType bet_type = state::BetTypeOfSetting(run[run_index::kBetKind]);
  const TrialVoteWindow::Found found = vote_.Look(vote, bet_type);
  for (const TrialLook& look : found.looks) Current().looks.push_back(look);
  // Nothing is keyed into a window that lacks what a day's ticket needs.
  if (!found.Complete()) return Result::kNotYet;

  const state::ChosenMeeting& meeting = state_.meeting;
  TrialTicket ticket;
  ticket.course = std::string(patdata::CourseName(meeting.keibajou_code));
  ticket.race = run[run_index::kBetRace];
  ticket.bet_type = bet_type;
  ticket.horse = run[run_index::kChosenHorse];
  ticket.stake_yen = run.ChaseStake(run.ChaseStep());
  ticket.why = choice_;
  // A stake of 0 is the bet settings' way to buy nothing: a day passes the race over.
  const bool keyable = ticket.stake_yen == 0 || state::StakeKeyable(ticket.stake_yen);
  ticket.units = keyable ? ticket.stake_yen / state::kStakeUnitYen : 0;
  if (!keyable) {
    // In the stop's own words, as PAT接続チェック says it of the ladder's every step.
    state::Stop refused(state::StopId::kStakeRefused, {std::to_string(ticket.stake_yen)});
    Current().difference = refused.Text() + "（口数は 000 と入力しました）";
    Current().day_stop = std::move(refused);
  }
  if (meeting.first_open_race < 1 || ticket.race < meeting.first_open_race) {
    Current().done.push_back(
        "このレースは PAT のレースの欄にないため、一日の自動実行なら買わずに見送ります。");
  }
  vote_.KeyAndClear(found.controls, VoteKeys{meeting.kaisai_slot, meeting.first_open_race,
                                             ticket.race, bet_type, ticket.horse, ticket.units});
  pat_.Took(vote);
  Current().done.push_back(
      "馬券を入力し、「Ｃ」で口数を消しました。「投  "
      "票」は押していません。投票の画面は開いたままです。");
  record_.ticket = ticket;
  next_ = Stage::kOver;
  return Result::kNext;
}

}  // namespace velmora::sequencer
