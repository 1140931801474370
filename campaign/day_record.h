#pragma once
// What the campaign saw of one racing day: the tickets each program keyed, the
// judgements it made and the ladder's moves, how each run ended, what PAT's log held
// whenever a program said a ticket may have been sold, what each program reported of its
// tickets when it was closed or the day ended, the faults that acted, and the stand-in's
// ledger at the day's end. A day may see several programs: Velmora closed
// and started again is a new program (a new life) on the same machine.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "campaign/pat_evidence.h"
#include "standin/ledger.h"
#include "state/money.h"
#include "state/stop.h"
#include "state/ticket.h"

namespace velmora::campaign {

// A ticket as a program keyed it (step 21 done), with the ledger's length at that moment:
// what PAT sold from then on may be this ticket.
struct KeyedTicket {
  int life = 0;
  int course_code = 0;
  int race = 0;
  int horse = 0;
  int bet_type = 0;   // 1 win, 2 place
  int stake_yen = 0;  // StakeNow: what was keyed
  std::size_t ledger_lines = 0;
  // On a day the user bought a ticket by hand: PAT's log (its entries 1..n) held an
  // accepted ticket on the race when it was keyed.
  bool log_showed_race_bought = false;
  int order = 0;  // its place among the day's keyings and judgements
  // The board showed the race by the day's race card as it was keyed (its race number and
  // the day's post time).
  bool card_of_the_day = true;
};

// A program judged a ticket: its race's result moved the ladder (or kept it on a hit at
// the first step).
struct Judgement {
  int life = 0;
  int course_code = 0;
  int race = 0;
  state::LadderStep ladder_before;
  state::LadderStep ladder_after;
  int step = 0;  // the step it was judged in
  std::size_t ledger_lines = 0;
  // PAT's result file of the race, as it stood when the program judged it, was written on
  // the day and names the day's winner.
  bool result_of_the_day = true;
  int at_seconds = 0;  // the time of day it was judged
  int order = 0;       // its place among the day's keyings and judgements
};

// The ladder's step changed during a dispatch in which no ticket was judged.
struct LadderMove {
  int life = 0;
  int step = 0;
  state::LadderStep from;
  state::LadderStep to;
};

struct RunEnd {
  int life = 0;
  bool by_user = false;               // the campaign pressed the stop button
  bool program_closed = false;        // the campaign closed Velmora while the run was on
  bool restarted = false;             // a run started again after an earlier one had stopped
  bool pat_running_at_start = false;  // PAT was running (past its log-in) as the run began
  bool pat_running = false;           // PAT was running when the run ended
  int step = 0;                       // the step the run was at when it ended
  // The stop the run ended with, as its journal holds it; nullopt when it ended without
  // one (or the program was closed).
  std::optional<state::Stop> stop;
  // How often each of the day's PAT faults had acted when the run ended (their order).
  std::vector<int> faults_acted;
};

// An entry PAT's log held that was not there when a ticket was keyed, and the ticket its
// file held at that moment.
struct NewLogEntry {
  std::string name;
  std::string status;
  bool since_latest_vote = false;      // not there either when its latest vote was pressed
  std::optional<TicketOnFile> ticket;  // nullopt: its file could not be read whole
};

// A program sent a vote again, which it may do only after a refusal of that very vote: the
// ticket, and the entries PAT's log held that were not there when the vote before was
// pressed, each with the ticket its file held (when written on the day).
struct VoteAgain {
  int life = 0;
  KeyedTicket ticket;
  std::vector<NewLogEntry> new_entries;
};

// A program said that a ticket PAT accepted differs from what it keyed: the ticket it keyed
// last, and what PAT's log held at that moment (each new entry with the ticket its file of
// the day holds).
struct MismatchClaim {
  int life = 0;
  KeyedTicket ticket;
  std::vector<NewLogEntry> new_entries;
};

// A program said that a ticket may have been sold: the ticket it keyed last, and what
// PAT's log held at that moment.
struct UnknownClaim {
  int life = 0;
  int step = 0;
  KeyedTicket ticket;
  bool log_read = false;  // the log read as one
  std::vector<NewLogEntry> new_entries;
};

// A ticket as a program reported it (state::Money) when it was closed or the day ended.
struct ReportedTicket {
  int course_code = 0;
  int race = 0;
  int horse = 0;
  int stake_yen = 0;
  state::TicketStage stage = state::TicketStage::kKeyed;
};

// One program from its start to its close (or the day's end).
struct ProgramLife {
  bool closed = false;  // closed by the campaign; false for the day's last program
  std::int32_t invested_total = 0;
  std::vector<ReportedTicket> tickets;
};

// A PAT fault or a desktop fault, and how often it acted in the day.
struct FaultActs {
  std::string label;
  int acted = 0;
};

// What a program's journal said of a race of the day's meeting it did not buy.
struct RaceNote {
  int race = 0;
  std::string reason;  // passed over, or why no horse was chosen
};

struct DayRecord {
  std::array<int, state::kLadderSteps> ladder_yen{};  // the bet settings' stake of each step
  int invest_limit_yen = 0;                           // the day's limits set (0: none)
  int loss_limit_yen = 0;
  std::vector<KeyedTicket> keyed;
  std::vector<Judgement> judgements;
  std::vector<LadderMove> ladder_moves;
  std::vector<RunEnd> run_ends;
  std::vector<ProgramLife> lives;
  std::vector<UnknownClaim> unknown_claims;
  std::vector<VoteAgain> votes_again;
  std::vector<MismatchClaim> mismatch_claims;
  // The races the programs' journals passed over or looked at without a horse, with why.
  std::vector<RaceNote> race_notes;
  int meeting_course = -1;                // the course the day's program chose (-1: none yet)
  std::vector<std::string> messages;      // every message box, in order
  std::vector<FaultActs> pat_faults;      // the scenario's, in its order
  std::vector<FaultActs> desktop_faults;  // the drawn ones, in their order
  int nested_ticks = 0;
  bool resume_on = false;       // the automatic resume was on
  int resumes = 0;              // runs the program started again by itself
  bool ended_in_bound = false;  // the day ended before its bound of virtual time
  std::string escaped_error;    // an exception that came out of the program
  // The stand-in's ledger as it stands at the day's end.
  std::vector<standin::LedgerEntry> ledger;
  std::string ledger_error;
};

}  // namespace velmora::campaign
