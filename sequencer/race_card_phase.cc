#include "sequencer/race_card_phase.h"

#include "patdata/race_card_view.h"
#include "state/run_table.h"

namespace velmora::sequencer {
namespace {

using platform::kNoWindow;

constexpr int kMaxFailures = 4;  // the fourth unreadable download ends the run

}  // namespace

RaceCardPhase::RaceCardPhase(Sequencer& sequencer)
    : sequencer_(sequencer),
      context_(sequencer.context()),
      pat_(sequencer),
      information_(pat_),
      communication_(pat_) {}

std::vector<Step> RaceCardPhase::Steps() {
  return {
      // To the communication when the cards were ordered, or straight to the odds wait
      // when they are on disk already.
      {step::kPadocGet,
       "Mtrix_PadocGet",
       [this] { return Mtrix_PadocGet(); },
       std::nullopt,
       {{step::kPadocDataGet, 15}, {step::kOddsTimeWait, 7200}}},
      {step::kPadocDataGet,
       "Mtrix_PadocDataGet",
       [this] { return Mtrix_PadocDataGet(); },
       Exit{step::kPadocDataCheck, 240},
       {}},
      // Back to the communication when the download was ordered again.
      {step::kPadocDataCheck,
       "Mtrix_PadocDataCheck",
       [this] { return Mtrix_PadocDataCheck(); },
       Exit{step::kOddsTimeWait, 7200},
       {{step::kPadocDataGet, 15}}},
  };
}

StepResult RaceCardPhase::Mtrix_PadocGet() {
  state::ProgramState& state = context_.state;
  state.run[state::run_index::kRetryCount] = 0;
  const WindowHandle information = pat_.Find(pat_class::kForm, pat_caption::kInformation);
  if (information == kNoWindow || !pat_.MoveOffScreen(information)) return StepResult::NotYet();

  // Cards already readable (a run started again later in the day): PostTime is filled,
  // and NextRace and RaceCount stay as they are.
  // Only cards written today: one left from an earlier day is downloaded again.
  if (patdata::GetStartTime(context_.platform.files, state, context_.platform.clock.Now()) != 0) {
    pat_.Took(information);
    return StepResult::GoTo(step::kOddsTimeWait);
  }

  pat_.Wait(1000);
  pat_.Foreground(information);
  // The third row orders the race cards; it is marked in the column of every race.
  const InformationControls controls =
      information_.OrderRaceCards(information, state.meeting.kaisai_slot, state.meeting.race_count);
  if (controls.grid == kNoWindow || controls.communicate == kNoWindow) {
    return StepResult::NotYet();
  }
  pat_.Took(information);
  return StepResult::GoTo(step::kPadocDataGet);
}

StepResult RaceCardPhase::Mtrix_PadocDataGet() {
  return communication_.Confirm(1000, CommunicationWindow::Click::kSent) ? StepResult::Done()
                                                                         : StepResult::NotYet();
}

StepResult RaceCardPhase::Mtrix_PadocDataCheck() {
  if (communication_.Await() == CommunicationState::kRunning) {
    return StepResult::NotYet();
  }
  state::ProgramState& state = context_.state;
  state.meeting.race_count =
      patdata::GetStartTime(context_.platform.files, state, context_.platform.clock.Now());
  if (state.meeting.race_count != 0) {
    // The odds wait starts over from the first race.
    state.run[state::run_index::kNextRace] = 0;
    return StepResult::Done();
  }
  std::int32_t& failures = state.run[state::run_index::kRetryCount];
  ++failures;
  if (failures >= kMaxFailures) {
    return StepResult::EndRun(state::Stop(state::StopId::kRaceCardsNotFetched));
  }
  // A failure is counted each time the check finds no card, also while PAT's window is
  // not there to order them again.
  if (!information_.OrderAgain()) return StepResult::NotYet();
  return StepResult::GoTo(step::kPadocDataGet);
}

}  // namespace velmora::sequencer
