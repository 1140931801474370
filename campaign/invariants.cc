#include "campaign/invariants.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace velmora::campaign {
namespace {

constexpr std::string_view kAccepted = "0000";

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

// A hit goes back to the first step, a miss one up; past the last there is none.
state::LadderStep NextStep(bool hit, state::LadderStep step) {
  if (hit || !step.Up().InLadder()) return state::LadderStep::First();
  return step.Up();
}

std::string StepText(state::LadderStep step) { return std::to_string(step.number()); }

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
             ProgramName(move.life) + " from " + StepText(move.from) + " to " + StepText(move.to) +
                 " in step " + std::to_string(move.step));
    }
    for (std::size_t life = 0; life < record_.lives.size(); ++life) Life(static_cast<int>(life));
    UnknownClaims();
    MismatchClaims();
    VotesAgain();
    RaceCards();
    DayLimits();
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
      state::LadderStep step = state::LadderStep::First();
      for (const Purchase& purchase : purchases_) {
        if (purchase.life != keyed.life || purchase.line >= keyed.ledger_lines ||
            purchase.race == race) {
          continue;
        }
        step = NextStep(Hit(day_, purchase.race, purchase.entry->horse), step);
      }
      const int want = record_.ladder_yen[static_cast<std::size_t>(step.number() - 1)];
      if (keyed.stake_yen != want) {
        Broken("a stake off the ladder",
               RaceName(race) + " keyed " + std::to_string(keyed.stake_yen) + " yen; step " +
                   StepText(step) + " of the ladder stakes " + std::to_string(want));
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
      if (!judgement.result_of_the_day) {
        Broken("a ticket judged by another day's result", RaceName(race));
      }
      const bool hit = Hit(day_, race, it->entry->horse);
      const state::LadderStep want = NextStep(hit, judgement.ladder_before);
      if (judgement.ladder_after != want) {
        Broken("the ladder moved other than the result calls for",
               RaceName(race) + ": " + (hit ? "hit" : "miss") + " moved it from " +
                   StepText(judgement.ladder_before) + " to " + StepText(judgement.ladder_after) +
                   ", not to " + StepText(want));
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
                                keyed.stake_yen / state::kStakeUnitYen};
      const std::string what =
          ProgramName(claim.life) + " " + RaceName({keyed.course_code, keyed.race}) + " horse " +
          std::to_string(keyed.horse) + " in step " + std::to_string(claim.step) + ": ";
      for (const NewLogEntry& entry : claim.new_entries) {
        if (entry.status == kAccepted && entry.ticket == wanted) {
          Broken("a ticket said unknown that PAT's log proved", what + "sold as " + entry.name);
        } else if (entry.status != kAccepted && entry.since_latest_vote && entry.ticket == wanted) {
          Broken("a ticket said unknown that PAT's log proved",
                 what + "refused as " + entry.name + " (" + entry.status + ")");
        }
      }
    }
  }

  // A ticket is said to differ from what was keyed only when PAT's log shows another ticket
  // accepted since it was keyed: an accepted entry whose ticket file of the day holds
  // another ticket. Last year's file under a name PAT gives again shows nothing.
  void MismatchClaims() {
    for (const MismatchClaim& claim : record_.mismatch_claims) {
      const KeyedTicket& keyed = claim.ticket;
      const TicketOnFile wanted{keyed.course_code, keyed.race, keyed.bet_type, keyed.horse,
                                keyed.stake_yen / state::kStakeUnitYen};
      const bool other = std::any_of(
          claim.new_entries.begin(), claim.new_entries.end(), [&](const NewLogEntry& entry) {
            return entry.status == kAccepted && entry.ticket && *entry.ticket != wanted;
          });
      if (!other) {
        Broken("a ticket said to differ while PAT's log showed no other",
               ProgramName(claim.life) + " " + RaceName({keyed.course_code, keyed.race}) +
                   " horse " + std::to_string(keyed.horse));
      }
    }
  }

  // Every race is keyed by the day's race card: the board showed its number and the day's
  // post time (last year's card of the same name has others).
  void RaceCards() {
    for (const KeyedTicket& keyed : record_.keyed) {
      if (!keyed.card_of_the_day) {
        Broken("a race keyed by another day's race card",
               ProgramName(keyed.life) + " " + RaceName({keyed.course_code, keyed.race}));
      }
    }
  }

  // A vote is sent again only after PAT's log refused that very vote: an entry new since
  // it, with a refusal status, whose ticket file (of the day) holds what was keyed. The
  // user's own ticket refused is no answer to it.
  void VotesAgain() {
    for (const VoteAgain& again : record_.votes_again) {
      const KeyedTicket& keyed = again.ticket;
      const TicketOnFile wanted{keyed.course_code, keyed.race, keyed.bet_type, keyed.horse,
                                keyed.stake_yen / state::kStakeUnitYen};
      const bool refused = std::any_of(
          again.new_entries.begin(), again.new_entries.end(), [&](const NewLogEntry& e) {
            return e.status != kAccepted && e.since_latest_vote && e.ticket == wanted;
          });
      if (!refused) {
        Broken("a vote sent again without its refusal",
               ProgramName(again.life) + " " + RaceName({keyed.course_code, keyed.race}) +
                   " horse " + std::to_string(keyed.horse));
      }
    }
  }

  // The day's limits, across the program's lives (its day's journal counts them): no ticket
  // keyed whose stake takes the day's investment (the stakes PAT sold) past its limit, none
  // once the day's loss (the stakes of the judged tickets less their returns by the day's
  // results) has reached its limit.
  void DayLimits() {
    if (record_.invest_limit_yen <= 0 && record_.loss_limit_yen <= 0) return;
    for (const KeyedTicket& keyed : record_.keyed) {
      const RaceKey race{keyed.course_code, keyed.race};
      std::int64_t invested = keyed.stake_yen;
      for (const Purchase& purchase : purchases_) {
        if (purchase.line < keyed.ledger_lines) {
          invested += purchase.entry->amount_yen;
        }
      }
      if (record_.invest_limit_yen > 0 && invested > record_.invest_limit_yen) {
        Broken("a ticket keyed past the day's investment limit",
               ProgramName(keyed.life) + " " + RaceName(race) + ": " + std::to_string(invested) +
                   " yen past " + std::to_string(record_.invest_limit_yen));
      }
      std::int64_t loss = 0;
      for (const Judgement& judgement : record_.judgements) {
        if (judgement.order > keyed.order) continue;
        const RaceKey judged{judgement.course_code, judgement.race};
        const auto bought = std::find_if(purchases_.begin(), purchases_.end(),
                                         [&](const Purchase& p) { return p.race == judged; });
        if (bought == purchases_.end()) continue;
        const standin::LedgerEntry& ticket = *bought->entry;
        loss += ticket.amount_yen - ReturnOf(judged, ticket);
      }
      if (record_.loss_limit_yen > 0 && loss >= record_.loss_limit_yen) {
        Broken("a ticket keyed once the day's loss limit was reached",
               ProgramName(keyed.life) + " " + RaceName(race) + ": loss " + std::to_string(loss) +
                   " yen, limit " + std::to_string(record_.loss_limit_yen));
      }
    }
  }

  // What a ticket returned by the day's result: a win ticket's hit its payout, a place
  // ticket's hit its stake back (the program cannot know more), a miss nothing.
  std::int64_t ReturnOf(RaceKey race, const standin::LedgerEntry& ticket) const {
    if (!Hit(day_, race, ticket.horse)) return 0;
    if (ticket.bet_type != 1) return ticket.amount_yen;
    const standin::Race* run = FindRace(day_, race);
    return std::int64_t{run ? run->win_payout_yen : 0} * (ticket.amount_yen / state::kStakeUnitYen);
  }

  // Every run ends with the message its cause calls for, or by the user's hand.
  void RunEnds() {
    for (const RunEnd& end : record_.run_ends) {
      if (end.by_user || end.program_closed) continue;
      const std::string at = "step " + std::to_string(end.step);
      if (!end.stop) {
        Broken("a run ended without a message", at);
      } else if (!IsRunEndStop(end.stop->id)) {
        Broken("a run ended with another text", at + " " +
                                                    std::string(state::StopName(end.stop->id)) +
                                                    " \"" + end.stop->Text() + "\"");
      } else if (end.stop->id == state::StopId::kTimeOut && !TimeOutExplained(end, day_.faults)) {
        Broken("a time-out no fault explains", end.stop->Text());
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

bool IsRunEndStop(state::StopId stop) {
  switch (state::KindOf(stop)) {
    case state::StopKind::kDayOver:
    case state::StopKind::kPatFailed:
    case state::StopKind::kAccount:
    case state::StopKind::kOpenTicket:
    case state::StopKind::kLadderEnd:
    case state::StopKind::kLimit:  // the day's limits, which the campaign sets
      return true;
    case state::StopKind::kByUser:
    case state::StopKind::kStartRefused:
    case state::StopKind::kGuard:
    case state::StopKind::kError:
      return false;
  }
  return false;
}

std::string EndingLabel(const RunEnd& end) {
  if (end.program_closed) return "Velmora closed";
  if (end.by_user) return "stopped by the user";
  if (!end.stop) return "no message";
  // Each names its ticket: counted together.
  if (end.stop->Kind() == state::StopKind::kOpenTicket) return "an open ticket named for the user";
  return end.stop->Text();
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
    // A box of PAT's no step knows stands where a communication window should come.
    if (fault.kind == standin::FaultKind::kUnknownBox) return true;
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
