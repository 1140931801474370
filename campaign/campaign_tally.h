#pragma once
// The counts of a campaign: days run, faults drawn and faults that acted by kind, how the
// runs ended, the days that broke an invariant and what they broke.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "campaign/campaign_day.h"

namespace velmora::campaign {

struct CampaignTally {
  struct Counted {
    int drawn = 0;
    int acted = 0;  // times it acted (a fault may act more than once)
    int days_acted = 0;
  };

  int days = 0;
  int days_with_faults = 0;
  int days_with_faults_acted = 0;
  int programs_started = 0;  // Velmora started, the day's first start included
  int tickets_accepted = 0;  // the programs' (PAT's accepted tickets but the user's own)
  int tickets_by_hand = 0;   // accepted tickets the user bought by hand
  // Races a program bought after the user had bought them by hand, when PAT's log (its
  // entries 1..n) no longer showed the user's ticket at the keying: no invariant, since the
  // keying cannot see it then, but a figure worth watching (a log numbered from 1 again).
  int bought_over_hand_out_of_log = 0;
  // "May have been sold" messages, each checked against PAT's log, and those whose log held
  // an entry new since the keying (another ticket's, or a refusal of an earlier vote).
  int unknown_claims = 0;
  int unknown_claims_with_new_entries = 0;
  std::vector<std::uint64_t> bought_over_hand_days;
  std::map<std::string, Counted> faults;     // by FaultLabel / the desktop fault's label
  std::map<std::string, int> behaviours;     // "vote-form=kept", "ticket-log entries=99", ...
  std::map<std::string, int> run_endings;    // by the message that ended the run
  std::map<std::string, int> violations;     // by the broken invariant
  std::vector<std::uint64_t> failing_seeds;  // (or sweep case numbers)
  // Days played with the automatic resume on: those whose faults let them run without
  // anyone, those that did, the runs started again, and how the others ended.
  struct Unattended {
    int days = 0;
    int eligible = 0;
    int unattended = 0;
    int eligible_with_faults_acted = 0;
    int unattended_with_faults_acted = 0;
    int resumes = 0;
    int days_resumed = 0;
    int ended_with_ticket_unknown = 0;           // unattended, a ticket unknown at the end
    std::map<std::string, int> remaining_stops;  // eligible days not unattended, by stop
    std::map<std::string, int> set_aside;        // days not eligible, by why
    // Race by race, on the days whose faults allow an unattended day.
    int races_called_for = 0;
    int races_bought = 0;
    int races_awaiting_result = 0;
    std::map<std::string, int> passed_over;  // by the reason the program gave
    int races_unexplained = 0;               // on the days that ended by themselves
    int races_after_a_stop = 0;              // gone by on the days that did not
  } unattended;

  // `id`: the seed, or the sweep case's number.
  void Add(const DayOutcome& day, std::uint64_t id);
  int faults_drawn() const;
  int faults_acted() const;
  int total_violations() const;
  // The counts as lines of text.
  std::string Report() const;
};

}  // namespace velmora::campaign
