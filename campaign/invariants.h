#pragma once
// The invariants every campaign day must keep, computed apart from the program's own
// tables: from the stand-in's ledger of what PAT sold and the scenario's results. Pure: a
// day's record and its scenario in, the broken invariants out (empty: all kept). Each is
// written "<invariant>: <what broke it>", so that a tally can count them by invariant.

#include <string>
#include <string_view>
#include <vector>

#include "campaign/day_record.h"
#include "standin/scenario.h"

namespace velmora::campaign {

// What ends a campaign day's run for a reason its cause calls for: the day's end, PAT
// failing (a time-out too), PAT refusing the account, a ticket the user must look at, the
// ladder's end. A guard of the program, a limit, a refused start or an error inside a
// step ends no run of a day whose settings and scenario are sound.
bool IsRunEndStop(state::StopId stop);

// How a run's end is counted: by its stop's words (a time-out's name its step), those
// that name an open ticket together; "stopped by the user", "Velmora closed", "no message".
std::string EndingLabel(const RunEnd& end);

// A time-out that a fault explains at the step where it came: PAT gone by then (whichever
// step waits in vain), a run started with PAT already past its log-in (step 0), or a fault
// that acted before it: PAT's refused log-in (step 1), meeting files missing when the
// guide comes (step 5), an accepted ticket's file that never comes (step 24), a ticket
// log that stays short (steps 21 and 24). `faults` are the scenario's, in the order of
// end.faults_acted.
bool TimeOutExplained(const RunEnd& end, const std::vector<standin::Fault>& faults);

// The invariant a violation text names (the text before its first ": ").
std::string_view InvariantOf(std::string_view violation);

// `day` the scenario as the stand-in played it, with its faults.
//
// Every ticket PAT accepted (the ledger) belongs to the program that keyed its race last
// before the sale, but those the user bought by hand, and:
// - a race is bought once in the day, each ticket as it was keyed, and never while PAT's
//   log shows the user's own ticket on it;
// - the stake keyed is the ladder's, recomputed from the accepted tickets that program
//   bought before it and the scenario's results: each ticket judged once, in the order
//   bought, a hit only when the bought horse won (win and place alike), a miss one step
//   up, a miss on the twelfth step back to the first; a program starts at the first step;
// - the program judges its tickets once each and in the order it bought them, moving the
//   ladder as the result calls for, and the ladder moves only as a ticket is judged;
// - when a program is closed or the day ends, each of its accepted tickets is judged or
//   reported pending (sent, sold or a mismatch in its money);
// - its InvestedTotal is its accepted tickets' stakes plus those of the tickets it reports
//   unknown or a mismatch that the ledger does not hold (and, when it was closed mid-purchase, the
//   one it was keying);
// - a ticket is said to be unknown ("may have been sold") only while PAT's log holds no
//   proof of it: no accepted entry new since it was keyed whose ticket file (written on
//   the day) holds what was keyed, no refusal of it new since its latest vote; new entries
//   found by the campaign's own reading of the log's order, never by names alone;
// - a vote is sent again only after a refusal of that very vote: an entry new since it
//   whose ticket file holds what was keyed (the user's own refused ticket is none);
// - every ticket is judged by its race's result of the day: PAT's result file written on
//   the day, naming the day's winner;
// - within a program's life, no ticket is keyed past the day's investment limit, nor once
//   the loss (by the day's results) has reached the loss limit;
// - every run ends with a message its cause calls for, a time-out only where a fault
//   explains it.
std::vector<std::string> CheckDay(const DayRecord& record, const standin::Scenario& day);

}  // namespace velmora::campaign
