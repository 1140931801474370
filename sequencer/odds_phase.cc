#include "sequencer/odds_phase.h"

#include <string>

#include "patdata/race_card_view.h"
#include "resources/main_form_controls.h"
#include "sequencer/clock_text.h"
#include "sequencer/odds_time.h"
#include "sequencer/open_ticket.h"
#include "state/run_table.h"

namespace velmora::sequencer {
namespace {

using platform::kNoWindow;
namespace run_index = state::run_index;

constexpr int kMaxFailures = 4;  // the fourth unreadable download ends the run
using state::kMaxRaces;

}  // namespace

OddsPhase::OddsPhase(Sequencer& sequencer)
    : sequencer_(sequencer),
      context_(sequencer.context()),
      clock_(context_.main[controls::kTimePanel]),
      pat_(sequencer),
      ticket_log_(context_),
      information_(pat_),
      communication_(pat_) {}

std::vector<Step> OddsPhase::Steps() {
  return {
      // On to the odds when their time has come; the day may also end here. Waiting, it
      // reads only the clock once no ticket is open: an open one reads PAT's files.
      {step::kOddsTimeWait,
       "Mtrix_OddsTimeWait",
       [this] { return Mtrix_OddsTimeWait(); },
       std::nullopt,
       {{step::kOddsGet, 15}, {step::kKakuteiTimeWait, 7200}},
       [this] { return context_.state.money.Open() == nullptr; }},
      {step::kOddsGet,
       "Mtrix_OddsGet",
       [this] { return Mtrix_OddsGet(); },
       Exit{step::kOddsDataGet, 15},
       {}},
      {step::kOddsDataGet,
       "Mtrix_OddsDataGet",
       [this] { return Mtrix_OddsDataGet(); },
       Exit{step::kOddsDataCheck, 240},
       {}},
      // A horse: buy it. None: wait for the next race. Unreadable: order again.
      {step::kOddsDataCheck,
       "Mtrix_OddsDataCheck",
       [this] { return Mtrix_OddsDataCheck(); },
       std::nullopt,
       {{step::kMainMenuTouhyou, 1800}, {step::kOddsTimeWait, 7200}, {step::kOddsDataGet, 15}}},
  };
}

StepResult OddsPhase::Mtrix_OddsTimeWait() {
  state::ProgramState& state = context_.state;
  state::RunTable& run = state.run;
  // A ticket whose outcome the next stake depends on is settled before any race is
  // looked at: judged first when sold, and never bought over while unknown.
  if (std::optional<StepResult> settled = SettleOpenTicket(sequencer_, ticket_log_)) {
    pat_.Took(kNoWindow);
    return *settled;
  }
  const std::string& clock = clock_.caption();
  const std::optional<HourMinute> now = ReadClockText(clock);
  if (!now) {
    return StepResult::EndRun(UnreadableClock(clock));
  }
  const std::string due = OddsDueText(*now, run[run_index::kOddsLeadMinutes]);
  const std::int32_t race_count = state.meeting.race_count;
  if (race_count < 1 || race_count > kMaxRaces) {
    // A race count no meeting has: the run ends with it named rather than silently.
    pat_.Took(kNoWindow);
    return StepResult::EndRun(
        state::Stop(state::StopId::kBadRaceCount, {std::to_string(race_count)}));
  }

  std::optional<std::int32_t> race = RaceAtHand(due, state.post_time, race_count);
  // A run the program started again after PAT's failure comes late for the race it was
  // at: that race is still taken while the shortest lead the settings allow is left.
  const std::optional<std::int32_t> late =
      !state.journal.resumed()
          ? std::nullopt
          : RaceAtHand(OddsDueText(*now, kShortestOddsLead), state.post_time, race_count);
  std::int32_t& awaited = run[run_index::kNextRace];
  if (late && (!race || *late < *race) && awaited <= *late &&
      !state.money.Bought(state::RaceId{state.meeting.keibajou_code, state.meeting.kaisai_kai,
                                        state.meeting.kaisai_nichi, *late})) {
    run[run_index::kBetRace] = *late;
    awaited = *late;
    run[run_index::kChosenHorse] =
        patdata::Syutuba(context_.platform.files, context_.main, state, OddsDay());
    context_.main[controls::kLabelGTime].SetCaption(kFetchingOdds);
    pat_.Took(kNoWindow);
    return StepResult::GoTo(step::kOddsGet);
  }
  if (!race) {
    // The day is over; a ticket still unknown is the last thing the user must be told.
    pat_.Took(kNoWindow);
    if (const state::MoneyTicket* unknown = UnknownTicket(state.money)) {
      return StepResult::EndRun(UnknownTicketStop(*unknown));
    }
    return StepResult::EndRun(state::Stop(state::StopId::kDayOver));
  }
  run[run_index::kBetRace] = *race;
  std::int32_t& next_race = run[run_index::kNextRace];
  if (next_race < *race) {
    // The board shows the race at hand with whatever odds PAT has saved so far today.
    next_race = *race;
    run[run_index::kChosenHorse] =
        patdata::Syutuba(context_.platform.files, context_.main, state, OddsDay());
  }
  // Only in the minute of the awaited race's odds time; past the twelfth race there is
  // none.
  if (next_race >= 1 && next_race <= kMaxRaces &&
      due == state.post_time[static_cast<std::size_t>(next_race)]) {
    context_.main[controls::kLabelGTime].SetCaption(kFetchingOdds);
    pat_.Took(kNoWindow);
    return StepResult::GoTo(step::kOddsGet);
  }
  return StepResult::NotYet();
}

patdata::FileDay OddsPhase::OddsDay() const {
  const state::ProgramState& state = context_.state;
  const std::int32_t race = state.run[run_index::kBetRace];
  patdata::FileDay day{context_.platform.clock.Now(), std::nullopt};
  if (race >= 1 && race <= kMaxRaces)
    day.ordered = state.orders.odds[static_cast<std::size_t>(race)];
  return day;
}

StepResult OddsPhase::Mtrix_OddsGet() {
  state::ProgramState& state = context_.state;
  state.run[run_index::kRetryCount] = 0;
  const WindowHandle information = pat_.Take(pat_class::kForm, pat_caption::kInformation, 1000);
  if (information == kNoWindow) return StepResult::NotYet();
  // Odds written before this order are not the race's odds now.
  const std::int32_t race = state.run[run_index::kBetRace];
  if (race >= 1 && race <= kMaxRaces && !state.orders.odds[static_cast<std::size_t>(race)]) {
    state.orders.odds[static_cast<std::size_t>(race)] = context_.platform.clock.Now();
  }
  // The column of the race, then the first three rows: its odds and its card.
  const InformationControls controls = information_.OrderOdds(
      information, state.meeting.kaisai_slot, state.run[run_index::kBetRace]);
  if (controls.grid == kNoWindow || controls.communicate == kNoWindow) {
    return StepResult::NotYet();
  }
  pat_.Took(information);
  return StepResult::Done();
}

StepResult OddsPhase::Mtrix_OddsDataGet() {
  return communication_.Confirm(1000, CommunicationWindow::Click::kSent) ? StepResult::Done()
                                                                         : StepResult::NotYet();
}

StepResult OddsPhase::Mtrix_OddsDataCheck() {
  if (communication_.Await() == CommunicationState::kRunning) {
    return StepResult::NotYet();
  }
  state::ProgramState& state = context_.state;
  state::RunTable& run = state.run;
  state::JournalEntry look;
  const std::int32_t horse =
      patdata::Syutuba(context_.platform.files, context_.main, state, OddsDay(), &look);
  run[run_index::kChosenHorse] = horse;
  if (horse != state::kHorseUnreadable) {
    look.time = clock_.caption();
    look.race = run[run_index::kBetRace];
    state.journal.Add(std::move(look));
    if (horse != 0) return StepResult::GoTo(step::kMainMenuTouhyou);
    // Passed over: the race is not checked again within its minute.
    run[run_index::kNextRace] += 1;
    return StepResult::GoTo(step::kOddsTimeWait);
  }
  std::int32_t& failures = run[run_index::kRetryCount];
  ++failures;
  if (failures >= kMaxFailures) {
    return StepResult::EndRun(state::Stop(state::StopId::kOddsNotFetched));
  }
  // Only "通信" again: the racecourse, the kind and the grid marks stay as keyed, and
  // the failures go on counting.
  if (!information_.OrderAgain()) return StepResult::NotYet();
  return StepResult::GoTo(step::kOddsDataGet);
}

}  // namespace velmora::sequencer
