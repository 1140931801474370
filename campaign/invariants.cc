#include "campaign/invariants.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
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
constexpr int kStakeUnitYen = 100;
constexpr std::string_view kAccepted = "0000";

// Texts that end a run for a reason the run names.
constexpr std::string_view kRunEndTexts[] = {
    sequencer::kDayOverMessage,         sequencer::kVoteNotProved,
    sequencer::kResultNotFetched,       sequencer::kLadderRunOut,
    sequencer::kOddsNotFetched,         sequencer::kRaceCardsNotFetched,
    sequencer::kMeetingDataNotFetched,  sequencer::kBalanceTooLow,
    sequencer::kLoginInterrupted,       sequencer::kLoginRefused,
    sequencer::kMeetingFilesUnreadable,
};

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

using RaceKey = std::pair<int, int>;  // course code, race

std::string RaceName(RaceKey key) {
  return "course " + std::to_string(key.first) + " race " + std::to_string(key.second);
}

std::string ProgramName(int life) { return "program " + std::to_string(life + 1); }

const standin::Race* FindRace(const standin::Scenario& day, RaceKey key) {
  for (const standin::Meeting& meeting : day.meetings) {
    if (meeting.course_code == key.first) return standin::FindRace(meeting, key.second);
  }
  return nullptr;
}

// A hit: the bought horse won, for a win and a place ticket alike.
bool Hit(const standin::Scenario& day, RaceKey race, int horse) {
  const standin::Race* run = FindRace(day, race);
  return run && !run->finish_order.empty() && run->finish_order.front() == horse;
}

int NextStep(bool hit, int step) { return hit ? 0 : (step + 1) % kLadderSteps; }

// An accepted ticket, given to the program that keyed its race last before the sale.
struct Purchase {
  std::size_t line = 0;  // in the ledger
  const standin::LedgerEntry* entry = nullptr;
  RaceKey race;
  int life = 0;
  bool judged = false;
  bool passed_over = false;  // a later ticket was judged while it was not
};

bool IsPending(state::TicketStage stage) {
  return stage == state::TicketStage::kSent || stage == state::TicketStage::kSold ||
         stage == state::TicketStage::kMismatch;
}

class DayCheck {
 public:
  DayCheck(const DayRecord& record, const standin::Scenario& day) : record_(record), day_(day) {}

  std::vector<std::string> Run() {
    if (!record_.escaped_error.empty()) Broken("error escaped", record_.escaped_error);
    if (!record_.ended_in_bound) Broken("the day did not end within its bound", "");
    if (record_.nested_ticks > 0) {
      Broken("a step ran inside another", std::to_string(record_.nested_ticks) + " time(s)");
    }
    if (!record_.ledger_error.empty()) Broken("the ledger cannot be read", record_.ledger_error);
    Purchases();
    Stakes();
    Judgements();
    for (const LadderMove& move : record_.ladder_moves) {
      Broken("the ladder moved outside a judgement",
             ProgramName(move.life) + " from " + std::to_string(move.from) + " to " +
                 std::to_string(move.to) + " in step " + std::to_string(move.step));
    }
    for (std::size_t life = 0; life < record_.lives.size(); ++life) Life(static_cast<int>(life));
    UnknownClaims();
    RunEnds();
    return std::move(broken_);
  }

 private:
  void Broken(std::string_view invariant, const std::string& detail) {
    broken_.push_back(std::string(invariant) + (detail.empty() ? "" : ": " + detail));
  }

  // The ledger's accepted tickets, the first on each race, each given to its program; a
  // ticket the user bought by hand is no program's, but a race it bought is not bought
  // again once PAT's log shows it.
  void Purchases() {
    std::set<RaceKey> bought;
    std::map<RaceKey, std::size_t> by_hand;  // the line of the user's first ticket on a race
    for (std::size_t line = 0; line < record_.ledger.size(); ++line) {
      const standin::LedgerEntry& entry = record_.ledger[line];
      if (entry.kind != standin::LedgerKind::kTicket || entry.status != "0000") continue;
      const RaceKey race{entry.course_code, entry.race};
      if (entry.by_hand) {
        by_hand.emplace(race, line);
        continue;
      }
      if (!bought.insert(race).second) {
        Broken("a race bought twice", RaceName(race));
        continue;
      }
      const KeyedTicket* keyed = nullptr;
      for (const KeyedTicket& ticket : record_.keyed) {
        if (ticket.course_code == race.first && ticket.race == race.second &&
            ticket.ledger_lines <= line) {
          keyed = &ticket;
        }
      }
      if (!keyed) {
        Broken("a ticket accepted that no program keyed", RaceName(race));
        continue;
      }
      // The keying looks for the day's tickets in PAT's log: one it shows is not bought over.
      if (const auto hand = by_hand.find(race); hand != by_hand.end() &&
                                                hand->second < keyed->ledger_lines &&
                                                keyed->log_showed_race_bought) {
        Broken("a race bought while PAT's log showed the user's ticket on it", RaceName(race));
      }
      if (entry.horse != keyed->horse || entry.bet_type != keyed->bet_type ||
          entry.amount_yen != keyed->stake_yen) {
        Broken("a ticket accepted other than keyed",
               RaceName(race) + " accepted horse " + std::to_string(entry.horse) + " type " +
                   std::to_string(entry.bet_type) + " " + std::to_string(entry.amount_yen) +
                   " yen; keyed horse " + std::to_string(keyed->horse) + " type " +
                   std::to_string(keyed->bet_type) + " " + std::to_string(keyed->stake_yen) +
                   " yen");
      }
      purchases_.push_back({line, &entry, race, keyed->life, false});
    }
  }

  // Every stake keyed is the ladder's, as the program's earlier purchases and their
  // results put it.
  void Stakes() {
    for (const KeyedTicket& keyed : record_.keyed) {
      const RaceKey race{keyed.course_code, keyed.race};
      int step = 0;
      for (const Purchase& purchase : purchases_) {
        if (purchase.life != keyed.life || purchase.line >= keyed.ledger_lines ||
            purchase.race == race) {
          continue;
        }
        step = NextStep(Hit(day_, purchase.race, purchase.entry->horse), step);
      }
      const int want = record_.ladder_yen[static_cast<std::size_t>(step)];
      if (keyed.stake_yen != want) {
        Broken("a stake off the ladder",
               RaceName(race) + " keyed " + std::to_string(keyed.stake_yen) + " yen; step " +
                   std::to_string(step + 1) + " of the ladder stakes " + std::to_string(want));
      }
    }
  }

  // Each ticket judged once, in the order its program bought them, the ladder moved as
  // its result calls for.
  void Judgements() {
    for (const Judgement& judgement : record_.judgements) {
      const RaceKey race{judgement.course_code, judgement.race};
      auto it = std::find_if(purchases_.begin(), purchases_.end(), [&](const Purchase& p) {
        return p.life == judgement.life && p.race == race && p.line < judgement.ledger_lines;
      });
      if (it == purchases_.end()) {
        Broken("a race judged that its program did not buy", ProgramName(judgement.life) + " " +
                                                                 RaceName(race) + " in step " +
                                                                 std::to_string(judgement.step));
        continue;
      }
      if (it->judged) {
        Broken("a ticket judged twice", RaceName(race));
      } else {
        for (auto earlier = purchases_.begin(); earlier != it; ++earlier) {
          if (earlier->life == judgement.life && !earlier->judged && !earlier->passed_over) {
            earlier->passed_over = true;
            Broken("a ticket judged before one bought earlier",
                   RaceName(race) + " before " + RaceName(earlier->race));
          }
        }
      }
      it->judged = true;
      const bool hit = Hit(day_, race, it->entry->horse);
      const int want = NextStep(hit, judgement.ladder_before);
      if (judgement.ladder_after != want) {
        Broken("the ladder moved other than the result calls for",
               RaceName(race) + ": " + (hit ? "hit" : "miss") + " moved it from " +
                   std::to_string(judgement.ladder_before) + " to " +
                   std::to_string(judgement.ladder_after) + ", not to " + std::to_string(want));
      }
    }
  }

  // What a program reported of its tickets when it was closed or the day ended.
  void Life(int life) {
    const ProgramLife& report = record_.lives[static_cast<std::size_t>(life)];
    std::int64_t sold = 0;
    std::set<RaceKey> bought;
    for (const Purchase& purchase : purchases_) {
      if (purchase.life != life) continue;
      sold += purchase.entry->amount_yen;
      bought.insert(purchase.race);
      if (purchase.judged) continue;
      const bool reported =
          std::any_of(report.tickets.begin(), report.tickets.end(), [&](const ReportedTicket& t) {
            return RaceKey{t.course_code, t.race} == purchase.race && IsPending(t.stage);
          });
      if (!reported) {
        Broken("an accepted ticket neither judged nor reported pending",
               ProgramName(life) + " " + RaceName(purchase.race));
      }
    }
    std::int64_t unknown = 0;
    for (const ReportedTicket& ticket : report.tickets) {
      // A ticket PAT's log shows as another ticket keeps its stake until the user has looked.
      const bool open = ticket.stage == state::TicketStage::kSent ||
                        ticket.stage == state::TicketStage::kMismatch ||
                        (report.closed && ticket.stage == state::TicketStage::kKeyed);
      if (open && !bought.contains({ticket.course_code, ticket.race})) unknown += ticket.stake_yen;
    }
    if (report.invested_total != sold + unknown) {
      Broken("InvestedTotal is not the ledger's",
             ProgramName(life) + " InvestedTotal " + std::to_string(report.invested_total) +
                 " yen; its accepted tickets " + std::to_string(sold) + " yen, unknown " +
                 std::to_string(unknown) + " yen");
    }
  }

  // A ticket is said to be unknown only while PAT's log holds no proof of it: no accepted
  // entry new since it was keyed whose ticket file holds what was keyed, and no refusal new
  // since its latest vote.
  void UnknownClaims() {
    for (const UnknownClaim& claim : record_.unknown_claims) {
      const KeyedTicket& keyed = claim.ticket;
      const TicketOnFile wanted{keyed.course_code, keyed.race, keyed.bet_type, keyed.horse,
                                keyed.stake_yen / kStakeUnitYen};
      const std::string what =
          ProgramName(claim.life) + " " + RaceName({keyed.course_code, keyed.race}) + " horse " +
          std::to_string(keyed.horse) + " in step " + std::to_string(claim.step) + ": ";
      for (const NewLogEntry& entry : claim.new_entries) {
        if (entry.status == kAccepted && entry.ticket == wanted) {
          Broken("a ticket said unknown that PAT's log proved", what + "sold as " + entry.name);
        } else if (entry.status != kAccepted && entry.since_latest_vote) {
          Broken("a ticket said unknown that PAT's log proved",
                 what + "refused as " + entry.name + " (" + entry.status + ")");
        }
      }
    }
  }

  // Every run ends with the message its cause calls for, or by the user's hand.
  void RunEnds() {
    for (const RunEnd& end : record_.run_ends) {
      if (end.by_user || end.program_closed) continue;
      const std::string at = "step " + std::to_string(end.step);
      if (!end.message) {
        Broken("a run ended without a message", at);
      } else if (!IsRunEndMessage(*end.message)) {
        Broken("a run ended with another text", at + " \"" + *end.message + "\"");
      } else if (IsTimeOutMessage(*end.message) && !TimeOutExplained(end, day_.faults)) {
        Broken("a time-out no fault explains", *end.message);
      }
    }
    if (record_.run_ends.empty()) Broken("the day's run never ended", "");
  }

  const DayRecord& record_;
  const standin::Scenario& day_;
  std::vector<Purchase> purchases_;
  std::vector<std::string> broken_;
};

}  // namespace

bool IsTimeOutMessage(const std::string& text) { return StartsWith(text, kTimeOutPrefix); }

bool IsRunEndMessage(const std::string& text) {
  for (std::string_view known : kRunEndTexts) {
    if (text == known) return true;
  }
  return IsTimeOutMessage(text) || sequencer::IsOpenTicketMessage(text);
}

bool TimeOutExplained(const RunEnd& end, const std::vector<standin::Fault>& faults) {
  // With PAT gone, whatever step was running waits in vain.
  if (!end.pat_running) return true;
  // A run started while PAT is past its log-in waits for a log-in window that does not
  // come: that time-out is the answer the user is given.
  if (end.step == 0 && end.pat_running_at_start) return true;
  for (std::size_t i = 0; i < faults.size(); ++i) {
    if (i >= end.faults_acted.size() || end.faults_acted[i] == 0) continue;
    const standin::Fault& fault = faults[i];
    const bool file_fault = fault.kind == standin::FaultKind::kMissingFile ||
                            fault.kind == standin::FaultKind::kShortFile;
    // PAT's refused log-in leaves its error box up where the run waits for its question.
    if (fault.kind == standin::FaultKind::kLoginError && end.step == 1) return true;
    // Meeting files not there when the guide comes leave no course to press in it.
    if (file_fault && fault.file == standin::PatFileKind::kMeeting && end.step == 5) return true;
    // An accepted ticket whose file never comes cannot be checked: the vote's check waits.
    if (file_fault && fault.delay_ms == 0 && fault.file == standin::PatFileKind::kTicket &&
        end.step == 24) {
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

std::string_view InvariantOf(std::string_view violation) {
  return violation.substr(0, violation.find(": "));
}

std::vector<std::string> CheckDay(const DayRecord& record, const standin::Scenario& day) {
  return DayCheck(record, day).Run();
}

}  // namespace velmora::campaign
