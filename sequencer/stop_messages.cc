#include "sequencer/stop_messages.h"

#include <algorithm>
#include <iterator>

#include "sequencer/login_phase.h"
#include "sequencer/odds_phase.h"
#include "sequencer/odds_time.h"
#include "sequencer/purchase_phase.h"
#include "sequencer/race_card_phase.h"
#include "sequencer/result_phase.h"
#include "sequencer/sequencer.h"
#include "state/day_limits.h"

namespace velmora::sequencer {
namespace {

constexpr std::string_view kVaries = "{}";

// In the order a day meets them.
constexpr StopMessage kStopMessages[] = {
    // The start.
    {kNoPinMessage},
    {kNoPatMessage},
    {kRehearsalRefusesPat},
    {"時計の表示「{}」から時刻を読み取れないため、自動実行を終了しました。"},
    // The day's journal could not be written: at a start, or before a ticket's move.
    {kJournalNotWrittenHead},
    // Log-in and meeting information.
    // PAT's error box at the log-in: never resumed, since a run started again would type
    // the PIN again.
    {kLoginRefused},
    {kLoginInterrupted, /*day_over=*/false, /*resumable=*/true},
    {kMeetingDataNotFetched, /*day_over=*/false, /*resumable=*/true},
    {kMeetingFilesUnreadable, /*day_over=*/false, /*resumable=*/true},
    {kBalanceTooLow},
    // Race cards and odds.
    {kRaceCardsNotFetched, /*day_over=*/false, /*resumable=*/true},
    {"レース数（{}）が1～12ではないため、自動実行を終了しました。"},
    {kOddsNotFetched, /*day_over=*/false, /*resumable=*/true},
    // Purchase.
    {"選んだ馬番（{}）が1～18ではないため、自動実行を終了しました。"},
    {"掛け金の段（{}）が1～12ではないため、自動実行を終了しました。"},
    {"掛け金 {}円 は投票画面で入力できません（100円から99,900円まで、100円単位）。「単複勝 "
     "買い目登録」で掛け金を直してください。"},
    {"投資額の合計（{}円）がこれ以上記録できないため、自動実行を終了しました。"},
    {kVoteNotProved, /*day_over=*/false, /*resumable=*/true},
    // A ticket PAT sold otherwise than it was keyed (MismatchMessage).
    {"購入された馬券が指定した内容と異なります（{}）。PATの投票履歴を確認してください。自動実行を"
     "終了しました。"},
    // A ticket whose sale PAT's log neither proves nor disproves (UnknownTicketMessage).
    {"{}の馬券は、PATの投票履歴から購入されたか確かめられませんでした。購入された可能性があります。"
     "PATの投票履歴を確認してください。この馬券が確かめられるまで次の馬券は購入しません（掛け金は"
     "投資額に含めたままです）。自動実行を終了しました。"},
    // The day's limits.
    {state::kInvestLimitMessage},
    {state::kLossLimitMessage},
    // Results and the ladder. A sold ticket of a meeting not chosen today (OtherMeetingMessage).
    {"{}の馬券の結果をまだ確認していませんが、選ばれた開催が異なるため結果を取得できません。PATで"
     "結果を確認してください。自動実行を終了しました。"},
    {kNoTicketToJudge},
    {kResultNotFetched, /*day_over=*/false, /*resumable=*/true},
    {kLadderRunOut},
    // The end of the day.
    {kDayOverMessage, /*day_over=*/true},
};

// Whether `message` was made from `pattern`: its fixed parts in order, the first at the
// very start, anything after the last.
bool MadeFrom(std::string_view message, std::string_view pattern) {
  std::size_t at = 0;
  bool first = true;
  while (true) {
    const std::size_t hole = pattern.find(kVaries);
    const std::string_view part = pattern.substr(0, hole);
    if (first) {
      if (!message.starts_with(part)) return false;
      at = part.size();
      first = false;
    } else {
      const std::size_t found = message.find(part, at);
      if (found == std::string_view::npos) return false;
      at = found + part.size();
    }
    if (hole == std::string_view::npos) return true;
    pattern.remove_prefix(hole + kVaries.size());
  }
}

}  // namespace

std::span<const StopMessage> StopMessages() { return kStopMessages; }

bool IsTimeOutMessage(std::string_view message) { return message.starts_with(kTimeOutPrefix); }

bool IsResumableStop(std::string_view message) {
  if (IsTimeOutMessage(message)) return true;
  const StopMessage* found = FindStopMessage(message);
  return found && found->resumable;
}

const StopMessage* FindStopMessage(std::string_view message) {
  // The longest pattern that fits: one message may start as another does.
  const StopMessage* best = nullptr;
  for (const StopMessage& entry : kStopMessages) {
    if (MadeFrom(message, entry.pattern) &&
        (!best || entry.pattern.size() > best->pattern.size())) {
      best = &entry;
    }
  }
  return best;
}

std::string HelpText(const StopMessage& message) {
  std::string text;
  std::string_view pattern = message.pattern;
  while (true) {
    const std::size_t hole = pattern.find(kVaries);
    text += pattern.substr(0, hole);
    if (hole == std::string_view::npos) return text;
    text += "…";
    pattern.remove_prefix(hole + kVaries.size());
  }
}

}  // namespace velmora::sequencer
