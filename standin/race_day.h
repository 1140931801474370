#pragma once
// What the racing day holds at a given time of day: which odds are on the board, whether
// a race is still on sale, whether its result is confirmed, and what a ticket pays. Pure
// functions of a resolved scenario (absolute times) and the time of day in seconds.

#include <optional>
#include <vector>

#include "standin/scenario.h"

namespace velmora::standin {

// A race's result is confirmed this long after its post time.
inline constexpr int kResultConfirmedAfterSeconds = 10 * 60;

// The first race flagged open for sale (1-12), 0 when none is: the first entry of the
// vote window's race list.
int FirstOpenRace(const Meeting& meeting);

// Tickets are sold while the race is flagged open and its post time has not come.
bool OnSale(const Meeting& meeting, const Race& race, int now_seconds);

// The result is confirmed once the race has been run (it has a finishing order) and
// kResultConfirmedAfterSeconds have passed since its post time.
bool ResultConfirmed(const Race& race, int now_seconds);
// The time of day (seconds) from which the result is confirmed; nullopt for a race that
// is never run (no finishing order).
std::optional<int> ResultConfirmedAt(const Race& race);

// The horse with this number among the starters that have not been scratched.
bool Runs(const Race& race, int horse);

// What a ticket of `units` 100-yen units on `horse` pays back in yen (0 for a loser).
// bet_type 1 is a win ticket, 2 a place ticket.
int Payout(const Race& race, int bet_type, int horse, int units);

// Seconds after midnight of a resolved time.
inline int SecondsOf(const TimeSpec& time) { return time.seconds; }

}  // namespace velmora::standin
