#pragma once
// Last year's files of the day's names: what a PAT folder still holds from the meeting of
// the same number a year before. Their names say no year, so only their dates and their
// contents tell them from the day's own. Pure.

#include <vector>

#include "standin/pat_files.h"
#include "standin/scenario.h"

namespace velmora::standin {

// The meeting files, race cards, odds and results of every meeting of `day`, and ticket
// files Tk000001-Tk000099, as last year left them: dated a year before,
// the post times five minutes earlier, the horses' names in another order and one horse
// fewer, the odds turned round, and the result won by a horse that did not win today (the
// favourite by today's odds, unless it won).
std::vector<PatFile> StaleFiles(const Scenario& day);

// The moment a year before `today` (the 28th for the 29th of February).
platform::LocalTime AYearBefore(platform::LocalTime today);

}  // namespace velmora::standin
