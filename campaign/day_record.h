#pragma once
// What the campaign saw of one racing day: the tickets the run keyed, the ladder's moves,
// the results it read, how each run ended, and the stand-in's ledger at the day's end.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standin/ledger.h"

namespace velmora::campaign {

// A ticket as the run keyed it, with the ladder's stake at that moment.
struct KeyedTicket {
  int course_code = 0;
  int race = 0;
  int horse = 0;
  int bet_type = 0;    // 1 win, 2 place
  int stake_yen = 0;   // StakeNow: what was keyed
  int ladder_yen = 0;  // the ladder's stake for its current step
};

// The ladder's step changed during a tick of step `step`.
struct LadderMove {
  int step = 0;
  int from = 0;
  int to = 0;
};

// A result the run read (the result step ended with a hit, a miss or the ladder's end).
struct ResultRead {
  int course_code = 0;
  int race = 0;
  int ladder_before = 0;
  int ladder_after = 0;
};

struct RunEnd {
  bool by_user = false;    // the campaign pressed the stop button
  bool restarted = false;  // a run started again after an earlier one had stopped
  int step = 0;            // the step the run was at when it ended
  // The last message the run showed, when it showed one.
  std::optional<std::string> message;
};

struct DayRecord {
  std::vector<KeyedTicket> keyed;
  std::vector<LadderMove> ladder_moves;
  std::vector<ResultRead> results;
  std::vector<RunEnd> run_ends;
  std::vector<std::string> messages;  // every message box, in order
  int nested_ticks = 0;
  bool ended_in_bound = false;  // the day ended before its bound of virtual time
  std::string escaped_error;    // an exception that came out of the program
  std::int32_t invested_total = 0;
  // Of it, the stake of a ticket a stopped run left unproved, which the next purchase
  // would settle by PAT's log.
  std::int32_t unsettled_yen = 0;
  // The stand-in's ledger as it stands at the day's end.
  std::vector<standin::LedgerEntry> ledger;
  std::string ledger_error;
};

}  // namespace velmora::campaign
