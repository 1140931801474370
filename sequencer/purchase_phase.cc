#include "sequencer/purchase_phase.h"

#include <string>
#include <vector>

#include "patdata/baken_view.h"
#include "patdata/course_codes.h"
#include "patdata/pat_file_start.h"
#include "patdata/pat_paths.h"
#include "patdata/ticket_file.h"
#include "patdata/ticket_file_name.h"
#include "patdata/ticket_log_file.h"
#include "resources/main_form_controls.h"
#include "sequencer/open_ticket.h"
#include "state/run_table.h"

namespace velmora::sequencer {
namespace {

using platform::kNoWindow;
using state::TicketStage;
namespace run_index = state::run_index;

}  // namespace

PurchasePhase::PurchasePhase(Sequencer& sequencer)
    : sequencer_(sequencer),
      context_(sequencer.context()),
      pat_(sequencer),
      log_(context_),
      vote_(pat_),
      communication_(pat_) {}

std::vector<Step> PurchasePhase::Steps() {
  return {
      // A race whose stake waits for an unknown ticket is passed over: back to the odds
      // wait.
      {step::kMainMenuTouhyou,
       "Mtrix_MainMenuTouhyou",
       [this] { return Mtrix_MainMenuTouhyou(); },
       std::nullopt,
       {{step::kTouhyouGet, 15}, {step::kOddsTimeWait, 7200}}},
      // A race that cannot be bought is passed over: back to the odds wait.
      {step::kTouhyouGet,
       "Mtrix_TouhyouGet",
       [this] { return Mtrix_TouhyouGet(); },
       Exit{step::kTouhyouDataReGet, 15},
       {{step::kOddsTimeWait, 7200}}},
      {step::kTouhyouDataReGet,
       "Mtrix_TouhyouDataReGet",
       [this] { return Mtrix_TouhyouDataReGet(); },
       Exit{step::kTouhyouDataGet, 15},
       {}},
      {step::kTouhyouDataGet,
       "Mtrix_TouhyouDataGet",
       [this] { return Mtrix_TouhyouDataGet(); },
       Exit{step::kTouhyouDataCheck, 240},
       {}},
      // Back to the amount when the vote is sent again after a proven refusal.
      {step::kTouhyouDataCheck,
       "Mtrix_TouhyouDataCheck",
       [this] { return Mtrix_TouhyouDataCheck(); },
       Exit{step::kTouhyouDataResCheck, 15},
       {{step::kTouhyouDataReGet, 15}}},
      // After a vote left unknown, PAT's box and vote result may never come: the odds
      // wait, where the log is read again, follows instead of a time-out.
      {step::kTouhyouDataResCheck,
       "Mtrix_TouhyouDataResCheck",
       [this] { return Mtrix_TouhyouDataResCheck(); },
       Exit{step::kTouhyouDataResult, 15},
       {{step::kOddsTimeWait, 7200}}},
      // A ticket proved sold waits for its result; one still unknown goes back to the
      // odds wait, which reads PAT's log on every look.
      {step::kTouhyouDataResult,
       "Mtrix_TouhyouDataResult",
       [this] { return Mtrix_TouhyouDataResult(); },
       Exit{step::kKakuteiTimeWait, 7200},
       {{step::kOddsTimeWait, 7200}}},
  };
}

void PurchasePhase::RunEnded() {
  const state::MoneyTicket* open = money().Open();
  if (open && open->stage == TicketStage::kKeyed) money().Withdraw(context_.state.run);
  // The user stops the run while a ticket is unknown: what it may have bought is said.
  if (const state::MoneyTicket* unknown = UnknownTicket(money());
      unknown && context_.state.journal.stop &&
      context_.state.journal.stop->id == state::StopId::kByUser) {
    sequencer_.ShowMessage(UnknownTicketStop(*unknown).Text());
  }
}

StepResult PurchasePhase::Mtrix_MainMenuTouhyou() {
  // The stake of this race depends on a ticket PAT's log has not told yet.
  if (const state::MoneyTicket* unknown = UnknownTicket(money())) {
    return PassOver(kUnknownPassedOver, UnknownTicketReason(*unknown));
  }
  // The vote window of an earlier purchase may still be open (step 26 only moves it).
  if (const WindowHandle vote_window = pat_.Find(pat_class::kForm, pat_caption::kVote)) {
    if (!pat_.MoveOffScreen(vote_window)) return StepResult::NotYet();
    pat_.Wait(1000);
    pat_.Foreground(vote_window);
    return StepResult::GoTo(step::kTouhyouGet);
  }
  // Menu position 0 opens the vote window; PAT's menu has its focus there again.
  sequencer_.PatMenuCursor = 0;
  const WindowHandle menu = pat_.SelectInMainMenu(0);
  if (menu == kNoWindow) return StepResult::NotYet();
  pat_.Took(menu);
  return StepResult::GoTo(step::kTouhyouGet);
}

std::int32_t PurchasePhase::Today() const {
  const platform::LocalTime now = context_.platform.clock.Now();
  return state::DateNumber(now.year, now.month, now.day);
}

state::RaceId PurchasePhase::RaceAtHand() const {
  const state::ChosenMeeting& meeting = context_.state.meeting;
  return {meeting.keibajou_code, meeting.kaisai_kai, meeting.kaisai_nichi,
          context_.state.run[run_index::kBetRace]};
}

StepResult PurchasePhase::PassOver(std::string_view why, std::string_view noted) {
  state::RunTable& run = context_.state.run;
  context_.main[controls::kLabelGTime].SetCaption(std::to_string(run[run_index::kBetRace]) +
                                                  "レースは" + std::string(why) + "見送りました");
  NotePassedOver(context_, run[run_index::kBetRace], noted.empty() ? why : noted);
  run[run_index::kNextRace] += 1;
  return StepResult::GoTo(step::kOddsTimeWait);
}

std::optional<StepResult> PurchasePhase::RefuseBeforeKeying(const state::RaceId& race) {
  state::RunTable& run = context_.state.run;
  const std::int32_t horse = run[run_index::kChosenHorse];
  switch (money().CanKey(run, race, horse)) {
    case state::KeyRefusal::kNone:
      break;
    case state::KeyRefusal::kTicketOpen:
      // The odds wait settles an open ticket before any race is looked at; one it leaves
      // unknown holds up every stake after it.
      if (const state::MoneyTicket* unknown = UnknownTicket(money())) {
        return PassOver(kUnknownPassedOver, UnknownTicketReason(*unknown));
      }
      return StepResult::EndRun(UnknownTicketStop(*money().Open()));
    case state::KeyRefusal::kRaceBought:
      return PassOver("購入済みのため");
    case state::KeyRefusal::kBadHorse:
      return StepResult::EndRun(state::Stop(state::StopId::kBadHorse, {std::to_string(horse)}));
    case state::KeyRefusal::kBadLadderStep:
      return StepResult::EndRun(
          state::Stop(state::StopId::kBadLadderStep, {std::to_string(run.ChaseStep().number())}));
    case state::KeyRefusal::kZeroStake:
      // The bet registration offers a stake of 0 as the way to buy nothing.
      return PassOver("掛け金0円のため");
    case state::KeyRefusal::kBadStake:
      return StepResult::EndRun(state::Stop(state::StopId::kStakeRefused,
                                            {std::to_string(run.ChaseStake(run.ChaseStep()))}));
    case state::KeyRefusal::kTotalFull:
      return StepResult::EndRun(
          state::Stop(state::StopId::kTotalFull, {std::to_string(run[run_index::kInvestedTotal])}));
  }
  // The day's limits, before anything is keyed: a stop here leaves no ticket behind.
  const state::DayLimits& limits = context_.state.day_limits;
  const std::int32_t stake = run.ChaseStake(run.ChaseStep());
  const state::DaySpending spent = state::SpendingOn(context_.state.journal, Today());
  switch (state::CheckDayLimits(limits, spent, stake)) {
    case state::LimitRefusal::kNone:
      break;
    case state::LimitRefusal::kInvestment:
      return StepResult::EndRun(state::InvestLimitStop(limits, spent, race.race, stake));
    case state::LimitRefusal::kLoss:
      return StepResult::EndRun(state::LossLimitStop(limits, spent));
  }
  // PAT's race box lists the races from the first open one: a race before it (or a
  // meeting without one) cannot be chosen there, and keying would buy another race.
  const std::int32_t first_open = context_.state.meeting.first_open_race;
  if (first_open < 1 || race.race < first_open) return PassOver("発売されていないため");
  return std::nullopt;
}

StepResult PurchasePhase::Mtrix_TouhyouGet() {
  state::ProgramState& state = context_.state;
  state::RunTable& run = state.run;
  run[run_index::kRetryCount] = 0;
  context_.main[controls::kLabelGTime].SetCaption(kBuying);
  const state::RaceId race = RaceAtHand();
  // A ticket keyed on an earlier tick of this step is keyed again, not bought again.
  const state::MoneyTicket* open = money().Open();
  const bool keyed_before =
      open && open->stage == TicketStage::kKeyed && open->race == race && open->votes_sent == 0;
  if (!keyed_before) {
    if (std::optional<StepResult> refused = RefuseBeforeKeying(race)) return *refused;
  }
  // The log as it stands before this ticket: its proof is an entry added after it.
  const std::optional<state::LogSnapshot> log = log_.Read();
  if (!log) return StepResult::NotYet();
  if (!keyed_before && log_.HoldsTicketOn(*log, race)) {
    money().NoteBoughtElsewhere(race);
    return PassOver("購入済みのため");
  }

  const WindowHandle vote_window = pat_.Take(pat_class::kForm, pat_caption::kVote, 1000);
  const state::BetType bet_type = state::BetTypeOfSetting(run[run_index::kBetKind]);
  const VoteControls controls = vote_.Controls(vote_window, bet_type);
  // Every part of the ticket must be keyed before it is sent: a box not there would
  // leave PAT's own choice in it (the first open race, say) and buy that instead.
  if (!controls.Complete()) return StepResult::NotYet();

  const std::int32_t horse = run[run_index::kChosenHorse];
  VoteKeys keys{
      state.meeting.kaisai_slot, state.meeting.first_open_race, race.race, bet_type, horse, 0};
  keys.units =
      (keyed_before ? open->stake_yen : run.ChaseStake(run.ChaseStep())) / state::kStakeUnitYen;
  vote_.KeyTicket(controls, keys, [&] {
    // The ladder: this ticket's stake, counted once however often it is keyed.
    if (!keyed_before) {
      money().Key(run, race, horse, bet_type, *log).keyed_on = Today();
    } else {
      run[run_index::kReturnNow] = 0;
      run[run_index::kStakeNow] = money().Open()->stake_yen;
    }
  });
  if (!vote_.PressVote(vote_window)) return StepResult::NotYet();
  money().VotePressed(*log);
  pat_.Took(vote_window);
  return StepResult::Done();
}

StepResult PurchasePhase::Mtrix_TouhyouDataReGet() {
  const WindowHandle confirm = pat_.Take(pat_class::kForm, pat_caption::kAmountConfirm, 1000);
  if (confirm == kNoWindow) return StepResult::NotYet();
  if (!vote_.ReenterAmount(confirm, context_.state.run[run_index::kStakeNow])) {
    return StepResult::NotYet();
  }
  pat_.Took(confirm);
  return StepResult::Done();
}

StepResult PurchasePhase::Mtrix_TouhyouDataGet() {
  // The communication window asks whether to send: its "ＯＫ" sends the vote, and from
  // then on PAT may sell the ticket whatever becomes of this run.
  const bool confirmed = communication_.Confirm(100, CommunicationWindow::Click::kPosted, [this] {
    state::MoneyTicket* open = money().Open();
    if (open && open->stage == TicketStage::kKeyed) money().Sent();
  });
  return confirmed ? StepResult::Done() : StepResult::NotYet();
}

StepResult PurchasePhase::Mtrix_TouhyouDataCheck() {
  state::MoneyTicket* ticket = money().Open();
  if (!ticket) return StepResult::NotYet();
  // The last tick of the step: what is still unknown stays so. The run goes on (PAT's log
  // is read again at every look) and buys nothing whose stake depends on it.
  const bool last_tick = sequencer_.MtrixTicks() <= 1;
  auto unknown = [&]() {
    NoteTicketUnknown(context_, *ticket);
    return StepResult::Done();
  };
  // A refusal already counted whose vote could not be pressed again yet.
  if (ticket->stage == TicketStage::kKeyed) return VoteAgain();
  if (communication_.Await() == CommunicationState::kRunning) {
    return last_tick ? unknown() : StepResult::NotYet();
  }
  const std::optional<state::LogSnapshot> log = log_.Read();
  if (!log) return last_tick ? unknown() : StepResult::NotYet();
  const TicketProof proof = log_.Prove(*ticket, *log);
  switch (proof.kind) {
    case TicketProof::Kind::kSold:
      money().Sold(proof.name);
      return ShowSold(proof.name);
    case TicketProof::Kind::kMismatch:
      // Accepted, but not what was keyed: nothing more is keyed; the user must look.
      money().Mismatch(proof.name);
      return StepResult::EndRun(MismatchStop(proof.difference));
    case TicketProof::Kind::kRefused: {
      const bool again = money().Refused(context_.state.run);
      context_.state.run[run_index::kRetryCount] = ticket->votes_refused;
      if (!again) {
        // Every vote was refused: nothing was bought, and the stake has come off.
        return StepResult::EndRun(state::Stop(state::StopId::kVoteNotProved));
      }
      return VoteAgain();
    }
    case TicketProof::Kind::kFileNotYet:
    case TicketProof::Kind::kNothing:
      // The entry may still come: another vote now could buy the ticket twice.
      return last_tick ? unknown() : StepResult::NotYet();
  }
  return StepResult::NotYet();
}

StepResult PurchasePhase::VoteAgain() {
  pat_.Took(kNoWindow);
  const WindowHandle vote_window = pat_.Take(pat_class::kForm, pat_caption::kVote, 1000);
  if (vote_window == kNoWindow) return StepResult::NotYet();
  // Only "投  票" again: the ticket stays keyed; its refusal would be an entry after this log.
  const std::optional<state::LogSnapshot> log = log_.Read();
  if (!log) return StepResult::NotYet();
  // Read once more just before the vote goes: a refused entry that reads accepted now, or
  // an accepted entry for this ticket, is a sale, and another vote would buy it twice.
  const TicketProof proof = log_.Prove(*money().Open(), *log);
  switch (proof.kind) {
    case TicketProof::Kind::kSold:
      money().Sold(proof.name);
      return ShowSold(proof.name);
    case TicketProof::Kind::kMismatch:
      money().Mismatch(proof.name);
      return StepResult::EndRun(MismatchStop(proof.difference));
    case TicketProof::Kind::kFileNotYet:
      // An accepted entry whose file is not there yet: it may be this ticket's sale.
      money().RefusalWithdrawn();
      return StepResult::NotYet();
    case TicketProof::Kind::kRefused:
    case TicketProof::Kind::kNothing:
      break;
  }
  if (!vote_.PressVote(vote_window)) return StepResult::NotYet();
  money().VotePressed(*log);
  pat_.Took(vote_window);
  return StepResult::GoTo(step::kTouhyouDataReGet);
}

StepResult PurchasePhase::ShowSold(const std::string& name) {
  platform::FileSystem& files = context_.platform.files;
  NoteTicket(context_, *money().Open());
  // The ticket is proved; a view that cannot show it yet changes nothing of that.
  patdata::BakenViewOf(files, context_.main, context_.state, name, context_.platform.clock.Now());
  return StepResult::Done();
}

StepResult PurchasePhase::Mtrix_TouhyouDataResCheck() {
  const WindowHandle box = pat_.Take(pat_class::kAny, pat_caption::kMessageBox, 1000);
  // PAT's box may have been answered while the communication was awaited: its vote
  // result is up already.
  if (box == kNoWindow && pat_.Find(pat_class::kForm, pat_caption::kVoteResult) != kNoWindow) {
    return StepResult::Done();
  }
  const WindowHandle ok = pat_.Child(box, pat_class::kBoxButton, "OK");
  if (ok == kNoWindow) return NothingToPutAway();
  pat_.SendFocus(ok);
  pat_.Wait(100);
  pat_.PostClick(ok);
  pat_.Took(box);
  return StepResult::Done();
}

StepResult PurchasePhase::Mtrix_TouhyouDataResult() {
  if (const WindowHandle vote_window = pat_.FindEvenIfLast(pat_class::kForm, pat_caption::kVote)) {
    pat_.MoveOffScreen(vote_window);
  }
  const WindowHandle result = pat_.Take(pat_class::kForm, pat_caption::kVoteResult, 1000);
  if (!vote_.Close(result)) return NothingToPutAway();
  pat_.Took(result);
  // Unknown still: the odds wait asks the log again; sold: its result is awaited.
  if (UnknownTicket(money())) return StepResult::GoTo(step::kOddsTimeWait);
  return StepResult::Done();
}

StepResult PurchasePhase::NothingToPutAway() {
  // A vote left unknown may have brought no box and no vote result at all.
  if (UnknownTicket(money()) && sequencer_.MtrixTicks() <= 1) {
    return StepResult::GoTo(step::kOddsTimeWait);
  }
  return StepResult::NotYet();
}

}  // namespace velmora::sequencer
