#include "state/stop.h"

#include <array>
#include <stdexcept>

namespace velmora::state {
namespace {

constexpr std::string_view kHole = "{}";

struct StopEntry {
  StopId id;
  std::string_view name;
  StopKind kind;
  std::string_view pattern;
};

// In the order a day meets them.
constexpr StopEntry kStops[] = {
    // The start.
    {StopId::kNoPin, "no-pin", StopKind::kStartRefused,
     "JRA PAT98/95 "
     "パスワードを入力してください。(「オプション」－「初期設定」を設定してください。)"},
    {StopId::kNoPat, "no-pat", StopKind::kStartRefused,
     "JRA PAT98/95 がありません。(「オプション」－「起動ディレクトリ」を設定してください。)"},
    // A rehearsal found a Pat98.exe that is not the bundled stand-in; its path follows.
    {StopId::kRehearsalRefusesPat, "rehearsal-refuses-pat", StopKind::kStartRefused,
     "リハーサルでは、Velmoraの練習用プログラムではないPat98.exeは起動しません。（{}）"},
    {StopId::kUnreadableClock, "unreadable-clock", StopKind::kGuard,
     "時計の表示「{}」から時刻を読み取れないため、自動実行を終了しました。"},
    // Log-in and meeting information.
    {StopId::kLoginRefused, "login-refused", StopKind::kAccount,
     "PATがログインを受け付けませんでした。暗証番号を何度も誤ると口座が使えなくなることがあるため、"
     "もう一度は入力しません。PATの表示と、「オプション」－「Pat98 for Win 初期設定」の加入者番号と"
     "暗証番号を確かめてから、PATを終了して「AUTO実行」を押してください。"},
    {StopId::kLoginInterrupted, "login-interrupted", StopKind::kPatFailed,
     "PATのログイン画面への入力が途中で終わりました。PATを終了してから、もう一度「AUTO実行」を押し"
     "て"
     "ください。"},
    {StopId::kMeetingDataNotFetched, "meeting-data-not-fetched", StopKind::kPatFailed,
     "開催情報データが獲得できませんでした。"},
    {StopId::kMeetingFilesUnreadable, "meeting-files-unreadable", StopKind::kPatFailed,
     "PATの開催情報ファイル（Uy-A.jra～Uy-F.jra）を読めないため、競馬場を選べませんでした。"
     "自動実行を終了しました。"},
    {StopId::kBalanceTooLow, "balance-too-low", StopKind::kAccount,
     "最低金額6000円が必要です。PAT口座に振込んでください。"},
    // Race cards and odds.
    {StopId::kRaceCardsNotFetched, "race-cards-not-fetched", StopKind::kPatFailed,
     "出走データが獲得できませんでした。"},
    {StopId::kBadRaceCount, "bad-race-count", StopKind::kGuard,
     "レース数（{}）が1～12ではないため、自動実行を終了しました。"},
    {StopId::kOddsNotFetched, "odds-not-fetched", StopKind::kPatFailed,
     "オッズデータが獲得できませんでした。"},
    // Purchase.
    {StopId::kBadHorse, "bad-horse", StopKind::kGuard,
     "選んだ馬番（{}）が1～18ではないため、自動実行を終了しました。"},
    {StopId::kBadLadderStep, "bad-ladder-step", StopKind::kGuard,
     "掛け金の段（{}）が1～12ではないため、自動実行を終了しました。"},
    // The stake rule and its one message.
    {StopId::kStakeRefused, "stake-refused", StopKind::kGuard,
     "掛け金 {}円 は投票画面で入力できません（100円から99,900円まで、100円単位）。「単複勝 "
     "買い目登録」で掛け金を直してください。"},
    {StopId::kTotalFull, "total-full", StopKind::kGuard,
     "投資額の合計（{}円）がこれ以上記録できないため、自動実行を終了しました。"},
    {StopId::kVoteNotProved, "vote-not-proved", StopKind::kPatFailed,
     "投票データが獲得できませんでした。"},
    // A ticket PAT sold otherwise than it was keyed: what differs.
    {StopId::kTicketMismatch, "ticket-mismatch", StopKind::kOpenTicket,
     "購入された馬券が指定した内容と異なります（{}）。PATの投票履歴を確認してください。自動実行を"
     "終了しました。"},
    // A ticket whose sale PAT's log neither proves nor disproves: the ticket in words.
    {StopId::kTicketUnknown, "ticket-unknown", StopKind::kOpenTicket,
     "{}の馬券は、PATの投票履歴から購入されたか確かめられませんでした。購入された可能性があります。"
     "PATの投票履歴を確認してください。この馬券が確かめられるまで次の馬券は購入しません（掛け金は"
     "投資額に含めたままです）。自動実行を終了しました。"},
    // The day's limits: the limit, the race, the stake and the day's investment; the
    // limit and the day's loss.
    {StopId::kInvestLimit, "invest-limit", StopKind::kLimit,
     "本日の投資額の上限 {}円 "
     "を超えるため、{}レースの馬券（{}円）は購入しませんでした（本日の投資額 "
     "{}円）。自動実行を終了しました。"},
    {StopId::kLossLimit, "loss-limit", StopKind::kLimit,
     "本日の損失が上限 {}円 に達したため、自動実行を終了しました（本日の損失 {}円）。"},
    // Results and the ladder. A sold ticket of a meeting not chosen today, in words.
    {StopId::kOtherMeeting, "other-meeting", StopKind::kOpenTicket,
     "{}の馬券の結果をまだ確認していませんが、選ばれた開催が異なるため結果を取得できません。PATで"
     "結果を確認してください。自動実行を終了しました。"},
    {StopId::kNoTicketToJudge, "no-ticket-to-judge", StopKind::kGuard,
     "結果を確認する馬券がありません。自動実行を終了しました。"},
    {StopId::kResultNotFetched, "result-not-fetched", StopKind::kPatFailed,
     "結果データが獲得できませんでした。"},
    {StopId::kLadderRunOut, "ladder-run-out", StopKind::kLadderEnd,
     "追い上げの12段目まで外れました。掛け金を1段目に戻して自動実行を終了しました。続けるときは"
     "もう一度「AUTO実行」を押してください。"},
    // Any step: the step that waited in vain, as a number; an error's own words.
    {StopId::kTimeOut, "time-out", StopKind::kPatFailed,
     "ウインドウ間通信異常(エラーコードNo.00{})"},
    {StopId::kErrorInStep, "error-in-step", StopKind::kError, "{}"},
    // What the day did is on disk before money moves: the file's error in the system's words.
    {StopId::kJournalNotWritten, "journal-not-written", StopKind::kGuard,
     "本日の記録に書き込めないため、自動実行を終了しました。記録できるまで馬券は購入しません。（{}"
     "）"},
    // The end of the day, and the user's own stop.
    {StopId::kDayOver, "day-over", StopKind::kDayOver, "本日は終了しました。"},
    {StopId::kByUser, "by-user", StopKind::kByUser, "停止ボタンで自動実行を止めました。"},
};

constexpr auto MakeIds() {
  std::array<StopId, std::size(kStops)> ids{};
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = kStops[i].id;
  return ids;
}
constexpr auto kIds = MakeIds();

const StopEntry& EntryOf(StopId id) {
  for (const StopEntry& entry : kStops) {
    if (entry.id == id) return entry;
  }
  throw std::logic_error("a stop without an entry in the stop list");
}

std::size_t HolesOf(std::string_view pattern) {
  std::size_t holes = 0;
  for (std::size_t at = pattern.find(kHole); at != std::string_view::npos;
       at = pattern.find(kHole, at + kHole.size())) {
    ++holes;
  }
  return holes;
}

// `pattern` with each "{}" replaced by the next of `fill`.
template <typename Fill>
std::string Filled(std::string_view pattern, Fill fill) {
  std::string text;
  std::size_t index = 0;
  for (std::size_t hole; (hole = pattern.find(kHole)) != std::string_view::npos;) {
    text += pattern.substr(0, hole);
    text += fill(index++);
    pattern.remove_prefix(hole + kHole.size());
  }
  return text + std::string(pattern);
}

}  // namespace

Stop::Stop(StopId stop_id, std::vector<std::string> stop_parts, std::string stop_note)
    : id(stop_id), parts(std::move(stop_parts)), note(std::move(stop_note)) {
  const std::string_view pattern = EntryOf(id).pattern;
  if (parts.size() != HolesOf(pattern)) {
    throw std::logic_error("the stop " + std::string(StopName(id)) + " takes " +
                           std::to_string(HolesOf(pattern)) + " parts, not " +
                           std::to_string(parts.size()));
  }
}

std::string Stop::Text() const {
  return Filled(EntryOf(id).pattern, [this](std::size_t i) { return parts[i]; });
}

StopKind Stop::Kind() const { return KindOf(id); }

Stop TimeOut(std::int32_t step) { return Stop(StopId::kTimeOut, {std::to_string(step)}); }

std::span<const StopId> AllStops() { return kIds; }

std::string_view StopPattern(StopId id) { return EntryOf(id).pattern; }

StopKind KindOf(StopId id) { return EntryOf(id).kind; }

std::string_view StopName(StopId id) { return EntryOf(id).name; }

std::string HelpText(StopId id) {
  return Filled(StopPattern(id), [](std::size_t) { return std::string("…"); });
}

bool Resumable(StopId id) { return KindOf(id) == StopKind::kPatFailed; }

bool WritesStopRecord(StopId id) {
  const StopKind kind = KindOf(id);
  return kind != StopKind::kDayOver && kind != StopKind::kByUser;
}

}  // namespace velmora::state
