#pragma once
// Campaign days played on several threads and handed on in their order: each day runs on
// its own simulated machine, so days share nothing, and whoever takes them (the tally, the
// printout) sees the same sequence whatever the number of threads.

#include <cstddef>
#include <functional>

#include "campaign/campaign_day.h"

namespace velmora::campaign {

// The threads to use when none are asked for: one per core (at least one).
int DefaultJobs();

// Plays days 0..count-1 with `play` on `jobs` threads (1: on the calling thread, nothing
// started) and gives each outcome to `take` on the calling thread, in the order of the
// days. At most a few days per thread wait for their turn, so that memory stays bounded
// however many days run. An exception `play` throws is rethrown here, in its day's turn.
void PlayInOrder(std::size_t count, int jobs, const std::function<DayOutcome(std::size_t)>& play,
                 const std::function<void(std::size_t, DayOutcome&)>& take);

}  // namespace velmora::campaign
