#pragma once
// The JSON bodies of the notifications, one short object per event:
//   {"event":"purchase","time":"10:00:13","race":1,"horse":2,"bet_type":"win",
//    "stake_yen":100,"ladder_step":1,"meeting":"阪神 第02回06日","rehearsal":false,
//    "text":"阪神 第02回06日 1R 単勝 2番 100円を購入しました（1段目）"}
// "result" (hit, return_yen: null when not known, ladder_step_after), "unknown_ticket"
// (a ticket PAT's log neither proved nor refused when the vote's check gave up: race,
// horse, bet_type, stake_yen, ladder_step), "passed_over" (race, reason), "stop" (message,
// by_user, pat_words and stop_record when known), "resume" (reason) and "day_end" (message
// and the day's totals). Pure: made from the journal and the run's messages only. The
// program's own texts hold no secret and go as they are; PAT's words are masked, since PAT
// may quote the account back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/records/day_report.h"
#include "state/day_journal.h"
#include "state/program_state.h"

namespace velmora::app {

// What every body says besides its event.
struct NotificationContext {
  std::string meeting;  // "阪神 第02回06日"; "" before the run has chosen one
  bool rehearsal = false;
  // The subscriber number and the PIN, masked in what came from PAT.
  state::Settings account;
};

std::string PurchaseBody(const state::JournalEntry& ticket, const NotificationContext& context);
std::string ResultBody(const state::JournalEntry& result, const NotificationContext& context);
std::string UnknownTicketBody(const state::JournalEntry& ticket,
                              const NotificationContext& context);
std::string PassedOverBody(const state::JournalEntry& passed, const NotificationContext& context);
// `message`: what the run ended with. `pat_words`: PAT's words the message quotes below it
// (empty: none). `stop_record`: the name of the stop's record file.
std::string StopBody(std::string_view time, std::string_view message, bool by_user,
                     std::string_view pat_words, const std::optional<std::string>& stop_record,
                     const NotificationContext& context);
std::string ResumeBody(std::string_view time, std::string_view reason,
                       const NotificationContext& context);
std::string DayEndBody(std::string_view time, std::string_view message, const JournalTotals& totals,
                       const NotificationContext& context);

// `text` as a JSON string, quotes included: quotes, backslashes and control characters
// escaped, and bytes that are not UTF-8 replaced by U+FFFD (the text of PAT's files has
// been decoded once; a body must stay valid JSON whatever slipped through).
std::string JsonString(std::string_view text);

}  // namespace velmora::app
