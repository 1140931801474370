#pragma once
// What one run did, noted as it happens, for the day's report: every race looked at and
// the horse chosen (and why), every ticket PAT accepted, every result and its return,
// and how the run ended. Kept apart from the settings: it never holds the subscriber
// number or the PIN.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/stop.h"
#include "state/ticket.h"

namespace velmora::state {

struct JournalEntry {
  // kPassedOver: a race chosen for a ticket that the run did not buy, for `reason`.
  // kTicketUnknown: a ticket voted that PAT's log has neither proved nor refused by the
  // end of the vote's check; it may have been sold, and the run goes on without buying
  // what depends on it (its fields as for kTicket, from what was keyed).
  enum class Kind { kRaceLooked, kTicket, kResult, kPassedOver, kTicketUnknown };
  Kind kind = Kind::kRaceLooked;
  std::string time;        // the clock's text when it happened
  std::int32_t race = 0;   // 1-12
  std::int32_t horse = 0;  // looked: the horse chosen (0 none); ticket: the horse bought

  // kRaceLooked
  std::string post_time;             // HHMM
  std::int32_t buy_method = 0;       // the rule applied (BuyMethod)
  std::int32_t popularity_rank = 0;  // the chosen horse's rank by the odds; 0 unknown
  std::int32_t odds_tenths = -1;     // the chosen horse's win odds; -1 none
  std::string reason;  // why no horse (or, passed over, why not bought), as the status line says

  // kTicket (as PAT's ticket file records it)
  BetType bet_type = BetType::kWin;
  std::int32_t stake_yen = 0;
  LadderStep ladder_step;

  // kResult
  bool hit = false;
  std::optional<std::int32_t> return_yen{0};  // nullopt: a hit whose return is not known
  LadderStep ladder_step_after;               // the step the next ticket is bought at
};

// A message box PAT showed and the run answered, with PAT's own words.
struct PatBoxNote {
  std::string time;       // the clock's text when it was answered
  std::int32_t step = 0;  // the step that answered it
  std::string caption;
  std::string text;
};

// A run started again by the program itself after a stop that PAT's failure caused.
struct ResumeNote {
  std::string time;  // the clock's text when the run started again
  Stop reason;       // the stop it resumed from
};

struct DayJournal {
  std::string started_at;  // the clock's text when the run started
  std::vector<JournalEntry> entries;
  // The stop the run ends with, from the moment it is shown (the user's button: when the
  // run has ended); nullopt while the run goes on, or when it ended at a step without a
  // handler.
  std::optional<Stop> stop;
  // PAT's boxes the run answered, in order.
  std::vector<PatBoxNote> pat_boxes;
  // The stop records written for this run (file names beside the report).
  std::vector<std::string> stop_records;
  // The runs the program started again by itself since the user's start, in order.
  std::vector<ResumeNote> resumes;
  bool ended = false;
  std::string ended_at;

  void Restart(std::string clock) {
    *this = DayJournal{};
    started_at = std::move(clock);
  }
  // The run goes on after a stop, started again by the program: what it did so far stays.
  void Continue(ResumeNote resume) {
    resumes.push_back(std::move(resume));
    stop.reset();
    ended = false;
    ended_at.clear();
  }
};

}  // namespace velmora::state
