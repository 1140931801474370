#pragma once
// One campaign day: a racing day generated from its seed, faults drawn from the same
// seed, played by the whole program (MainForm and its sequencer) against the PAT
// stand-in on a fresh simulated machine, watched as it runs and checked at its end.

#include <cstdint>
#include <string>
#include <vector>

#include "campaign/day_record.h"
#include "campaign/fault_draw.h"
#include "standin/scenario.h"

namespace velmora::campaign {

struct DayOptions {
  // A harder day: PAT's behaviours, the log at the start and the desktop's new faults drawn
  // too (DrawHarder), and a ladder whose every step has its own stake, so that a purchase
  // at a wrong step shows. Off: the day the seed drew before these existed.
  bool harder = true;
  // The automatic resume on ("[自動再開] 有効=1 回数=3"), and no user who starts a stopped
  // run again: the unattended day. Velmora closed by a fault is still started again.
  // Off, a harder day draws it on half the days.
  bool resume = false;
};

struct DayOutcome {
  std::uint64_t seed = 0;
  standin::Scenario scenario;  // as the stand-in played it, with the drawn faults
  DrawnFaults faults;          // every fault of the day (the scenario holds the PAT ones)
  int invest_limit_yen = 0;    // the day's limits in the settings (0: none)
  int loss_limit_yen = 0;
  DayRecord record;
  std::vector<std::string> violations;  // empty: every invariant held
};

// The day of `seed`, run to its end (or its bound) and checked.
DayOutcome RunCampaignDay(std::uint64_t seed, DayOptions options = {});

// How an unattended day went (DayOptions::resume): whether its faults let it run without
// anyone (no stop button pressed, Velmora not closed, no ticket bought by hand in PAT) and
// it did not end on a stop by rule (the ladder's end, a limit of the day, the balance, PAT
// refusing the account), whether it ran by itself (every run ended by the program's own
// resume, the last at the day's end: "本日は終了しました。", or a ticket still unknown when
// the last race was past), and the stop that ended it when it did not.
// Race by race, what became of every race of the chosen meeting that the settings (the
// favourite of every race) call for: bought, passed over with the reason the program gave,
// gone by while a ticket bought before it awaited its result, or gone by unexplained.
struct UnattendedOutcome {
  bool eligible = false;
  std::string set_aside;  // why not eligible: someone at the desktop, or the stop by rule
  bool unattended = false;
  int resumes = 0;
  int races_bought = 0;  // accepted tickets of the program
  std::string last_stop;
  bool ended_at_days_end = false;  // ended by the day's end itself, no ticket left unknown
  int races_called_for = 0;
  int races_awaiting_result = 0;
  std::vector<std::string> passed_over;  // the reasons, one a race
  std::vector<int> unexplained;          // the races gone by without a reason
};
UnattendedOutcome UnattendedOf(const DayOutcome& day);

// The sweep: one fault of every desktop kind (the stop button, the clock a few minutes
// forward and back, PAT closed, a log entry late beyond any wait, Velmora closed and
// started again with PAT) at every step of the purchase and the result, the third time
// the day enters it, on a fixed day, against three PATs: a polite one; one that keeps its
// vote form, numbers its log from 1 again past 99 and starts the day with 98 entries; and
// that one greased as well.
enum class SweepPat { kPolite, kRude, kRudeGreased };
struct SweepCase {
  DesktopFault fault;
  SweepPat pat = SweepPat::kPolite;
};
std::vector<SweepCase> SweepCases();
DayOutcome RunSweepDay(const SweepCase& sweep);
std::string SweepCaseText(const SweepCase& sweep);

// What replays a day: its seed, the desktop's faults and the scenario file's text.
std::string ReplayText(const DayOutcome& day);

}  // namespace velmora::campaign
