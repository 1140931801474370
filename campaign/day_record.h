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

// A program said that a ticket may have been sold and must be looked at in PAT: the
// ticket it keyed last, and what PAT's log held at that moment.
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

struct DayRecord {
  std::array<int, state::kLadderSteps> ladder_yen{};  // the bet settings' stake of each step
  std::vector<KeyedTicket> keyed;
  std::vector<Judgement> judgements;
  std::vector<LadderMove> ladder_moves;
  std::vector<RunEnd> run_ends;
  std::vector<ProgramLife> lives;
  std::vector<UnknownClaim> unknown_claims;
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
