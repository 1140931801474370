#pragma once
// The counts of a campaign: days run, faults drawn by kind, how the runs ended, the days
// that broke an invariant and what they broke.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "campaign/campaign_day.h"

namespace velmora::campaign {

struct CampaignTally {
  int days = 0;
  int days_with_faults = 0;
  int days_ending_unsettled = 0;           // a stopped run's ticket still to be settled by the log
  std::map<std::string, int> faults;       // by FaultLabel / DesktopFaultName
  std::map<std::string, int> run_endings;  // by the message that ended the run
  std::map<std::string, int> violations;   // by the broken invariant's text
  std::vector<std::uint64_t> failing_seeds;

  void Add(const DayOutcome& day);
  int total_faults() const;
  int total_violations() const;
  // The counts as lines of text.
  std::string Report() const;
};

}  // namespace velmora::campaign
