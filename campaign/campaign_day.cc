#include "campaign/campaign_day.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "app/main_window/main_form.h"
#include "campaign/invariants.h"
#include "campaign/pat_evidence.h"
#include "harness/pat_folder.h"
#include "harness/simulated_day.h"
#include "platform/text_codec.h"
#include "resources/main_form_controls.h"
#include "sequencer/login_phase.h"
#include "sequencer/odds_phase.h"
#include "sequencer/odds_time.h"
#include "sequencer/open_ticket.h"
#include "sequencer/result_phase.h"
#include "sequencer/step_numbers.h"
#include "standin/ledger.h"
#include "standin/scenario_generator.h"
#include "standin/scenario_writer.h"
#include "standin/sim/sim_pat.h"
#include "state/run_table.h"
#include "state/ticket.h"

namespace velmora::campaign {
namespace {

namespace run_index = state::run_index;
namespace step = sequencer::step;

using Ladder = std::array<int, state::kLadderSteps>;

// The popularity rule's favourite at any odds: every race is bought.
constexpr char kEveryFavouriteWin[] =
    "[買い方]\r\n方法=2\r\n購入勝式=1\r\n馬人気=0\r\n条件倍率=0\r\n";
constexpr char kEveryFavouritePlace[] =
    "[買い方]\r\n方法=2\r\n購入勝式=2\r\n馬人気=0\r\n条件倍率=0\r\n";
// The ladder of the plain days (the usual one, several steps alike) and of the harder
// days (every step its own stake).
constexpr Ladder kPlainLadder = {100, 100, 100, 200, 200, 400, 400, 500, 800, 800, 800, 1600};
constexpr Ladder kSteepLadder = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
constexpr platform::LocalTime kMorning = app::kSimulatedMorning;
constexpr char kResumeOn[] = "[自動再開]\r\n有効=1\r\n回数=3\r\n";
// A user who finds the run stopped starts it again a minute later, twice at most a day;
// one who closed Velmora starts it again a minute later.
constexpr std::int64_t kRestartAfterMs = 60'000;
constexpr int kMaxRestarts = 2;
constexpr std::int64_t kPollMs = 10;
// A stop aimed at a step that never waits inside a tick is pressed between its ticks.
constexpr int kStopPollsInTick = 200;
// The sweep's day, its faults' sizes, and the entry of the step they hit.
constexpr std::uint64_t kSweepSeed = 11;
constexpr int kSweepJumpSeconds = 10 * 60;
constexpr int kSweepLateLogMs = 30'000;
constexpr int kSweepNth = 3;
constexpr int kSweepLogAtStart = 98;

std::string TwoDigits(int n) {
  return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

int SecondsOf(const platform::LocalTime& time) {
  return time.hour * 3600 + time.minute * 60 + time.second;
}

std::string SettingsText(bool place_tickets, const Ladder& ladder, int invest_limit,
                         int loss_limit) {
  std::string text = harness::PatFolderSettings() +
                     (place_tickets ? kEveryFavouritePlace : kEveryFavouriteWin) + "[掛け金]\r\n";
  for (std::size_t i = 0; i < ladder.size(); ++i) {
    text += std::to_string(i + 1) + "Race=" + std::to_string(ladder[i]) + "\r\n";
  }
  if (invest_limit > 0 || loss_limit > 0) {
    text += "[上限]\r\n投資=" + std::to_string(invest_limit) +
            "\r\n損失=" + std::to_string(loss_limit) + "\r\n";
  }
  return platform::Utf8ToCp932(text);
}

// The course a file name of a race belongs to: the scenario's meeting of `course`.
const standin::Meeting* MeetingOf(const standin::Scenario& day, int course) {
  for (const standin::Meeting& meeting : day.meetings) {
    if (meeting.course_code == course) return &meeting;
  }
  return nullptr;
}

// Plays one day on a fresh simulated machine: starts Velmora, plays the desktop's faults,
// starts runs (and Velmora) again as a user would, and notes what the campaign checks.
class DayPlay {
 public:
  DayPlay(DayOutcome& day, const Ladder& ladder, bool place_tickets, bool resume)
      : day_(day),
        record_(day.record),
        sim_day_(day.scenario,
                 SettingsText(place_tickets, ladder, day.invest_limit_yen, day.loss_limit_yen) +
                     (resume ? platform::Utf8ToCp932(kResumeOn) : std::string()),
                 kMorning),
        sim_(sim_day_.machine()),
        evidence_(sim_.world.platform().files, std::string(harness::kPatFolder)),
        resume_(resume) {
    record_.ladder_yen = ladder;
    record_.resume_on = resume;
    record_.invest_limit_yen = day.invest_limit_yen;
    record_.loss_limit_yen = day.loss_limit_yen;
    pat_ = sim_day_.shared_pat();
    desktop_acted_.assign(day.faults.desktop.size(), 0);
    late_log_index_.assign(day.faults.desktop.size(), -1);
    sim_.world.OnMessageBox([this](const platform::sim::ShownMessageBox& box) {
      record_.messages.push_back(box.text);
      // The box of a stop that names a ticket: the log as it is now.
      const std::optional<state::Stop>& stop = main_ ? main_->state().journal.stop : kNoStop;
      if (!unknown_claimed_ && stop && stop->id == state::StopId::kTicketUnknown) {
        unknown_claimed_ = true;
        NoteUnknownClaim();
      }
      if (!mismatch_claimed_ && stop && stop->id == state::StopId::kTicketMismatch) {
        mismatch_claimed_ = true;
        NoteMismatchClaim();
      }
    });
  }

  void Play() {
    try {
      for (std::size_t i = 0; i < day_.faults.desktop.size(); ++i) Schedule(i);
      StartProgram();
      record_.ended_in_bound =
          sim_day_.RunUntil([&] { return Observe(); }, app::kSimulatedDayBoundMs);
    } catch (const std::exception& error) {
      record_.escaped_error = error.what();
    } catch (...) {
      record_.escaped_error = "an exception of unknown type";
    }
    if (main_) CloseProgram(false);
    Finish();
  }

 private:
  // --- the program and its runs

  void StartProgram() {
    main_ = &sim_day_.StartProgram();
    journal_seen_ = 0;
    state_ = step::kStopped;
    ladder_ = main_->state().run.ChaseStep();
    stages_.clear();
    StartRun();
  }

  // The program's report of its tickets as it goes (closed by the campaign or at the
  // day's end), then the program itself.
  void CloseProgram(bool closed) {
    NoteRaces();
    ProgramLife life;
    life.closed = closed;
    life.invested_total = main_->state().run[run_index::kInvestedTotal];
    for (const state::MoneyTicket& ticket : main_->state().money.tickets()) {
      life.tickets.push_back({ticket.race.course_code, ticket.race.race, ticket.horse,
                              ticket.stake_yen, ticket.stage});
    }
    record_.lives.push_back(std::move(life));
    record_.nested_ticks += main_->sequencer().nested_ticks();
    sim_day_.CloseProgram();
    main_ = nullptr;
    running_ = false;
  }

  void StartRun() {
    unknown_claimed_ = false;
    mismatch_claimed_ = false;
    running_ = true;
    pat_running_at_start_ = pat_->running();
    sim_day_.PressAuto();
  }

  void ClosePat() { sim_day_.ClosePat(); }

  std::vector<int> FaultsActed() {
    std::vector<int> acted;
    for (std::size_t i = 0; i < pat_->faults().size(); ++i)
      acted.push_back(pat_->faults().Acted(i));
    return acted;
  }

  std::size_t LedgerLines() { return pat_->Ledger().entries.size(); }

  // What the program's journal says of the races it did not buy (the journal starts again
  // with a run the user starts, so it is read at every run's end).
  void NoteRaces() {
    if (!main_) return;
    const state::ProgramState& state = main_->state();
    record_.meeting_course = state.meeting.keibajou_code;
    for (const state::JournalEntry& entry : state.journal.entries()) {
      const bool passed = entry.kind == state::JournalEntry::Kind::kPassedOver;
      const bool no_horse =
          entry.kind == state::JournalEntry::Kind::kRaceLooked && entry.horse == 0;
      if (!passed && !no_horse) continue;
      const bool known = std::any_of(record_.race_notes.begin(), record_.race_notes.end(),
                                     [&](const RaceNote& note) { return note.race == entry.race; });
      if (!known) record_.race_notes.push_back({entry.race, entry.reason});
    }
  }

  void NoteRunEnd(bool program_closed) {
    NoteRaces();
    RunEnd end;
    end.life = life_;
    end.by_user = user_stopped_;
    end.program_closed = program_closed;
    end.restarted = runs_ > 0;
    end.pat_running_at_start = pat_running_at_start_;
    end.pat_running = pat_->running();
    end.step = last_step_;
    // The stop its journal holds, whether it was shown in a box or, for a stop the
    // program resumes from, on the status line.
    if (!program_closed && main_) end.stop = main_->state().journal.stop;
    end.faults_acted = FaultsActed();
    record_.run_ends.push_back(std::move(end));
    ++runs_;
    user_stopped_ = false;
  }

  // On a day the user has bought a ticket by hand: whether PAT's log (entries 1..n) now
  // holds an accepted ticket on the race (the stand-in writes ticket files of the day only).
  bool LogShowsTicketOn(int course, int race) {
    bool hand_ticket_acted = false;
    for (std::size_t i = 0; i < pat_->faults().size(); ++i) {
      hand_ticket_acted =
          hand_ticket_acted || (pat_->faults().fault(i).kind == standin::FaultKind::kHandTicket &&
                                pat_->faults().Acted(i) > 0);
    }
    if (!hand_ticket_acted) return false;
    for (const auto& entry : evidence_.Log().value_or(std::vector<standin::TicketLogEntry>{})) {
      if (entry.status != "0000") continue;
      const std::optional<TicketOnFile> ticket = evidence_.Ticket(entry.ticket_file);
      if (ticket && ticket->course_code == course && ticket->race == race) return true;
    }
    return false;
  }

  // The entries of PAT's log now that were not there when the vote before was pressed
  // (`since_latest_vote`) or when the ticket was keyed, each with the ticket its file holds
  // when that file was written today.
  std::vector<NewLogEntry> NewLogEntries(const std::vector<standin::TicketLogEntry>& log,
                                         bool only_since_latest_vote) {
    const std::vector<std::size_t> since_vote = PlacesAddedSince(log_at_vote_, log);
    const std::vector<std::size_t> since_keying =
        only_since_latest_vote ? since_vote : PlacesAddedSince(log_at_keying_, log);
    std::vector<NewLogEntry> entries;
    for (std::size_t place : since_keying) {
      const standin::TicketLogEntry& entry = log[place];
      std::optional<TicketOnFile> ticket;
      if (evidence_.WrittenOn(entry.ticket_file + ".jra", sim_.world.Now())) {
        ticket = evidence_.Ticket(entry.ticket_file);
      }
      const bool since_latest_vote =
          std::find(since_vote.begin(), since_vote.end(), place) != since_vote.end();
      entries.push_back({entry.ticket_file, entry.status, since_latest_vote, ticket});
    }
    return entries;
  }

  // What PAT's log held when the program said a ticket (the one it keyed last) may have
  // been sold: every entry not there when the ticket was keyed, and what its file held.
  void NoteUnknownClaim() {
    UnknownClaim claim;
    claim.life = life_;
    claim.step = main_ ? main_->sequencer().MtrixState() : 0;
    for (const KeyedTicket& keyed : record_.keyed) {
      if (keyed.life == life_) claim.ticket = keyed;
    }
    const auto log = evidence_.Log();
    claim.log_read = log.has_value();
    if (log) claim.new_entries = NewLogEntries(*log, false);
    record_.unknown_claims.push_back(std::move(claim));
  }

  // The program said the ticket it keyed last was sold as another: what PAT's log holds.
  void NoteMismatchClaim() {
    MismatchClaim claim;
    claim.life = life_;
    for (const KeyedTicket& keyed : record_.keyed) {
      if (keyed.life == life_) claim.ticket = keyed;
    }
    if (const auto log = evidence_.Log()) claim.new_entries = NewLogEntries(*log, false);
    record_.mismatch_claims.push_back(std::move(claim));
  }

  // Whether the board shows race `race` by the day's race card: its race number and the
  // scenario's post time, as the user reads them.
  bool BoardShowsTheDaysCard(int course, int race) {
    const standin::Meeting* meeting = MeetingOf(day_.scenario, course);
    const standin::Race* run = meeting ? standin::FindRace(*meeting, race) : nullptr;
    if (!run) return false;
    const std::string post = standin::HhMmText(run->post_time.seconds);
    const ui::Form& form = main_->form();
    return form[controls::kLabelRace].caption() == TwoDigits(race) + "レース" &&
           form[controls::kLabelGOpen].caption() ==
               post.substr(0, 2) + "時" + post.substr(2, 2) + "分 発走";
  }

  // The program sends a vote again: what PAT's log added since the vote before.
  void NoteVoteAgain() {
    VoteAgain again;
    again.life = life_;
    for (const KeyedTicket& keyed : record_.keyed) {
      if (keyed.life == life_) again.ticket = keyed;
    }
    if (const auto log = evidence_.Log()) again.new_entries = NewLogEntries(*log, true);
    record_.votes_again.push_back(std::move(again));
  }

  // A ticket the program's journal noted unknown since the last look (the vote's check
  // gave up on it).
  void WatchJournal() {
    const std::vector<state::JournalEntry>& entries = main_->state().journal.entries();
    if (journal_seen_ > entries.size()) journal_seen_ = 0;  // a run the user started
    for (; journal_seen_ < entries.size(); ++journal_seen_) {
      if (entries[journal_seen_].kind == state::JournalEntry::Kind::kTicketUnknown) {
        NoteUnknownClaim();
      }
    }
  }

  // --- watching, between dispatches (never inside a tick)

  // Notes what the last dispatch changed and plays what is due; true once the day is over.
  bool Observe() {
    if (close_due_) {
      close_due_ = false;
      RestartProgram(close_due_with_pat_);
    }
    if (relaunch_due_) {
      relaunch_due_ = false;
      relaunch_pending_ = false;
      ++life_;
      StartProgram();
    }
    if (!main_) return false;
    const sequencer::Sequencer& run = main_->sequencer();
    const state::RunTable& table = main_->state().run;
    const std::int32_t now = run.MtrixState();
    const state::LadderStep ladder = table.ChaseStep();
    if (state_ != step::kTouhyouDataReGet && now == step::kTouhyouDataReGet) {
      // "投  票" was pressed: for the first time when the ticket was keyed just now; again
      // after the vote's check, which only a refusal of that vote allows.
      if (state_ == step::kTouhyouDataCheck) {
        NoteVoteAgain();
        ActAtVoteAgain();
      }
      log_at_vote_ = evidence_.Log().value_or(std::vector<standin::TicketLogEntry>{});
      if (state_ == step::kTouhyouGet) {
        log_at_keying_ = log_at_vote_;
        const int course = main_->state().meeting.keibajou_code;
        const int race = table[run_index::kBetRace];
        record_.keyed.push_back({life_, course, race, table[run_index::kChosenHorse],
                                 state::CodeOf(state::BetTypeOfSetting(table[run_index::kBetKind])),
                                 table[run_index::kStakeNow], LedgerLines(),
                                 LogShowsTicketOn(course, race), ++order_,
                                 BoardShowsTheDaysCard(course, race)});
      }
    }
    WatchJournal();
    // The program started the run again by itself.
    if (!running_ && run.Running()) {
      running_ = true;
      unknown_claimed_ = false;
      mismatch_claimed_ = false;
      pat_running_at_start_ = pat_->running();
      ++record_.resumes;
    }
    const bool judged = NoteJudgements(now, ladder);
    if (ladder != ladder_ && !judged)
      record_.ladder_moves.push_back({life_, state_, ladder_, ladder});
    if (running_ && !run.Running()) {
      running_ = false;
      NoteRunEnd(false);
      const std::optional<state::Stop>& stop = record_.run_ends.back().stop;
      const bool day_over = stop && stop->id == state::StopId::kDayOver;
      // On an unattended day nobody starts a stopped run again: the program may.
      if (!day_over && restarts_ < kMaxRestarts && !resume_) {
        ++restarts_;
        restart_pending_ = true;
        // The first time, the user closes PAT before starting again, as the program's
        // messages ask; the second time PAT is left as it is, unless the run could not
        // get past PAT's log-in.
        if (restarts_ == 1 || last_step_ == step::kInputIDPW) ClosePat();
        sim_.world.After(kRestartAfterMs, [this] {
          restart_pending_ = false;
          if (main_ && !main_->sequencer().Running()) StartRun();
        });
      }
    }
    const std::int32_t entered = now != state_ ? now : -1;
    state_ = now;
    if (now != step::kStopped) last_step_ = now;
    ladder_ = ladder;
    if (entered >= 0) OnStepEntered(entered);
    return !running_ && !restart_pending_ && !relaunch_pending_ && !close_due_ &&
           !(main_ && main_->ResumePending());
  }

  // A ticket judged in the last dispatch: one the program's money turned judged, or, for a
  // program that keeps no tickets there, the result step ending with the ladder moved or
  // the run back at the odds wait.
  bool NoteJudgements(std::int32_t now, state::LadderStep ladder) {
    const std::vector<state::MoneyTicket>& tickets = main_->state().money.tickets();
    bool judged = false;
    for (std::size_t i = 0; i < tickets.size(); ++i) {
      const bool was = i < stages_.size() && stages_[i] == state::TicketStage::kJudged;
      if (tickets[i].stage == state::TicketStage::kJudged && !was) {
        NoteJudgement(tickets[i].race.course_code, tickets[i].race.race, ladder);
        judged = true;
      }
    }
    stages_.clear();
    for (const state::MoneyTicket& ticket : tickets) stages_.push_back(ticket.stage);
    if (tickets.empty() && state_ == step::kKakuteiDataCheck && now != step::kKakuteiDataCheck &&
        now != step::kKakuteiDataGet && (now == step::kOddsTimeWait || ladder != ladder_)) {
      const state::RunTable& table = main_->state().run;
      NoteJudgement(main_->state().meeting.keibajou_code, table[run_index::kResultRace], ladder);
      judged = true;
    }
    return judged;
  }

  // A judgement, with PAT's result file of its race as it stands now.
  void NoteJudgement(int course, int race, state::LadderStep ladder) {
    Judgement judgement;
    judgement.order = ++order_;
    judgement.life = life_;
    judgement.course_code = course;
    judgement.race = race;
    judgement.ladder_before = ladder_;
    judgement.ladder_after = ladder;
    judgement.step = state_;
    judgement.ledger_lines = LedgerLines();
    judgement.at_seconds = SecondsOf(sim_.world.Now());
    // The day's result: its file written today, naming the scenario's winner.
    judgement.result_of_the_day = false;
    if (const standin::Meeting* meeting = MeetingOf(day_.scenario, course)) {
      const standin::Race* run = standin::FindRace(*meeting, race);
      const std::string name = standin::ResultFileName(*meeting, race);
      judgement.result_of_the_day = run && !run->finish_order.empty() &&
                                    evidence_.WrittenOn(name, sim_.world.Now()) &&
                                    evidence_.ResultWinner(name) == run->finish_order.front();
    }
    record_.judgements.push_back(std::move(judgement));
  }

  // --- the desktop's faults

  void Schedule(std::size_t index) {
    const DesktopFault& fault = day_.faults.desktop[index];
    // Played as its step is entered, or as a vote is sent again.
    if (fault.step > 0 || fault.after_refusal) return;
    const std::int64_t delay_ms =
        (static_cast<std::int64_t>(fault.at_seconds) - SecondsOf(sim_.world.Now())) * 1000;
    if (delay_ms < 0) return;
    sim_.world.After(delay_ms, [this, index] {
      const DesktopFault& due = day_.faults.desktop[index];
      switch (due.kind) {
        case DesktopFaultKind::kStopDuringWait:
          PressStopDuringWait(index);
          break;
        case DesktopFaultKind::kProgramRestart:
          // Velmora goes between dispatches, never from inside one of its own waits.
          close_due_ = true;
          close_due_with_pat_ = due.close_pat;
          desktop_acted_[index] = 1;
          break;
        default:
          Act(index);
          break;
      }
    });
  }

  void OnStepEntered(std::int32_t entered) {
    const int count = ++step_entries_[entered];
    for (std::size_t i = 0; i < day_.faults.desktop.size(); ++i) {
      const DesktopFault& fault = day_.faults.desktop[i];
      if (fault.step <= 0 || fault.step != entered || desktop_acted_[i] > 0) continue;
      const bool due = fault.nth == count || stop_waiting_[i];
      if (!due) continue;
      if (fault.kind == DesktopFaultKind::kStopDuringWait) {
        stop_waiting_[i] = false;
        PressStopInStep(i, entered, 0);
      } else {
        Act(i);
      }
    }
  }

  // The faults that wait for a vote sent again after a refusal: the first such vote.
  void ActAtVoteAgain() {
    for (std::size_t i = 0; i < day_.faults.desktop.size(); ++i) {
      if (day_.faults.desktop[i].after_refusal && desktop_acted_[i] == 0 &&
          late_log_index_[i] < 0) {
        Act(i);
      }
    }
  }

  // Plays a desktop fault now (between dispatches, or from an event of the world).
  void Act(std::size_t index) {
    const DesktopFault& fault = day_.faults.desktop[index];
    switch (fault.kind) {
      case DesktopFaultKind::kClockJump: {
        const int day = standin::kSecondsPerDay;
        const int later = ((SecondsOf(sim_.world.Now()) + fault.jump_seconds) % day + day) % day;
        sim_.world.SetTimeOfDay(later / 3600, later / 60 % 60, later % 60);
        desktop_acted_[index] = 1;
        break;
      }
      case DesktopFaultKind::kPatCloses:
        if (pat_->running()) desktop_acted_[index] = 1;
        ClosePat();
        break;
      case DesktopFaultKind::kLogLate:
        late_log_index_[index] = static_cast<int>(pat_->faults().size());
        pat_->faults().Add(LateLogFault(fault.delay_ms));
        break;
      case DesktopFaultKind::kProgramRestart:
        desktop_acted_[index] = 1;
        RestartProgram(fault.close_pat);
        break;
      case DesktopFaultKind::kStopDuringWait:
        break;
    }
  }

  void RestartProgram(bool close_pat) {
    if (!main_) return;
    if (running_) NoteRunEnd(true);
    CloseProgram(true);
    if (close_pat) ClosePat();
    relaunch_pending_ = true;
    sim_.world.After(kRestartAfterMs, [this] { relaunch_due_ = true; });
  }

  bool InTick() const {
    return main_->sequencer().Running() && !main_->form().GetTimer(controls::kMtrixTimer).enabled();
  }

  void PressStop(std::size_t index) {
    user_stopped_ = true;
    desktop_acted_[index] = 1;
    main_->form().Click(controls::kAutoBut);
  }

  // Presses the stop button as soon as a step is waiting (events run inside its wait).
  void PressStopDuringWait(std::size_t index) {
    if (!main_ || !main_->sequencer().Running()) return;
    if (!InTick()) {
      sim_.world.After(kPollMs, [this, index] { PressStopDuringWait(index); });
      return;
    }
    PressStop(index);
  }

  // Presses the stop button while the run is in `in_step`: inside a tick when the step
  // waits there, else between its ticks; a step left before then takes the stop at its
  // next entry.
  void PressStopInStep(std::size_t index, std::int32_t in_step, int polls) {
    if (!main_ || !main_->sequencer().Running()) return;
    if (main_->sequencer().MtrixState() != in_step) {
      stop_waiting_[index] = true;
      return;
    }
    if (InTick() || polls >= kStopPollsInTick) {
      PressStop(index);
      return;
    }
    sim_.world.After(kPollMs,
                     [this, index, in_step, polls] { PressStopInStep(index, in_step, polls + 1); });
  }

  // --- the day's end

  void Finish() {
    NoteRaces();
    const standin::FaultBook& book = pat_->faults();
    for (std::size_t i = 0; i < day_.scenario.faults.size() && i < book.size(); ++i) {
      record_.pat_faults.push_back({FaultLabel(day_.scenario.faults[i]), book.Acted(i)});
    }
    for (std::size_t i = 0; i < day_.faults.desktop.size(); ++i) {
      const DesktopFault& fault = day_.faults.desktop[i];
      int acted = desktop_acted_[i];
      if (late_log_index_[i] >= 0) acted = book.Acted(static_cast<std::size_t>(late_log_index_[i]));
      record_.desktop_faults.push_back({std::string(DesktopFaultName(fault)) +
                                            (fault.after_refusal ? std::string("@vote-again")
                                             : fault.step > 0 ? "@step" + std::to_string(fault.step)
                                                              : std::string("@time")),
                                        acted});
    }
    standin::LedgerReadResult read = pat_->Ledger();
    record_.ledger = std::move(read.entries);
    record_.ledger_error = std::move(read.error);
  }

  DayOutcome& day_;
  DayRecord& record_;
  app::SimulatedDay sim_day_;
  platform::sim::ScratchWorld& sim_;
  std::shared_ptr<standin::sim::SimPat> pat_;
  app::MainForm* main_ = nullptr;  // the day's program while it runs
  PatEvidence evidence_;
  // The log's entries when the last ticket was keyed, and when its latest vote was pressed.
  std::vector<standin::TicketLogEntry> log_at_keying_;
  std::vector<standin::TicketLogEntry> log_at_vote_;
  std::size_t journal_seen_ = 0;  // of the program's journal, already looked at
  int order_ = 0;                 // keyings and judgements so far

  int life_ = 0;
  int runs_ = 0;
  int restarts_ = 0;
  std::int32_t state_ = step::kStopped;
  // The step the run was last in: a phase that gives up passes through the stopped step
  // before the run ends.
  std::int32_t last_step_ = step::kStopped;
  state::LadderStep ladder_;
  std::vector<state::TicketStage> stages_;
  bool running_ = false;
  bool pat_running_at_start_ = false;
  bool user_stopped_ = false;
  bool restart_pending_ = false;
  bool relaunch_pending_ = false;
  bool relaunch_due_ = false;
  bool close_due_ = false;
  bool close_due_with_pat_ = false;
  // The run's stop that says a ticket may have been sold has been noted.
  bool unknown_claimed_ = false;
  bool mismatch_claimed_ = false;
  static inline const std::optional<state::Stop> kNoStop;
  std::map<std::int32_t, int> step_entries_;
  std::vector<int> desktop_acted_;
  std::vector<int> late_log_index_;  // the log-late fault's place in the fault book
  std::map<std::size_t, bool> stop_waiting_;
  bool resume_ = false;
};

void Play(DayOutcome& day, const Ladder& ladder, bool place_tickets, bool resume = false) {
  DayPlay play(day, ladder, place_tickets, resume);
  play.Play();
  day.violations = CheckDay(day.record, day.scenario);
}

standin::Scenario GeneratedDay(std::uint64_t seed) {
  standin::GeneratorOptions options;
  options.seed = seed;
  options.first_post = standin::TimeSpec{false, 10 * 3600};
  options.year = kMorning.year;
  options.month = kMorning.month;
  options.day = kMorning.day;
  return standin::GenerateScenario(options);
}

}  // namespace

DayOutcome RunCampaignDay(std::uint64_t seed, DayOptions options) {
  DayOutcome day;
  day.seed = seed;
  day.scenario = GeneratedDay(seed);
  day.faults = DrawFaults(seed, day.scenario);
  bool resume = options.resume;
  if (options.harder) {
    HarderDraw harder = DrawHarder(seed, day.scenario);
    day.scenario.behaviour = harder.behaviour;
    day.scenario.ticket_log_at_start = harder.ticket_log_at_start;
    day.scenario.stale_files = harder.stale_files;
    day.invest_limit_yen = harder.invest_limit_yen;
    day.loss_limit_yen = harder.loss_limit_yen;
    resume = resume || harder.resume;
    day.faults.pat.insert(day.faults.pat.end(), harder.faults.pat.begin(), harder.faults.pat.end());
    day.faults.desktop.insert(day.faults.desktop.end(), harder.faults.desktop.begin(),
                              harder.faults.desktop.end());
  }
  day.scenario.faults.insert(day.scenario.faults.end(), day.faults.pat.begin(),
                             day.faults.pat.end());
  Play(day, options.harder ? kSteepLadder : kPlainLadder, seed % 4 == 3, resume);
  return day;
}

namespace {

// A stop the program makes by rule, which no resume is for: the ladder's end, a limit of
// the day, a balance too low, PAT refusing the account.
bool StopByRule(const state::Stop& stop) {
  const state::StopKind kind = stop.Kind();
  return kind == state::StopKind::kLadderEnd || kind == state::StopKind::kLimit ||
         kind == state::StopKind::kAccount;
}

// Race by race: what became of each race of the chosen meeting.
void RacesOf(const DayOutcome& day, UnattendedOutcome& outcome) {
  const DayRecord& record = day.record;
  const standin::Meeting* meeting = MeetingOf(day.scenario, record.meeting_course);
  if (!meeting) return;
  for (const standin::Race& race : meeting->races) {
    if (race.odds.empty()) continue;
    ++outcome.races_called_for;
    const int post = race.post_time.seconds;
    const bool bought = std::any_of(
        record.ledger.begin(), record.ledger.end(), [&](const standin::LedgerEntry& entry) {
          return entry.kind == standin::LedgerKind::kTicket && entry.status == "0000" &&
                 !entry.by_hand && entry.course_code == meeting->course_code &&
                 entry.race == race.number;
        });
    if (bought) continue;
    const auto note = std::find_if(record.race_notes.begin(), record.race_notes.end(),
                                   [&](const RaceNote& n) { return n.race == race.number; });
    if (note != record.race_notes.end()) {
      outcome.passed_over.push_back(note->reason);
      continue;
    }
    // Gone by while a ticket bought before it waited for its result (the next stake
    // depends on that result): judged only after the race's odds were due.
    bool awaiting = false;
    for (const Judgement& judgement : record.judgements) {
      const standin::Race* judged = standin::FindRace(*meeting, judgement.race);
      if (judged && judged->post_time.seconds < post &&
          judgement.at_seconds > post - sequencer::kShortestOddsLead * 60) {
        awaiting = true;
      }
    }
    if (awaiting) {
      ++outcome.races_awaiting_result;
    } else {
      outcome.unexplained.push_back(race.number);
    }
  }
}

}  // namespace

UnattendedOutcome UnattendedOf(const DayOutcome& day) {
  UnattendedOutcome outcome;
  const DayRecord& record = day.record;
  outcome.resumes = record.resumes;
  outcome.eligible = true;
  for (std::size_t i = 0; i < day.faults.desktop.size() && i < record.desktop_faults.size(); ++i) {
    const DesktopFaultKind kind = day.faults.desktop[i].kind;
    // Someone at the desktop: the stop button, or Velmora closed and started again.
    if ((kind == DesktopFaultKind::kStopDuringWait || kind == DesktopFaultKind::kProgramRestart) &&
        record.desktop_faults[i].acted > 0) {
      outcome.eligible = false;
      outcome.set_aside = "someone at Velmora's desktop";
    }
  }
  // Someone at PAT's desktop: a ticket bought there by hand.
  for (std::size_t i = 0; i < day.scenario.faults.size() && i < record.pat_faults.size(); ++i) {
    if (day.scenario.faults[i].kind == standin::FaultKind::kHandTicket &&
        record.pat_faults[i].acted > 0) {
      outcome.eligible = false;
      outcome.set_aside = "someone at PAT's desktop (a ticket bought by hand)";
    }
  }
  for (const standin::LedgerEntry& entry : record.ledger) {
    if (entry.kind == standin::LedgerKind::kTicket && entry.status == "0000" && !entry.by_hand) {
      ++outcome.races_bought;
    }
  }
  RacesOf(day, outcome);
  if (record.run_ends.empty()) {
    outcome.last_stop = "no run ended";
    return outcome;
  }
  const RunEnd& last = record.run_ends.back();
  if (last.by_user) {
    outcome.last_stop = "stopped by the user";
  } else if (last.program_closed) {
    outcome.last_stop = "Velmora closed";
  } else {
    outcome.last_stop = EndingLabel(last);
  }
  // A stop by rule is set aside: no day without anyone could have gone on.
  if (last.stop && StopByRule(*last.stop) && outcome.eligible) {
    outcome.eligible = false;
    outcome.set_aside = "a stop by rule: " + (last.stop->Kind() == state::StopKind::kLimit
                                                  ? std::string("a limit of the day")
                                                  : last.stop->Text());
  }
  // Ended by itself at the day's end: the day over, or a ticket still unknown when the
  // last race was past.
  const bool day_end = last.stop && (last.stop->id == state::StopId::kDayOver ||
                                     last.stop->id == state::StopId::kTicketUnknown);
  outcome.ended_at_days_end = last.stop && last.stop->id == state::StopId::kDayOver;
  outcome.unattended = outcome.eligible && record.escaped_error.empty() && !last.by_user &&
                       !last.program_closed && day_end;
  return outcome;
}

std::vector<SweepCase> SweepCases() {
  std::vector<DesktopFault> kinds(6);
  kinds[0].kind = DesktopFaultKind::kStopDuringWait;
  kinds[1].kind = DesktopFaultKind::kClockJump;
  kinds[1].jump_seconds = kSweepJumpSeconds;
  kinds[2].kind = DesktopFaultKind::kClockJump;
  kinds[2].jump_seconds = -kSweepJumpSeconds;
  kinds[3].kind = DesktopFaultKind::kPatCloses;
  kinds[4].kind = DesktopFaultKind::kLogLate;
  kinds[4].delay_ms = kSweepLateLogMs;
  kinds[5].kind = DesktopFaultKind::kProgramRestart;
  kinds[5].close_pat = true;
  std::vector<SweepCase> cases;
  for (SweepPat pat : {SweepPat::kPolite, SweepPat::kRude, SweepPat::kRudeGreased}) {
    for (DesktopFault fault : kinds) {
      for (int at : kPurchaseAndResultSteps) {
        fault.step = at;
        fault.nth = kSweepNth;
        cases.push_back({fault, pat});
      }
    }
  }
  return cases;
}

DayOutcome RunSweepDay(const SweepCase& sweep) {
  DayOutcome day;
  day.scenario = GeneratedDay(kSweepSeed);
  if (sweep.pat != SweepPat::kPolite) {
    day.scenario.behaviour = standin::Behaviour{true, true, sweep.pat == SweepPat::kRudeGreased};
    day.scenario.ticket_log_at_start = kSweepLogAtStart;
  }
  day.faults.desktop.push_back(sweep.fault);
  Play(day, kSteepLadder, false);
  return day;
}

std::string SweepCaseText(const SweepCase& sweep) {
  switch (sweep.pat) {
    case SweepPat::kPolite:
      break;
    case SweepPat::kRude:
      return DesktopFaultText(sweep.fault) + " (vote form kept, log from 1 again, 98 entries)";
    case SweepPat::kRudeGreased:
      return DesktopFaultText(sweep.fault) + " (the same, greased)";
  }
  return DesktopFaultText(sweep.fault);
}

std::string ReplayText(const DayOutcome& day) {
  std::string text = "# campaign day, seed " + std::to_string(day.seed) + "\n";
  for (const DesktopFault& fault : day.faults.desktop) {
    text += "# desktop fault: " + DesktopFaultText(fault) + "\n";
  }
  return text + standin::FormatScenario(day.scenario);
}

}  // namespace velmora::campaign
