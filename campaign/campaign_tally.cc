#include "campaign/campaign_tally.h"

#include "campaign/invariants.h"
#include "sequencer/open_ticket.h"

namespace velmora::campaign {
namespace {

// A time-out is counted by its text (which names its step); other endings by their text,
// those that name an open ticket together.
std::string EndingLabel(const RunEnd& end) {
  if (end.program_closed) return "Velmora closed";
  if (end.by_user) return "stopped by the user";
  if (!end.message) return "no message";
  // Each names its ticket: counted together.
  if (sequencer::IsOpenTicketMessage(*end.message)) return "an open ticket named for the user";
  return *end.message;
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
  if (day.scenario.ticket_log_at_start) {
    const int entries = *day.scenario.ticket_log_at_start;
    ++behaviours["ticket-log entries=" +
                 (entries == 0 || entries >= 98 ? std::to_string(entries) : std::string("1-97"))];
  }
  programs_started += static_cast<int>(day.record.lives.size());
  for (const standin::LedgerEntry& entry : day.record.ledger) {
    if (entry.kind == standin::LedgerKind::kTicket && entry.status == "0000") ++tickets_accepted;
  }
  for (const RunEnd& end : day.record.run_ends) ++run_endings[EndingLabel(end)];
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
                     "; tickets accepted: " + std::to_string(tickets_accepted) + "\n";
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
