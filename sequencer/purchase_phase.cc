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

std::string StakeRefusedMessage(std::int32_t stake) {
  return "掛け金 " + std::to_string(stake) +
         "円 は投票画面で入力できません（100円から99,900円まで、100円単位）。「単複勝 "
         "買い目登録」で掛け金を直してください。";
}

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
      {step::kMainMenuTouhyou,
       "Mtrix_MainMenuTouhyou",
       [this] { return Mtrix_MainMenuTouhyou(); },
       std::nullopt,
       {{step::kTouhyouGet, 15}}},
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
      {step::kTouhyouDataResCheck,
       "Mtrix_TouhyouDataResCheck",
       [this] { return Mtrix_TouhyouDataResCheck(); },
       Exit{step::kTouhyouDataResult, 15},
       {}},
      {step::kTouhyouDataResult,
       "Mtrix_TouhyouDataResult",
       [this] { return Mtrix_TouhyouDataResult(); },
       Exit{step::kKakuteiTimeWait, 7200},
       {}},
  };
}

void PurchasePhase::RunEnded() {
  const state::MoneyTicket* open = money().Open();
  if (open && open->stage == TicketStage::kKeyed) money().Withdraw(context_.state.run);
}

StepResult PurchasePhase::Mtrix_MainMenuTouhyou() {
  // The vote window of an earlier purchase may still be open (step 26 only moves it).
  if (const WindowHandle vote_window = pat_.Find(pat_class::kForm, pat_caption::kVote)) {
    if (!pat_.MoveOffScreen(vote_window)) return StepResult::NotYet();
    pat_.Wait(1000);
    pat_.Foreground(vote_window);
    return StepResult::GoTo(step::kTouhyouGet);
  }
  const WindowHandle menu = pat_.Take(pat_class::kForm, pat_caption::kMainMenu, 1000);
  const WindowHandle picture = pat_.Child(menu, pat_class::kPictureBox, "");
  if (picture == kNoWindow) return StepResult::NotYet();
  pat_.Wait(1000);
  // Menu position 0 opens the vote window.
  sequencer_.PatMenuCursor = 0;
  sequencer_.MainMenuSelect(picture, 0);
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

StepResult PurchasePhase::PassOver(std::string_view why) {
  state::RunTable& run = context_.state.run;
  context_.main[controls::kLabelGTime].SetCaption(std::to_string(run[run_index::kBetRace]) +
                                                  "レースは" + std::string(why) + "見送りました");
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
      // The odds wait settles an open ticket before any race is looked at.
      sequencer_.ShowMessage(UnknownTicketMessage(*money().Open()));
      return StepResult::EndRun();
    case state::KeyRefusal::kRaceBought:
      return PassOver("購入済みのため");
    case state::KeyRefusal::kBadHorse:
      sequencer_.ShowMessage("選んだ馬番（" + std::to_string(horse) +
                             "）が1～18ではないため、自動実行を終了しました。");
      return StepResult::EndRun();
    case state::KeyRefusal::kBadLadderStep:
      sequencer_.ShowMessage("掛け金の段（" + std::to_string(run[run_index::kChaseStep] + 1) +
                             "）が1～12ではないため、自動実行を終了しました。");
      return StepResult::EndRun();
    case state::KeyRefusal::kZeroStake:
      // The bet registration offers a stake of 0 as the way to buy nothing.
      return PassOver("掛け金0円のため");
    case state::KeyRefusal::kBadStake:
      sequencer_.ShowMessage(StakeRefusedMessage(run.ChaseStake(run[run_index::kChaseStep] + 1)));
      return StepResult::EndRun();
    case state::KeyRefusal::kTotalFull:
      sequencer_.ShowMessage("投資額の合計（" + std::to_string(run[run_index::kInvestedTotal]) +
                             "円）がこれ以上記録できないため、自動実行を終了しました。");
      return StepResult::EndRun();
  }
  // The day's limits, before anything is keyed: a stop here leaves no ticket behind.
  const state::DayLimits& limits = context_.state.day_limits;
  const std::int32_t stake = run.ChaseStake(run[run_index::kChaseStep] + 1);
  const state::DaySpending spent = state::SpendingOn(context_.state.journal, Today());
  switch (state::CheckDayLimits(limits, spent, stake)) {
    case state::LimitRefusal::kNone:
      break;
    case state::LimitRefusal::kInvestment:
      sequencer_.ShowMessage(state::InvestLimitMessage(limits, spent, race.race, stake));
      return StepResult::EndRun();
    case state::LimitRefusal::kLoss:
      sequencer_.ShowMessage(state::LossLimitMessage(limits, spent));
      return StepResult::EndRun();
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
  const bool win = run[run_index::kBetKind] == state::kWinTicket;
  const VoteControls controls = vote_.Controls(vote_window, win);
  // Every part of the ticket must be keyed before it is sent: a box not there would
  // leave PAT's own choice in it (the first open race, say) and buy that instead.
  if (!controls.Complete()) return StepResult::NotYet();

  const std::int32_t horse = run[run_index::kChosenHorse];
  VoteKeys keys{state.meeting.kaisai_slot, state.meeting.first_open_race, race.race, win, horse, 0};
  keys.units = (keyed_before ? open->stake_yen : run.ChaseStake(run[run_index::kChaseStep] + 1)) /
               state::kStakeUnitYen;
  vote_.KeyTicket(controls, keys, [&] {
    // The ladder: this ticket's stake, counted once however often it is keyed.
    if (!keyed_before) {
      money().Key(run, race, horse, win ? state::kWinTicket : state::kPlaceTicket, *log).keyed_on =
          Today();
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
  // The last tick of the step: what is still unknown stays so, and the user must look.
  const bool last_tick = sequencer_.MtrixTicks() <= 1;
  auto unknown = [&]() {
    sequencer_.ShowMessage(UnknownTicketMessage(*ticket));
    return StepResult::EndRun();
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
      sequencer_.ShowMessage(MismatchMessage(proof.difference));
      return StepResult::EndRun();
    case TicketProof::Kind::kRefused: {
      const bool again = money().Refused(context_.state.run);
      context_.state.run[run_index::kRetryCount] = ticket->votes_refused;
      if (!again) {
        // Every vote was refused: nothing was bought, and the stake has come off.
        sequencer_.ShowMessage(kVoteNotProved);
        return StepResult::EndRun();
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
  if (!vote_.PressVote(vote_window)) return StepResult::NotYet();
  money().VotePressed(*log);
  pat_.Took(vote_window);
  return StepResult::GoTo(step::kTouhyouDataReGet);
}

StepResult PurchasePhase::ShowSold(const std::string& name) {
  platform::FileSystem& files = context_.platform.files;
  NoteTicket(context_, *money().Open());
  // The ticket is proved; a view that cannot show it yet changes nothing of that.
  patdata::BakenViewOf(files, context_.main, context_.state, name);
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
  if (ok == kNoWindow) return StepResult::NotYet();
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
  if (!vote_.Close(result)) return StepResult::NotYet();
  pat_.Took(result);
  return StepResult::Done();
}

}  // namespace velmora::sequencer
