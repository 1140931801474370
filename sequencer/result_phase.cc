#include "sequencer/result_phase.h"

#include <string>

#include "patdata/kekka_view.h"
#include "resources/main_form_controls.h"
#include "sequencer/clock_text.h"
#include "sequencer/odds_time.h"
#include "state/run_table.h"

namespace velmora::sequencer {
namespace {

using platform::kNoWindow;
namespace run_index = state::run_index;

constexpr int kMaxFailures = 4;  // the fourth unreadable result ends the run
constexpr int kResultRow = 5;    // the grid's fifth row orders a race's result

}  // namespace

std::string HitMessage(std::optional<std::int32_t> return_yen, std::int32_t invested_yen) {
  // The result file holds only the win payout: a place ticket's return is PAT's to tell.
  const std::string returned =
      return_yen ? std::to_string(*return_yen) + "円" : std::string(kReturnNotKnown);
  return "★購入馬券的中！！★回収：" + returned + "／投資：" + std::to_string(invested_yen) + "円";
}

ResultPhase::ResultPhase(Sequencer& sequencer)
    : sequencer_(sequencer),
      context_(sequencer.context()),
      clock_(context_.main[controls::kTimePanel]),
      pat_(sequencer),
      information_(pat_),
      communication_(pat_) {}

std::vector<Step> ResultPhase::Steps() {
  return {
      // On to the result's order when it is due; the day may also end here.
      // Waiting, it reads only the clock.
      {step::kKakuteiTimeWait,
       "Mtrix_KakuteiTimeWait",
       [this] { return Mtrix_KakuteiTimeWait(); },
       std::nullopt,
       {{step::kKakuteiGet, 15}},
       [] { return true; }},
      {step::kKakuteiGet,
       "Mtrix_KakuteiGet",
       [this] { return Mtrix_KakuteiGet(); },
       Exit{step::kKakuteiDataGet, 15},
       {}},
      {step::kKakuteiDataGet,
       "Mtrix_KakuteiDataGet",
       [this] { return Mtrix_KakuteiDataGet(); },
       Exit{step::kKakuteiDataCheck, 240},
       {}},
      // Back to the communication when the result was ordered again.
      {step::kKakuteiDataCheck,
       "Mtrix_KakuteiDataCheck",
       [this] { return Mtrix_KakuteiDataCheck(); },
       Exit{step::kOddsTimeWait, 7200},
       {{step::kKakuteiDataGet, 15}}},
  };
}

void ResultPhase::NoteResult(const state::MoneyTicket& ticket) {
  state::ProgramState& state = context_.state;
  state::JournalEntry entry;
  entry.kind = state::JournalEntry::Kind::kResult;
  entry.time = clock_.caption();
  entry.race = ticket.race.race;
  entry.horse = ticket.horse;
  entry.bet_type = ticket.bet_type;
  entry.hit = ticket.hit;
  entry.return_yen = ticket.hit ? ticket.return_yen : std::optional<std::int32_t>(0);
  // The step the next ticket is bought at, the ladder having moved.
  entry.ladder_step_after = state.run.ChaseStep();
  state.journal.Add(std::move(entry));
}

StepResult ResultPhase::Mtrix_KakuteiTimeWait() {
  state::ProgramState& state = context_.state;
  context_.main[controls::kLabelGTime].SetCaption(kWaitingForResult);
  const std::string& clock = clock_.caption();
  const std::optional<HourMinute> now = ReadClockText(clock);
  if (!now) {
    return StepResult::EndRun(UnreadableClock(clock));
  }
  const std::string due = ResultDueText(*now);
  const std::int32_t race_count = state.meeting.race_count;
  if (race_count < 1 || race_count > state::kMaxRaces) {
    pat_.Took(kNoWindow);
    return StepResult::EndRun(state::Stop(state::StopId::kDayOver));
  }
  const ResultWait wait =
      FindResultDue(due, state.post_time, race_count, state.run[run_index::kBetRace]);
  switch (wait.kind) {
    case ResultWait::Kind::kWait:
      return StepResult::NotYet();
    case ResultWait::Kind::kDayOver:
      pat_.Took(kNoWindow);
      return StepResult::EndRun(state::Stop(state::StopId::kDayOver));
    case ResultWait::Kind::kResultDue:
      break;
  }
  // The race bought: judging its ticket by another race's result would move the ladder
  // on a race it never bet on.
  state.run[run_index::kResultRace] = wait.race;
  pat_.Took(kNoWindow);
  context_.main[controls::kBakenPanel].Hide();
  return StepResult::GoTo(step::kKakuteiGet);
}

StepResult ResultPhase::Mtrix_KakuteiGet() {
  state::ProgramState& state = context_.state;
  state.run[run_index::kRetryCount] = 0;
  const WindowHandle information = pat_.Take(pat_class::kForm, pat_caption::kInformation, 1000);
  if (information == kNoWindow) return StepResult::NotYet();
  const InformationControls controls = information_.BeginOrder(
      information, /*post_focus=*/true, /*ups=*/5, state.meeting.kaisai_slot);
  if (controls.grid == kNoWindow) return StepResult::NotYet();
  // To the race's column, then down to the fifth row, which orders its result.
  for (std::int32_t column = 1; column < state.run[run_index::kResultRace]; ++column) {
    information_.GridKey(controls.grid, platform::kVkRight);
  }
  for (int row = 1; row < kResultRow; ++row) information_.GridKey(controls.grid, platform::kVkDown);
  information_.GridKey(controls.grid, platform::kVkReturn);
  if (controls.communicate == kNoWindow) return StepResult::NotYet();
  // A result written before this order is another day's, or none this run asked for.
  const std::int32_t race = state.run[run_index::kResultRace];
  if (race >= 1 && race <= state::kMaxRaces &&
      !state.orders.result[static_cast<std::size_t>(race)]) {
    state.orders.result[static_cast<std::size_t>(race)] = context_.platform.clock.Now();
  }
  information_.Communicate(controls.communicate);
  pat_.Took(information);
  return StepResult::Done();
}

StepResult ResultPhase::Mtrix_KakuteiDataGet() {
  return communication_.Confirm(1000, CommunicationWindow::Click::kSent) ? StepResult::Done()
                                                                         : StepResult::NotYet();
}

StepResult ResultPhase::Mtrix_KakuteiDataCheck() {
  if (communication_.Await() == CommunicationState::kRunning) return StepResult::NotYet();
  state::ProgramState& state = context_.state;
  state::RunTable& run = state.run;
  state::Money& money = state.money;
  const state::MoneyTicket* ticket = money.Open();
  // Only a ticket proved sold is judged, and only once.
  if (!ticket || ticket->stage != state::TicketStage::kSold) {
    return StepResult::EndRun(state::Stop(state::StopId::kNoTicketToJudge));
  }
  state::TicketOutcome outcome;
  const std::int32_t race = run[run_index::kResultRace];
  patdata::FileDay day{context_.platform.clock.Now(), std::nullopt};
  if (race >= 1 && race <= state::kMaxRaces) {
    day.ordered = state.orders.result[static_cast<std::size_t>(race)];
  }
  const std::int32_t result =
      patdata::KekkaView(context_.platform.files, context_.main, state, day, ticket, &outcome);
  if (result == patdata::kKekkaHit || result == patdata::kKekkaMiss) {
    const state::LadderMove move = money.Judge(run, outcome);
    const state::MoneyTicket& judged = money.tickets().back();
    NoteResult(judged);
    if (move == state::LadderMove::kBack) {
      sequencer_.ShowMessage(HitMessage(judged.return_yen, run[run_index::kInvestedTotal]));
    }
    // Past the twelfth step there is no stake: the chase has run out. The run ends and
    // the next one starts the ladder again from its first step.
    if (move == state::LadderMove::kRanOut) {
      return StepResult::EndRun(state::Stop(state::StopId::kLadderRunOut));
    }
    return StepResult::Done();
  }
  std::int32_t& failures = run[run_index::kRetryCount];
  ++failures;
  if (failures >= kMaxFailures) {
    return StepResult::EndRun(state::Stop(state::StopId::kResultNotFetched));
  }
  if (!information_.OrderAgain()) return StepResult::NotYet();
  return StepResult::GoTo(step::kKakuteiDataGet);
}

}  // namespace velmora::sequencer
