#include "campaign/campaign_tally.h"

#include "campaign/invariants.h"

namespace velmora::campaign {
namespace {

// A time-out is counted by its step; other endings by their text.
std::string EndingLabel(const RunEnd& end) {
  if (end.by_user) return "stopped by the user";
  if (!end.message) return "no message";
  return *end.message;
}

}  // namespace

void CampaignTally::Add(const DayOutcome& day) {
  ++days;
  if (!day.faults.pat.empty() || !day.faults.desktop.empty()) ++days_with_faults;
  if (day.record.unsettled_yen > 0) ++days_ending_unsettled;
  for (const standin::Fault& fault : day.faults.pat) ++faults[FaultLabel(fault)];
  for (const DesktopFault& fault : day.faults.desktop) {
    ++faults[std::string(DesktopFaultName(fault.kind))];
  }
  for (const RunEnd& end : day.record.run_ends) ++run_endings[EndingLabel(end)];
  for (const std::string& violation : day.violations) ++violations[violation];
  if (!day.violations.empty()) failing_seeds.push_back(day.seed);
}

int CampaignTally::total_faults() const {
  int total = 0;
  for (const auto& [label, count] : faults) total += count;
  return total;
}

int CampaignTally::total_violations() const {
  int total = 0;
  for (const auto& [text, count] : violations) total += count;
  return total;
}

std::string CampaignTally::Report() const {
  std::string text = "days: " + std::to_string(days) +
                     " (with faults: " + std::to_string(days_with_faults) + ")\n";
  text += "faults drawn: " + std::to_string(total_faults()) + "\n";
  for (const auto& [label, count] : faults) {
    text += "  " + label + ": " + std::to_string(count) + "\n";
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
