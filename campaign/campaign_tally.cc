#include "campaign/campaign_tally.h"

#include <cstdio>

#include "campaign/invariants.h"

namespace velmora::campaign {
namespace {

// The programs' accepted tickets on races the user had bought by hand before they were
// keyed, while PAT's log did not show the user's ticket at the keying.
int BoughtOverHandOutOfLog(const DayRecord& record) {
  int count = 0;
  for (std::size_t line = 0; line < record.ledger.size(); ++line) {
    const standin::LedgerEntry& entry = record.ledger[line];
    if (entry.kind != standin::LedgerKind::kTicket || entry.status != "0000" || entry.by_hand) {
      continue;
    }
    const KeyedTicket* keyed = nullptr;
    for (const KeyedTicket& ticket : record.keyed) {
      if (ticket.course_code == entry.course_code && ticket.race == entry.race &&
          ticket.ledger_lines <= line) {
        keyed = &ticket;
      }
    }
    if (!keyed || keyed->log_showed_race_bought) continue;
    for (std::size_t hand = 0; hand < keyed->ledger_lines && hand < record.ledger.size(); ++hand) {
      const standin::LedgerEntry& earlier = record.ledger[hand];
      if (earlier.by_hand && earlier.status == "0000" && earlier.course_code == entry.course_code &&
          earlier.race == entry.race) {
        ++count;
        break;
      }
    }
  }
  return count;
}

}  // namespace

void CampaignTally::Add(const DayOutcome& day, std::uint64_t id) {
  ++days;
  bool any_acted = false;
  auto count = [&](const FaultActs& fault) {
    Counted& counted = faults[fault.label];
    ++counted.drawn;
    counted.acted += fault.acted;
    counted.days_acted += fault.acted > 0 ? 1 : 0;
    any_acted = any_acted || fault.acted > 0;
  };
  for (const FaultActs& fault : day.record.pat_faults) count(fault);
  for (const FaultActs& fault : day.record.desktop_faults) count(fault);
  if (!day.record.pat_faults.empty() || !day.record.desktop_faults.empty()) ++days_with_faults;
  if (any_acted) ++days_with_faults_acted;
  const standin::Behaviour& behaviour = day.scenario.behaviour;
  if (behaviour.vote_form_kept) ++behaviours["vote-form=kept"];
  if (behaviour.log_wrap_restart) ++behaviours["log-wrap=restart"];
  if (behaviour.grease) ++behaviours["grease=on"];
  if (behaviour.ticket_names_cyclic) ++behaviours["ticket-names=cyclic"];
  if (day.scenario.stale_files) ++behaviours["stale-files"];
  if (day.record.resume_on) ++behaviours["resume on"];
  if (day.record.invest_limit_yen > 0) ++behaviours["investment limit"];
  if (day.record.loss_limit_yen > 0) ++behaviours["loss limit"];
  if (day.scenario.ticket_log_at_start) {
    const int entries = *day.scenario.ticket_log_at_start;
    ++behaviours["ticket-log entries=" +
                 (entries == 0 || entries >= 98 ? std::to_string(entries) : std::string("1-97"))];
  }
  programs_started += static_cast<int>(day.record.lives.size());
  for (const standin::LedgerEntry& entry : day.record.ledger) {
    if (entry.kind != standin::LedgerKind::kTicket || entry.status != "0000") continue;
    ++(entry.by_hand ? tickets_by_hand : tickets_accepted);
  }
  for (const RunEnd& end : day.record.run_ends) ++run_endings[EndingLabel(end)];
  if (day.record.resume_on) {
    const UnattendedOutcome outcome = UnattendedOf(day);
    ++unattended.days;
    unattended.resumes += outcome.resumes;
    unattended.days_resumed += outcome.resumes > 0 ? 1 : 0;
    if (!outcome.eligible) ++unattended.set_aside[outcome.set_aside];
    if (outcome.eligible) {
      ++unattended.eligible;
      if (any_acted) ++unattended.eligible_with_faults_acted;
      unattended.races_called_for += outcome.races_called_for;
      unattended.races_bought += outcome.races_bought;
      unattended.races_awaiting_result += outcome.races_awaiting_result;
      for (const std::string& reason : outcome.passed_over) {
        // The ticket an unknown one names varies: counted by the kind of reason.
        const bool unknown_ticket = reason.starts_with("前の馬券（");
        ++unattended.passed_over[unknown_ticket ? "前の馬券（…）が確かめられないため" : reason];
      }
      (outcome.unattended ? unattended.races_unexplained : unattended.races_after_a_stop) +=
          static_cast<int>(outcome.unexplained.size());
      if (outcome.unattended) {
        ++unattended.unattended;
        if (any_acted) ++unattended.unattended_with_faults_acted;
        if (!outcome.ended_at_days_end) {
          ++unattended.ended_with_ticket_unknown;
        }
      } else {
        ++unattended.remaining_stops[outcome.last_stop];
      }
    }
  }
  for (const UnknownClaim& claim : day.record.unknown_claims) {
    ++unknown_claims;
    if (!claim.new_entries.empty()) ++unknown_claims_with_new_entries;
  }
  if (const int over = BoughtOverHandOutOfLog(day.record); over > 0) {
    bought_over_hand_out_of_log += over;
    bought_over_hand_days.push_back(id);
  }
  for (const std::string& violation : day.violations) {
    ++violations[std::string(InvariantOf(violation))];
  }
  if (!day.violations.empty()) failing_seeds.push_back(id);
}

int CampaignTally::faults_drawn() const {
  int total = 0;
  for (const auto& [label, counted] : faults) total += counted.drawn;
  return total;
}

int CampaignTally::faults_acted() const {
  int total = 0;
  for (const auto& [label, counted] : faults) total += counted.days_acted;
  return total;
}

int CampaignTally::total_violations() const {
  int total = 0;
  for (const auto& [text, count] : violations) total += count;
  return total;
}

std::string CampaignTally::Report() const {
  std::string text = "days: " + std::to_string(days) +
                     " (with faults drawn: " + std::to_string(days_with_faults) +
                     ", with a fault that acted: " + std::to_string(days_with_faults_acted) +
                     "); programs started: " + std::to_string(programs_started) +
                     "; tickets accepted: " + std::to_string(tickets_accepted) +
                     " (and bought by hand: " + std::to_string(tickets_by_hand) + ")\n";
  if (unattended.days > 0) {
    auto share = [](int part, int whole) {
      char percent[32];
      std::snprintf(percent, sizeof percent, "%.2f %%", whole > 0 ? 100.0 * part / whole : 0.0);
      return std::string(percent);
    };
    text += "unattended (resume on): " + std::to_string(unattended.unattended) + " of " +
            std::to_string(unattended.eligible) + " days whose faults allow it (" +
            share(unattended.unattended, unattended.eligible) + "); with a fault that acted: " +
            std::to_string(unattended.unattended_with_faults_acted) + " of " +
            std::to_string(unattended.eligible_with_faults_acted) + " (" +
            share(unattended.unattended_with_faults_acted, unattended.eligible_with_faults_acted) +
            "); resumes: " + std::to_string(unattended.resumes) + " on " +
            std::to_string(unattended.days_resumed) + " days\n";
    text += "  of them ended at the day's end with a ticket still unknown: " +
            std::to_string(unattended.ended_with_ticket_unknown) + "\n";
    text += "  stops that remain (days):\n";
    for (const auto& [label, count] : unattended.remaining_stops) {
      text += "    " + label + ": " + std::to_string(count) + "\n";
    }
    text += "  days set aside:\n";
    for (const auto& [why, count] : unattended.set_aside) {
      text += "    " + why + ": " + std::to_string(count) + "\n";
    }
    text += "  races the settings call for on those days: " +
            std::to_string(unattended.races_called_for) + "; bought " +
            std::to_string(unattended.races_bought) +
            ", gone by while an earlier ticket awaited "
            "its result " +
            std::to_string(unattended.races_awaiting_result) + ", without a reason " +
            std::to_string(unattended.races_unexplained) +
            " on the days that ended by themselves "
            "and " +
            std::to_string(unattended.races_after_a_stop) + " after the stop on the others\n";
    text += "  passed over, by the reason given:\n";
    for (const auto& [reason, count] : unattended.passed_over) {
      text += "    " + reason + ": " + std::to_string(count) + "\n";
    }
  }
  text += "behaviours (days):\n";
  for (const auto& [label, count] : behaviours) {
    text += "  " + label + ": " + std::to_string(count) + "\n";
  }
  text += "faults: drawn " + std::to_string(faults_drawn()) + ", acted " +
          std::to_string(faults_acted()) + " (drawn / acted at least once / times acted)\n";
  for (const auto& [label, counted] : faults) {
    text += "  " + label + ": " + std::to_string(counted.drawn) + " / " +
            std::to_string(counted.days_acted) + " / " + std::to_string(counted.acted) + "\n";
  }
  text += "\"may have been sold\" checked against PAT's log: " + std::to_string(unknown_claims) +
          " (with a new entry in the log: " + std::to_string(unknown_claims_with_new_entries) +
          ")\n";
  if (bought_over_hand_out_of_log > 0) {
    text += "races bought over the user's ticket, out of PAT's log by the keying: " +
            std::to_string(bought_over_hand_out_of_log) + " (days:";
    for (std::size_t i = 0; i < bought_over_hand_days.size() && i < 10; ++i) {
      text += " " + std::to_string(bought_over_hand_days[i]);
    }
    text += bought_over_hand_days.size() > 10 ? " ...)\n" : ")\n";
  }
  text += "run endings:\n";
  for (const auto& [label, count] : run_endings) {
    text += "  " + label + ": " + std::to_string(count) + "\n";
  }
  text += "failing days: " + std::to_string(failing_seeds.size()) +
          ", violations: " + std::to_string(total_violations()) + "\n";
  for (const auto& [violation, count] : violations) {
    text += "  " + violation + ": " + std::to_string(count) + "\n";
  }
  return text;
}

}  // namespace velmora::campaign
