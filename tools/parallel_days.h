#pragma once
// Independent days played side by side: each day on its own simulated machine, so that
// nothing is shared but the list of what is left to play.

#include <cstddef>
#include <functional>

namespace velmora::tools {

// The number of jobs to use when none is asked for: every core the system reports.
unsigned DefaultJobs();

// Calls `play(i)` once for every i in [0, count), on up to `jobs` threads (1: in turn, on
// the calling thread). `done` (when given) is called after each day, one call at a time,
// with how many are done. The first error thrown by `play` is thrown here once every
// thread has stopped; days not yet begun are not played then.
void PlayDays(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& play,
              const std::function<void(std::size_t done)>& done = nullptr);

}  // namespace velmora::tools
