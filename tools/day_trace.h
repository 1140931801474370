#pragma once
// A racing day played on a fresh simulated machine and traced: everything the day did
// that can be seen from outside the program, as text, so that two plays of a day can be
// compared byte for byte. Used to prove that passing over quiet ticks changes no day.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/sim/sim_world.h"
#include "standin/scenario.h"

namespace velmora::tools {

// A day to play: the stand-in's scenario, the settings file (code page 932 INI text)
// and the moment the machine starts.
struct SimDay {
  std::string label;
  standin::Scenario scenario;
  std::string settings;
  platform::LocalTime start{2026, 3, 1, 9, 34, 0, 0};
};

// Plays `day` as the backtest and the benchmarks do (the program started, the western
// meeting chosen when there is one, "AUTO実行" pressed, run to the run's end or 16 hours)
// and traces it: every message that reached a window, sent or posted, with its virtual
// time; every move and foreground; every message box and shell request; the machine at
// the end (time, step, ticks left, clipboard); and every file of the machine byte for
// byte (PAT's files, the stand-in's ledger, the settings file, the day's report).
// `pass_quiet_ticks` is the machine's SetPassingQuietTicks; `ticks` (when given) gets
// how many timer ticks ran and how many were passed over.
std::string PlayAndTraceDay(const SimDay& day, bool pass_quiet_ticks,
                            platform::sim::SimWorld::TickCounts* ticks = nullptr);

// Where two traces first differ: the line's number and both lines; empty when equal.
std::string FirstDifference(std::string_view a, std::string_view b);

// The pinned days: every scenario of standin/scenarios under each bet rule (nothing
// bought, the favourite as win and as place tickets, horses registered for races 1, 3
// and 5), the full day with each fault the flow tests play, and a day whose odds wait
// runs out before the next race.
std::vector<SimDay> PinnedDays();

// The generated day of `seed` (first post 10:00 on 2026-03-01), buying every favourite,
// as BM_ThousandGeneratedDays plays it.
SimDay GeneratedDay(std::uint64_t seed);

}  // namespace velmora::tools
