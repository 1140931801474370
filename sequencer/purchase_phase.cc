#include "sequencer/purchase_phase.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "patdata/baken_view.h"
#include "patdata/pat_file_start.h"
#include "patdata/pat_paths.h"
#include "patdata/ticket_file.h"
#include "patdata/ticket_file_name.h"
#include "patdata/ticket_log_file.h"
#include "resources/main_form_controls.h"
#include "state/run_table.h"

namespace velmora::sequencer {
namespace {

using platform::kNoWindow;
namespace run_index = state::run_index;

// PAT's vote windows and their controls.
namespace vote {
inline constexpr std::string_view kVoteButton = "投  票";  // two half-width blanks
inline constexpr std::string_view kCourseFrame = "場名";
inline constexpr std::string_view kRaceFrame = "ﾚｰｽ番号";
inline constexpr std::string_view kTypeFrame = "式別";
inline constexpr std::string_view kWin = "単勝";
inline constexpr std::string_view kPlace = "複勝";
inline constexpr std::string_view kHorseFrame = "馬番／枠番";
inline constexpr std::string_view kOrdinary = "通常";
inline constexpr std::string_view kUnitsFrame = "投票枚数";
inline constexpr std::string_view kUnitsClear = "Ｃ";
inline constexpr std::string_view kUnitsOk = "Ｏ Ｋ";  // one half-width blank
inline constexpr std::array<std::string_view, 10> kUnitDigits = {"０", "１", "２", "３", "４",
                                                                 "５", "６", "７", "８", "９"};
inline constexpr std::string_view kAmountFrame = "金額";
inline constexpr std::string_view kAmountClear = "C";
inline constexpr std::array<std::string_view, 10> kAmountDigits = {"0", "1", "2", "3", "4",
                                                                   "5", "6", "7", "8", "9"};
inline constexpr std::string_view kYen = "円";
inline constexpr std::string_view kConfirm = "通常投票";
inline constexpr std::string_view kClose = "閉じる";
}  // namespace vote

constexpr int kKeyWaitMs = 100;
constexpr int kMaxFailures = 4;       // the fourth unproved vote ends the run
constexpr int kUnitDigitCount = 3;    // the units keypad takes three digits
constexpr int kAmountDigitCount = 5;  // the amount keypad five
constexpr std::int32_t kLargestStake = 99'900;
constexpr int kHorsesPerRow = 9;  // the horse grid: 1-9 above, 10-18 below

// `value` as `count` decimal digits, most significant first.
std::string Digits(std::int32_t value, int count) {
  std::string digits(static_cast<std::size_t>(count), '0');
  for (int i = count - 1; i >= 0 && value > 0; --i, value /= 10) {
    digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
  }
  return digits;
}

std::string StakeRefusedMessage(std::int32_t stake) {
  return "掛け金 " + std::to_string(stake) +
         "円 は投票画面で入力できません（100円から99,900円まで、100円単位）。「単複勝 "
         "買い目登録」で掛け金を直してください。";
}

}  // namespace

PurchasePhase::PurchasePhase(Sequencer& sequencer)
    : sequencer_(sequencer), context_(sequencer.context()), pat_(sequencer), communication_(pat_) {}

std::vector<Step> PurchasePhase::Steps() {
  return {
      {step::kMainMenuTouhyou,
       "Mtrix_MainMenuTouhyou",
       [this] { return Mtrix_MainMenuTouhyou(); },
       std::nullopt,
       {{step::kTouhyouGet, 15}}},
      // A race PAT's race box does not offer is passed over: back to the odds wait.
      {step::kTouhyouGet,
       "Mtrix_TouhyouGet",
       [this] { return Mtrix_TouhyouGet(); },
       Exit{step::kTouhyouDataReGet, 15},
       {{step::kOddsTimeWait, 7200}}},
      {step::kTouhyouDataReGet,
       "Mtrix_TouhyouDataReGet",
       [this] { return Mtrix_TouhyouDataReGet(); },
       Exit{step::kTouhyouDataGet, 15},
       {}},
      {step::kTouhyouDataGet,
       "Mtrix_TouhyouDataGet",
       [this] { return Mtrix_TouhyouDataGet(); },
       Exit{step::kTouhyouDataCheck, 240},
       {}},
      // Back to the amount when the vote is sent again.
      {step::kTouhyouDataCheck,
       "Mtrix_TouhyouDataCheck",
       [this] { return Mtrix_TouhyouDataCheck(); },
       Exit{step::kTouhyouDataResCheck, 15},
       {{step::kTouhyouDataReGet, 15}}},
      {step::kTouhyouDataResCheck,
       "Mtrix_TouhyouDataResCheck",
       [this] { return Mtrix_TouhyouDataResCheck(); },
       Exit{step::kTouhyouDataResult, 15},
       {}},
      {step::kTouhyouDataResult,
       "Mtrix_TouhyouDataResult",
       [this] { return Mtrix_TouhyouDataResult(); },
       Exit{step::kKakuteiTimeWait, 7200},
       {}},
  };
}

StepResult PurchasePhase::Mtrix_MainMenuTouhyou() {
  // Within its run a ticket is always proved or given up before the next one.
  if (purchase_.stake_counted && !purchase_.proved && purchase_.run != sequencer_.run_number()) {
    unsettled_ = Unsettled{purchase_, context_.state.run[run_index::kStakeNow], purchase_race_};
  }
  if (unsettled_ && SettleUnprovedTicket(*unsettled_)) unsettled_.reset();
  // A new ticket: nothing of it keyed or counted yet.
  purchase_ = Purchase{};
  // The vote window of an earlier purchase may still be open (step 26 only moves it).
  if (const WindowHandle vote_window = pat_.Find(pat_class::kForm, pat_caption::kVote)) {
    if (!pat_.MoveOffScreen(vote_window)) return StepResult::NotYet();
    pat_.Wait(1000);
    pat_.Foreground(vote_window);
    return StepResult::GoTo(step::kTouhyouGet);
  }
  const WindowHandle menu = pat_.Take(pat_class::kForm, pat_caption::kMainMenu, 1000);
  const WindowHandle picture = pat_.Child(menu, pat_class::kPictureBox, "");
  if (picture == kNoWindow) return StepResult::NotYet();
  pat_.Wait(1000);
  // Menu position 0 opens the vote window.
  sequencer_.PatMenuCursor = 0;
  sequencer_.MainMenuSelect(picture, 0);
  pat_.Took(menu);
  return StepResult::GoTo(step::kTouhyouGet);
}

std::optional<StepResult> PurchasePhase::RefuseBeforeKeying() {
  state::ProgramState& state = context_.state;
  state::RunTable& run = state.run;
  const std::int32_t horse = run[run_index::kChosenHorse];
  const std::int32_t ladder_step = run[run_index::kChaseStep];
  if (horse < 1 || horse > 18) {
    sequencer_.ShowMessage("選んだ馬番（" + std::to_string(horse) +
                           "）が1～18ではないため、自動実行を終了しました。");
    return StepResult::EndRun();
  }
  if (ladder_step < 0 || ladder_step > 11) {
    sequencer_.ShowMessage("掛け金の段（" + std::to_string(ladder_step + 1) +
                           "）が1～12ではないため、自動実行を終了しました。");
    return StepResult::EndRun();
  }
  const std::int32_t stake = run.ChaseStake(ladder_step + 1);
  // The bet registration offers a stake of 0 as the way to buy nothing.
  if (stake == 0) {
    context_.main[controls::kLabelGTime].SetCaption(std::to_string(run[run_index::kBetRace]) +
                                                    "レースは掛け金0円のため見送りました");
    run[run_index::kNextRace] += 1;
    return StepResult::GoTo(step::kOddsTimeWait);
  }
  if (stake < 100 || stake > kLargestStake || stake % 100 != 0) {
    sequencer_.ShowMessage(StakeRefusedMessage(stake));
    return StepResult::EndRun();
  }
  // The total invested is a 32-bit count of yen: it must not wrap round.
  if (!purchase_.stake_counted &&
      run[run_index::kInvestedTotal] > std::numeric_limits<std::int32_t>::max() - stake) {
    sequencer_.ShowMessage("投資額の合計（" + std::to_string(run[run_index::kInvestedTotal]) +
                           "円）がこれ以上記録できないため、自動実行を終了しました。");
    return StepResult::EndRun();
  }
  const std::int32_t race = run[run_index::kBetRace];
  if (bought_.contains(RaceAtHand())) {
    context_.main[controls::kLabelGTime].SetCaption(std::to_string(race) +
                                                    "レースは購入済みのため見送りました");
    run[run_index::kNextRace] += 1;
    return StepResult::GoTo(step::kOddsTimeWait);
  }
  // PAT's race box lists the races from the first open one: a race before it (or a
  // meeting without one) cannot be chosen there, and keying would buy another race.
  const std::int32_t first_open = state.meeting.first_open_race;
  if (first_open < 1 || race < first_open) {
    context_.main[controls::kLabelGTime].SetCaption(std::to_string(race) +
                                                    "レースは発売されていないため見送りました");
    run[run_index::kNextRace] += 1;
    return StepResult::GoTo(step::kOddsTimeWait);
  }
  return std::nullopt;
}

PurchasePhase::RaceKey PurchasePhase::RaceAtHand() const {
  const state::ChosenMeeting& meeting = context_.state.meeting;
  return {meeting.keibajou_code, meeting.kaisai_kai, meeting.kaisai_nichi,
          context_.state.run[run_index::kBetRace]};
}

std::optional<LogMark> PurchasePhase::ReadLogMark() {
  const std::string path =
      patdata::PatFilePath(context_.state.settings.pat_dir, patdata::kTicketLogFileName);
  const auto bytes = patdata::ReadFileStart(context_.platform.files, path, patdata::kTicketLogBlock,
                                            "投票記録ファイル");
  if (!bytes) return LogMark{};  // no ticket yet today
  const patdata::TicketLogRead log = patdata::ReadTicketLog(*bytes);
  if (!log.latest) return std::nullopt;  // short or being written: read again
  return LogMark{log.latest->count, log.latest->name, log.latest->status};
}

std::optional<std::string> PurchasePhase::AcceptedEarlier(const Purchase& purchase,
                                                          const LogMark& now) {
  // A full log no longer counts up: its earlier entries cannot be told apart by number.
  if (now.count - 1 <= purchase.first_before.count) return std::nullopt;
  const std::string path =
      patdata::PatFilePath(context_.state.settings.pat_dir, patdata::kTicketLogFileName);
  const auto bytes = patdata::ReadFileStart(context_.platform.files, path, patdata::kTicketLogBlock,
                                            "投票記録ファイル");
  if (!bytes) return std::nullopt;
  for (std::int32_t n = purchase.first_before.count + 1; n < now.count; ++n) {
    const auto entry = patdata::ReadTicketLogEntry(*bytes, n);
    if (entry && patdata::IsAccepted(*entry)) return entry->name;
  }
  return std::nullopt;
}

std::optional<bool> PurchasePhase::HoldsKeyedTicket(const Purchase& purchase,
                                                    const std::string& name) {
  const std::optional<std::string> path =
      patdata::TicketFilePath(context_.state.settings.pat_dir, name);
  if (!path) return std::nullopt;
  const auto bytes = patdata::ReadFileStart(context_.platform.files, *path,
                                            patdata::kTicketFileBlock, "馬券ファイル");
  if (!bytes) return std::nullopt;
  const patdata::TicketRead ticket = patdata::ReadTicketFile(*bytes);
  if (!ticket.record) return std::nullopt;
  return patdata::TicketDifference(*ticket.record, purchase.keyed).empty();
}

std::int32_t PurchasePhase::UnsettledStake() const {
  const std::int32_t open =
      purchase_.stake_counted && !purchase_.proved ? context_.state.run[run_index::kStakeNow] : 0;
  return open + (unsettled_ ? unsettled_->stake : 0);
}

bool PurchasePhase::SettleUnprovedTicket(const Unsettled& ticket) {
  std::int32_t& invested = context_.state.run[run_index::kInvestedTotal];
  const Purchase& purchase = ticket.purchase;
  if (!purchase.voted) {
    invested -= ticket.stake;  // keyed, never sent
    return true;
  }
  // Sold when an accepted entry since its first vote holds it; not sold when the log and
  // every accepted entry's file say so; otherwise the log cannot tell yet.
  bool sold = false, cannot_tell = false;
  const std::optional<LogMark> log = ReadLogMark();
  // No log, or fewer entries than before: PAT's log is not (yet) all there.
  if (!log || log->count < purchase.first_before.count) cannot_tell = true;
  std::vector<std::string> accepted;
  if (log) {
    if (const std::optional<std::string> earlier = AcceptedEarlier(purchase, *log)) {
      accepted.push_back(*earlier);
    }
    if (JudgeVote(purchase.first_before, *log) == VoteEvidence::kAccepted) {
      accepted.push_back(log->latest_name);
    }
  }
  for (const std::string& name : accepted) {
    const std::optional<bool> holds = HoldsKeyedTicket(purchase, name);
    sold = sold || holds.value_or(false);
    cannot_tell = cannot_tell || !holds;
  }
  if (!sold && !cannot_tell) {
    invested -= ticket.stake;
    return true;
  }
  bought_.insert(ticket.race);
  return sold;
}

bool PurchasePhase::PressVote(WindowHandle vote_window) {
  const WindowHandle button = pat_.Child(pat_.Child(vote_window, pat_class::kFrame),
                                         pat_class::kCommandButton, vote::kVoteButton);
  if (button == kNoWindow) return false;
  pat_.PostFocus(button);
  pat_.Wait(kKeyWaitMs);
  pat_.SendClick(button);
  return true;
}

StepResult PurchasePhase::Mtrix_TouhyouGet() {
  state::ProgramState& state = context_.state;
  state::RunTable& run = state.run;
  run[run_index::kRetryCount] = 0;
  context_.main[controls::kLabelGTime].SetCaption(kBuying);
  if (std::optional<StepResult> refused = RefuseBeforeKeying()) return *refused;
  // The log as it stands before this ticket: its proof is an entry added after it.
  const std::optional<LogMark> before = ReadLogMark();
  if (!before) return StepResult::NotYet();

  const WindowHandle vote_window = pat_.Take(pat_class::kForm, pat_caption::kVote, 1000);
  const WindowHandle f1 = pat_.Child(vote_window, pat_class::kFrame);
  const WindowHandle f2 = pat_.NextChild(vote_window, f1, pat_class::kFrame);
  const WindowHandle course_box =
      pat_.Child(pat_.Child(f2, pat_class::kFrame, vote::kCourseFrame), pat_class::kComboBox);
  const WindowHandle race_box =
      pat_.Child(pat_.Child(f2, pat_class::kFrame, vote::kRaceFrame), pat_class::kComboBox);
  const bool win = run[run_index::kBetKind] == 1;
  const WindowHandle bet_type =
      pat_.Child(pat_.Child(f2, pat_class::kFrame, vote::kTypeFrame), pat_class::kOptionButton,
                 win ? vote::kWin : vote::kPlace);
  const WindowHandle horse_frame = pat_.Child(f2, pat_class::kFrame, vote::kHorseFrame);
  const WindowHandle ordinary = pat_.Child(horse_frame, pat_class::kOptionButton, vote::kOrdinary);
  const WindowHandle grid = pat_.Child(horse_frame, pat_class::kGrid);
  const WindowHandle keypad = pat_.Child(f2, pat_class::kFrame, vote::kUnitsFrame);
  const WindowHandle clear = pat_.Child(keypad, pat_class::kCommandButton, vote::kUnitsClear);
  const WindowHandle units_ok = pat_.Child(keypad, pat_class::kCommandButton, vote::kUnitsOk);
  std::array<WindowHandle, 10> digits{};
  for (std::size_t d = 0; d < digits.size(); ++d) {
    digits[d] = pat_.Child(keypad, pat_class::kCommandButton, vote::kUnitDigits[d]);
  }
  // Every part of the ticket must be keyed before it is sent: a box not there would
  // leave PAT's own choice in it (the first open race, say) and buy that instead.
  for (WindowHandle control : {course_box, race_box, bet_type, ordinary, grid, clear, units_ok}) {
    if (control == kNoWindow) return StepResult::NotYet();
  }
  for (WindowHandle digit : digits) {
    if (digit == kNoWindow) return StepResult::NotYet();
  }

  // Racecourse: to the first entry, then down to the meeting's slot.
  for (int i = 0; i < 4; ++i) {
    pat_.SendKey(course_box, platform::kVkUp);
    pat_.Wait(kKeyWaitMs);
  }
  for (std::int32_t i = 0; i < state.meeting.kaisai_slot; ++i) {
    pat_.SendKey(course_box, platform::kVkDown);
    pat_.Wait(kKeyWaitMs);
  }
  // Race: to the first open race, then down to the race at hand.
  const std::int32_t race = run[run_index::kBetRace];
  for (int i = 0; i < 11; ++i) {
    pat_.SendKey(race_box, platform::kVkUp);
    pat_.Wait(kKeyWaitMs);
  }
  for (std::int32_t i = state.meeting.first_open_race; i < race; ++i) {
    pat_.SendKey(race_box, platform::kVkDown);
    pat_.Wait(kKeyWaitMs);
  }
  pat_.SendClick(bet_type);
  // Horse: the grid's cursor to horse 1, then to the horse's row and column, and marked.
  pat_.SendClick(ordinary);
  pat_.PostFocus(grid);
  pat_.Wait(kKeyWaitMs);
  pat_.PostKey(grid, platform::kVkUp);
  for (int i = 0; i < 8; ++i) pat_.PostKey(grid, platform::kVkLeft);
  pat_.Wait(kKeyWaitMs);
  std::int32_t column = run[run_index::kChosenHorse];
  if (column > kHorsesPerRow) {
    pat_.PostKey(grid, platform::kVkDown);
    pat_.Wait(kKeyWaitMs);
    column -= kHorsesPerRow;
  }
  for (std::int32_t i = 1; i < column; ++i) {
    pat_.PostKey(grid, platform::kVkRight);
    pat_.Wait(kKeyWaitMs);
  }
  pat_.PostKey(grid, platform::kVkReturn);
  pat_.Wait(kKeyWaitMs);
  pat_.SendClick(clear);
  pat_.Wait(kKeyWaitMs);

  // The ladder: this ticket's stake, counted once however often it is keyed.
  const std::int32_t stake = run.ChaseStake(run[run_index::kChaseStep] + 1);
  run[run_index::kReturnNow] = 0;
  run[run_index::kStakeNow] = stake;
  if (!purchase_.stake_counted) {
    run[run_index::kInvestedTotal] += stake;
    purchase_.stake_counted = true;
  }
  for (char digit : Digits(stake / 100, kUnitDigitCount)) {
    pat_.SendClick(digits[static_cast<std::size_t>(digit - '0')]);
    pat_.Wait(kKeyWaitMs);
  }
  pat_.SendClick(units_ok);
  pat_.Wait(kKeyWaitMs);

  purchase_.keyed = patdata::KeyedTicket{state.meeting.keibajou_code, race, win ? 1 : 2,
                                         run[run_index::kChosenHorse], stake / 100};
  purchase_race_ = RaceAtHand();
  purchase_.run = sequencer_.run_number();
  purchase_.before = *before;
  purchase_.first_before = *before;
  purchase_.ended_at_ms.reset();
  if (!PressVote(vote_window)) return StepResult::NotYet();
  purchase_.voted = true;
  pat_.Took(vote_window);
  return StepResult::Done();
}

StepResult PurchasePhase::Mtrix_TouhyouDataReGet() {
  const WindowHandle confirm = pat_.Take(pat_class::kForm, pat_caption::kAmountConfirm, 1000);
  if (confirm == kNoWindow) return StepResult::NotYet();
  const WindowHandle keypad =
      pat_.Child(pat_.Child(confirm, pat_class::kFrame, ""), pat_class::kFrame, vote::kAmountFrame);
  auto key = [&](std::string_view caption) {
    if (const WindowHandle button = pat_.Child(keypad, pat_class::kCommandButton, caption)) {
      pat_.SendClick(button);
    }
  };
  key(vote::kAmountClear);
  pat_.Wait(kKeyWaitMs);
  for (char digit : Digits(context_.state.run[run_index::kStakeNow], kAmountDigitCount)) {
    key(vote::kAmountDigits[static_cast<std::size_t>(digit - '0')]);
    pat_.Wait(kKeyWaitMs);
  }
  key(vote::kYen);
  pat_.Wait(500);
  const WindowHandle button = pat_.Child(confirm, pat_class::kCommandButton, vote::kConfirm);
  if (button == kNoWindow) return StepResult::NotYet();
  pat_.SendFocus(button);
  pat_.Wait(kKeyWaitMs);
  pat_.PostKey(button, platform::kVkReturn, 0);
  pat_.Took(confirm);
  return StepResult::Done();
}

StepResult PurchasePhase::Mtrix_TouhyouDataGet() {
  return communication_.Confirm(100, CommunicationWindow::Click::kPosted) ? StepResult::Done()
                                                                          : StepResult::NotYet();
}

StepResult PurchasePhase::Mtrix_TouhyouDataCheck() {
  if (communication_.Await() == CommunicationState::kRunning) return StepResult::NotYet();
  const std::int64_t now_ms = context_.platform.clock.MonotonicMs();
  if (!purchase_.ended_at_ms) purchase_.ended_at_ms = now_ms;
  const std::optional<LogMark> log = ReadLogMark();
  if (!log) return StepResult::NotYet();  // being written: read again, never vote again
  if (const std::optional<std::string> earlier = AcceptedEarlier(purchase_, *log)) {
    return CheckAcceptedTicket(*earlier);
  }
  switch (JudgeVote(purchase_.before, *log)) {
    case VoteEvidence::kAccepted:
      return CheckAcceptedTicket(log->latest_name);
    case VoteEvidence::kRefused:
      return VoteAgain(*log);
    case VoteEvidence::kNothingNew:
      // The entry may still come: another vote now could buy the ticket twice.
      if (now_ms - *purchase_.ended_at_ms < kLogGraceMs) return StepResult::NotYet();
      purchase_.maybe_sold = true;
      return VoteAgain(*log);
  }
  return StepResult::NotYet();
}

StepResult PurchasePhase::CheckAcceptedTicket(const std::string& name) {
  platform::FileSystem& files = context_.platform.files;
  const std::optional<std::string> path =
      patdata::TicketFilePath(context_.state.settings.pat_dir, name);
  if (!path) {
    sequencer_.ShowMessage("受け付けられた投票の記録が示す馬券ファイル名「" + name +
                           "」が正しくないため、購入した馬券を確かめられません。PATの投票内容を"
                           "確認してください。自動実行を終了しました。");
    return StepResult::EndRun();
  }
  // PAT accepted a ticket on this race, whatever it holds and whether or not its file
  // can be read yet: the race is never voted on again.
  bought_.insert(RaceAtHand());
  purchase_.proved = true;
  const auto bytes =
      patdata::ReadFileStart(files, *path, patdata::kTicketFileBlock, "馬券ファイル");
  if (!bytes) return StepResult::NotYet();
  const patdata::TicketRead ticket = patdata::ReadTicketFile(*bytes);
  if (ticket.problem == patdata::TicketProblem::kShort) return StepResult::NotYet();
  std::string difference =
      ticket.record ? patdata::TicketDifference(*ticket.record, purchase_.keyed) : ticket.reason;
  if (!difference.empty()) {
    // Accepted, but not what was keyed: nothing more is keyed; the user must look.
    sequencer_.ShowMessage("購入された馬券が指定した内容と異なります（" + difference +
                           "）。PATの投票内容を確認してください。自動実行を終了しました。");
    return StepResult::EndRun();
  }
  if (patdata::BakenViewOf(files, context_.main, context_.state, name) != 1) {
    return StepResult::NotYet();
  }
  NoteTicket(*ticket.record);
  return StepResult::Done();
}

void PurchasePhase::NoteTicket(const patdata::TicketRecord& ticket) {
  state::ProgramState& state = context_.state;
  state::JournalEntry entry;
  entry.kind = state::JournalEntry::Kind::kTicket;
  entry.time = context_.main[controls::kTimePanel].caption();
  entry.race = ticket.race;
  entry.horse = ticket.horse;
  entry.bet_type = ticket.bet_type;
  entry.stake_yen = ticket.units * 100;
  entry.ladder_step = state.run[run_index::kChaseStep] + 1;
  state.journal.entries.push_back(std::move(entry));
}

StepResult PurchasePhase::VoteAgain(const LogMark& log_now) {
  std::int32_t& failures = context_.state.run[run_index::kRetryCount];
  ++failures;
  if (failures >= kMaxFailures) {
    // A vote that left no entry at all may still have been sold (its entry late): the
    // ticket stays counted, for the next run's first purchase to settle by the log.
    if (purchase_.maybe_sold) {
      sequencer_.ShowMessage(kVoteNotProved);
      return StepResult::EndRun();
    }
    // Every vote was refused: nothing was bought, the stake is not an investment.
    if (purchase_.stake_counted) {
      context_.state.run[run_index::kInvestedTotal] -= context_.state.run[run_index::kStakeNow];
      purchase_.stake_counted = false;
    }
    purchase_.voted = false;
    sequencer_.ShowMessage(kVoteNotProved);
    return StepResult::EndRun();
  }
  pat_.Took(kNoWindow);
  const WindowHandle vote_window = pat_.Take(pat_class::kForm, pat_caption::kVote, 1000);
  if (vote_window == kNoWindow) return StepResult::NotYet();
  // Only "投  票" again: the ticket stays keyed; its proof is an entry after this log.
  purchase_.before = log_now;
  purchase_.ended_at_ms.reset();
  if (!PressVote(vote_window)) return StepResult::NotYet();
  pat_.Took(vote_window);
  return StepResult::GoTo(step::kTouhyouDataReGet);
}

StepResult PurchasePhase::Mtrix_TouhyouDataResCheck() {
  const WindowHandle box = pat_.Take(pat_class::kAny, pat_caption::kMessageBox, 1000);
  // A ticket proved by an earlier log entry had its box answered while the vote sent
  // again was communicating: its vote result is up already.
  if (box == kNoWindow && pat_.Find(pat_class::kForm, pat_caption::kVoteResult) != kNoWindow) {
    return StepResult::Done();
  }
  const WindowHandle ok = pat_.Child(box, pat_class::kBoxButton, "OK");
  if (ok == kNoWindow) return StepResult::NotYet();
  pat_.SendFocus(ok);
  pat_.Wait(kKeyWaitMs);
  pat_.PostClick(ok);
  pat_.Took(box);
  return StepResult::Done();
}

StepResult PurchasePhase::Mtrix_TouhyouDataResult() {
  if (const WindowHandle vote_window = pat_.FindEvenIfLast(pat_class::kForm, pat_caption::kVote)) {
    pat_.MoveOffScreen(vote_window);
  }
  const WindowHandle result = pat_.Take(pat_class::kForm, pat_caption::kVoteResult, 1000);
  const WindowHandle close = pat_.Child(result, pat_class::kCommandButton, vote::kClose);
  if (close == kNoWindow) return StepResult::NotYet();
  pat_.SendFocus(close);
  pat_.Wait(kKeyWaitMs);
  pat_.PostClick(close);
  pat_.Took(result);
  return StepResult::Done();
}

}  // namespace velmora::sequencer
