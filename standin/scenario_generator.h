#pragma once
// A plausible racing day made up from a seed: meetings, races, horses and riders with
// Japanese names, odds that drift toward post time around a favourite, and results
// that mostly go the favourites' way, with payouts that match the final odds. The same
// seed always gives the same day, on every platform.

#include <cstdint>
#include <optional>

#include "standin/scenario.h"

namespace velmora::standin {

// The latest first post of a generated day: its last race, the third meeting's twelfth
// (10 + 11 × 30 minutes after the first post), must go before midnight.
inline constexpr int kLatestGeneratedFirstPost = kSecondsPerDay - 60 - (2 * 5 + 11 * 30) * 60;

struct GeneratorOptions {
  std::uint64_t seed = 1;
  // Post time of the first race; each meeting's races follow about 30 minutes apart.
  // Unset: relative, 15 minutes after the stand-in starts ("+15m"). A later one than
  // kLatestGeneratedFirstPost is taken as that.
  std::optional<TimeSpec> first_post;
  int meetings = 0;  // 1-3; 0: chosen from the seed
  // Date of the day; 0: a Saturday or Sunday of 2026 chosen from the seed.
  int year = 0, month = 0, day = 0;
};

Scenario GenerateScenario(const GeneratorOptions& options);

// The post time FillMeeting gives race `number`, in seconds of first_post's kind:
// first_post + (number - 1) * every_seconds. Not wrapped: a value of a day or more
// means the race would go after midnight.
int FillPostSeconds(TimeSpec first_post, int every_seconds, int number);

// Completes a meeting: every race 1..race_count not already in it is made up from
// `seed`, with post time FillPostSeconds (of the same kind, relative or absolute, as
// first_post), which must stay within the day. Races already there are kept; the races
// end up in number order. The goings of made-up races follow those of the meeting's
// other made-up races.
void FillMeeting(Meeting& meeting, int race_count, std::uint64_t seed, TimeSpec first_post,
                 int every_seconds);

}  // namespace velmora::standin
