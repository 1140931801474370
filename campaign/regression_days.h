#pragma once
// Days the campaign once found breaking an invariant, or that alone show a guard of the
// program at work: played by the tests and by `fault_campaign --regression`, so that
// each keeps being played whatever the random draws come to.

#include <cstdint>
#include <string_view>

namespace velmora::campaign {

struct RegressionDay {
  std::uint64_t seed = 0;
  bool harder = false;  // the harder day of the seed, or the plain one
  std::string_view why;
};

inline constexpr RegressionDay kRegressionDays[] = {
    {14, false, "boxes during a communication"},
    {64, false, "boxes during a communication"},
    {67, false, "boxes during a communication"},
    {20, false, "a vote whose log entry came late or not at all"},
    {94, false, "a vote whose log entry came late or not at all"},
    {100, false, "a vote whose log entry came late or not at all"},
    {207, false, "a ticket log that stayed short"},
    {4235, false, "a ticket left unproved while the log stayed short"},
    {4348, false, "a ticket left unproved while the log stayed short"},
    {3961, false, "a sold ticket whose entries came after the fourth vote"},
    {5622, false, "a sold ticket whose entries came after the fourth vote"},
    {20267, false, "a run started again that took a missing log for \"not sold\""},
    {21452, false, "a run started again that took a missing log for \"not sold\""},
    {28814, false, "a run started again that took a missing log for \"not sold\""},
    // Harder days that each show a guard at work: without it the day fails.
    {14, true, "a log entry 15-60 s late with the vote form kept: voted again, bought twice"},
    {57, true, "a race the user bought by hand, in PAT's log when the program reaches it"},
    {10, true, "the user's ticket the only new sale in the log, the program's vote refused"},
    {2, true, "a clock jump past the bought race's result minute"},
    {1, true, "a sale that shifts a full log: found by name, not by count"},
    {2, true,
     "a refused vote whose next vote's entry comes late: the refusal answers only its own"},
    {78, true, "the user's own ticket refused on the race voted: no answer to the program's vote"},
    {7, true, "a full log whose ticket names come round again: new entries by the log's order"},
    {100, true, "a ticket the log cannot prove: kept unknown, never taken as not sold"},
    {9, true, "a ticket's own file late, last year's of its name there: never read as its proof"},
    {239, true, "a race's result late, last year's of its name there: never judged by it"},
    {171, true, "last year's race cards in PAT's folder: downloaded again"},
};

}  // namespace velmora::campaign
