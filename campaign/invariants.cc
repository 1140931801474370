#include "campaign/invariants.h"

#include <map>
#include <string_view>
#include <utility>

#include "sequencer/login_phase.h"
#include "sequencer/odds_phase.h"
#include "sequencer/odds_time.h"
#include "sequencer/open_ticket.h"
#include "sequencer/purchase_phase.h"
#include "sequencer/race_card_phase.h"
#include "sequencer/result_phase.h"

namespace velmora::campaign {
namespace {

constexpr std::string_view kTimeOutPrefix = "ウインドウ間通信異常(エラーコードNo.00";
constexpr int kLadderSteps = 12;

// Texts that end a run for a reason the run names.
constexpr std::string_view kRunEndTexts[] = {
    sequencer::kDayOverMessage,        sequencer::kVoteNotProved,  sequencer::kResultNotFetched,
    sequencer::kLadderRunOut,          sequencer::kOddsNotFetched, sequencer::kRaceCardsNotFetched,
    sequencer::kMeetingDataNotFetched, sequencer::kBalanceTooLow,  sequencer::kLoginInterrupted,
};

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

using RaceKey = std::pair<int, int>;  // course code, race

std::string RaceName(RaceKey key) {
  return "course " + std::to_string(key.first) + " race " + std::to_string(key.second);
}

const standin::Race* FindRace(const standin::Scenario& day, RaceKey key) {
  for (const standin::Meeting& meeting : day.meetings) {
    if (meeting.course_code == key.first) return standin::FindRace(meeting, key.second);
  }
  return nullptr;
}

}  // namespace

bool IsTimeOutMessage(const std::string& text) { return StartsWith(text, kTimeOutPrefix); }

bool IsRunEndMessage(const std::string& text) {
  for (std::string_view known : kRunEndTexts) {
    if (text == known) return true;
  }
  return IsTimeOutMessage(text) || sequencer::IsOpenTicketMessage(text);
}

bool TimeOutExplained(const RunEnd& end, const std::vector<standin::Fault>& faults) {
  // A run started again while PAT is past its log-in waits for a log-in window that does
  // not come: that time-out is the answer the user is given.
  if (end.restarted && end.step == 0) return true;
  for (const standin::Fault& fault : faults) {
    // With PAT gone, whatever step was running waits in vain.
    if (fault.kind == standin::FaultKind::kPatCloses) return true;
    // PAT's refused log-in leaves its error box up where the run waits for its question.
    if (fault.kind == standin::FaultKind::kLoginError && end.step == 1) return true;
    // An accepted ticket whose file never comes cannot be checked: the vote's check waits.
    const bool file_lost = (fault.kind == standin::FaultKind::kMissingFile ||
                            fault.kind == standin::FaultKind::kShortFile) &&
                           fault.delay_ms == 0;
    if (file_lost && fault.file == standin::PatFileKind::kTicket && end.step == 24) return true;
    // Meeting files not there when the guide comes leave no course to press in it.
    if ((fault.kind == standin::FaultKind::kMissingFile ||
         fault.kind == standin::FaultKind::kShortFile) &&
        fault.file == standin::PatFileKind::kMeeting && end.step == 5) {
      return true;
    }
    // A ticket log that stays short is never taken for "nothing bought": the vote's check
    // and the next ticket's keying wait for it.
    if (fault.kind == standin::FaultKind::kShortFile && fault.delay_ms == 0 &&
        fault.file == standin::PatFileKind::kTicketLog && (end.step == 21 || end.step == 24)) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> CheckDay(const DayRecord& record, const standin::Scenario& day) {
  std::vector<std::string> broken;
  if (!record.escaped_error.empty()) broken.push_back("error escaped: " + record.escaped_error);
  if (!record.ended_in_bound) broken.push_back("the day did not end within its bound");
  if (record.nested_ticks > 0) {
    broken.push_back(std::to_string(record.nested_ticks) + " step(s) ran inside another");
  }
  if (!record.ledger_error.empty()) broken.push_back("ledger: " + record.ledger_error);

  // The last keyed ticket of each race: what an accepted ticket must be.
  std::map<RaceKey, KeyedTicket> keyed;
  for (const KeyedTicket& ticket : record.keyed) {
    keyed[{ticket.course_code, ticket.race}] = ticket;
    if (ticket.stake_yen != ticket.ladder_yen) {
      broken.push_back(RaceName({ticket.course_code, ticket.race}) + ": keyed " +
                       std::to_string(ticket.stake_yen) + " yen, the ladder's stake is " +
                       std::to_string(ticket.ladder_yen));
    }
  }

  std::map<RaceKey, standin::LedgerEntry> accepted;
  long long ledger_total = 0;
  for (const standin::LedgerEntry& entry : record.ledger) {
    if (entry.kind != standin::LedgerKind::kTicket || entry.status != "0000") continue;
    const RaceKey race{entry.course_code, entry.race};
    ledger_total += entry.amount_yen;
    if (!accepted.emplace(race, entry).second) {
      broken.push_back(RaceName(race) + ": two accepted tickets");
    }
    auto intent = keyed.find(race);
    if (intent == keyed.end()) {
      broken.push_back(RaceName(race) + ": a ticket was accepted that the run never keyed");
      continue;
    }
    const KeyedTicket& want = intent->second;
    if (entry.horse != want.horse || entry.bet_type != want.bet_type ||
        entry.amount_yen != want.stake_yen) {
      broken.push_back(RaceName(race) + ": accepted horse " + std::to_string(entry.horse) +
                       " type " + std::to_string(entry.bet_type) + " " +
                       std::to_string(entry.amount_yen) + " yen; keyed horse " +
                       std::to_string(want.horse) + " type " + std::to_string(want.bet_type) + " " +
                       std::to_string(want.stake_yen) + " yen");
    }
  }
  // A ticket left unproved stays counted until the log settles it: it must not be a
  // ticket the ledger holds (that would count it twice).
  const bool unsettled_sold =
      record.unsettled_yen > 0 && !record.keyed.empty() &&
      accepted.contains({record.keyed.back().course_code, record.keyed.back().race});
  if (ledger_total != record.invested_total - (unsettled_sold ? 0 : record.unsettled_yen)) {
    broken.push_back("InvestedTotal " + std::to_string(record.invested_total) + " yen (unsettled " +
                     std::to_string(record.unsettled_yen) + "), the ledger's accepted tickets " +
                     std::to_string(ledger_total));
  }

  // The ladder moves only as a result is read, and as that result calls for.
  for (const LadderMove& move : record.ladder_moves) {
    if (move.step != 33) {
      broken.push_back("the ladder moved from " + std::to_string(move.from) + " to " +
                       std::to_string(move.to) + " in step " + std::to_string(move.step));
    }
  }
  for (const ResultRead& read : record.results) {
    const RaceKey race{read.course_code, read.race};
    auto ticket = accepted.find(race);
    const standin::Race* run = FindRace(day, race);
    if (ticket == accepted.end() || !run || run->finish_order.empty()) continue;
    const bool hit = run->finish_order.front() == ticket->second.horse;
    const int want = hit ? 0 : (read.ladder_before + 1) % kLadderSteps;
    if (read.ladder_after != want) {
      broken.push_back(RaceName(race) + ": " + (hit ? "hit" : "miss") + " moved the ladder from " +
                       std::to_string(read.ladder_before) + " to " +
                       std::to_string(read.ladder_after) + ", not to " + std::to_string(want));
    }
  }

  // Every run ends with the message its cause calls for, or by the user's stop.
  for (const RunEnd& end : record.run_ends) {
    if (end.by_user) continue;
    if (!end.message) {
      broken.push_back("a run ended at step " + std::to_string(end.step) + " without a message");
    } else if (!IsRunEndMessage(*end.message)) {
      broken.push_back("a run ended at step " + std::to_string(end.step) + " with \"" +
                       *end.message + "\"");
    } else if (IsTimeOutMessage(*end.message) && !TimeOutExplained(end, day.faults)) {
      broken.push_back("a run timed out with PAT open: \"" + *end.message + "\"");
    }
  }
  if (record.run_ends.empty()) broken.push_back("the day's run never ended");
  return broken;
}

}  // namespace velmora::campaign
