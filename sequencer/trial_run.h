#pragma once
// The trial of PAT that buys nothing: PAT worked through what a racing day does, at once,
// without waiting for any time of day: started, logged in to, the meeting data fetched, the
// meeting panel shown (not waited out), the racecourse chosen, the information window
// opened, the race cards and the next race's odds fetched, the horse chosen by the
// settings, and the vote window opened and the whole ticket keyed at the ladder's stake.
// There it stops: the units are cleared and the window is left open. Nothing is sent: the
// trial's way through the vote window is TrialVoteWindow, which cannot press "投  票".
//
// The trial works on a state of its own, made from the program's settings and bet
// settings: the ladder, the money, the day's journal and limits are never within its reach.
// Each step notes what it looked for and found; the first one that does not find what a
// day needs ends the work on PAT (its step's ticks run out as the day's would), and the
// record says what differed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sequencer/communication_window.h"
#include "sequencer/information_window.h"
#include "sequencer/login_window.h"
#include "sequencer/pat_window.h"
#include "sequencer/sequencer.h"
#include "sequencer/trial_vote_window.h"
#include "state/stop.h"

namespace velmora::sequencer {

// The status line while a trial goes, and once it is over.
inline constexpr std::string_view kTrialGoing = "PAT試走中（購入はしません）";
inline constexpr std::string_view kTrialOver = "PAT試走が終わりました（購入はしていません）";

// One step of the trial as it went.
struct TrialStepRecord {
  TrialStepRecord() = default;
  TrialStepRecord(std::int32_t step, std::string step_title)
      : day_step(step), title(std::move(step_title)) {}

  // The racing day's step it walks: its help explains what to check when it differs.
  std::int32_t day_step = 0;
  std::string title;             // "ログイン"
  std::vector<TrialLook> looks;  // what it looked for on its last try, and whether found
  std::vector<std::string> done;  // what it did and read ("加入者番号の欄に <subscriber number>")
  // What differed from what a day needs; empty: as expected.
  std::string difference;
  // The step's ticks ran out before it found what it looked for: a day's run would stop
  // here with the time-out of `day_step`.
  bool timed_out = false;
  // The stop a day's run would end with here otherwise; none: the difference says what
  // to do.
  std::optional<state::Stop> day_stop;
  // PAT's words in a box it answered here, as PAT showed them (the report masks them).
  std::string pat_words;
};

// The ticket keyed into the vote window and cleared again.
struct TrialTicket {
  std::string course;  // "阪神"
  std::int32_t race = 0;
  state::BetType bet_type = state::BetType::kWin;
  std::int32_t horse = 0;  // 0: the settings choose none for the race (no horse keyed)
  std::int32_t stake_yen = 0;
  std::int32_t units = 0;  // keyed as three digits
  std::string why;         // how the horse was chosen (the rule, its rank and odds)
};

struct TrialRecord {
  std::vector<TrialStepRecord> steps;
  std::optional<TrialTicket> ticket;
  // What the files to read are known by, once the steps found them.
  state::ChosenMeeting meeting;
  bool meeting_chosen = false;
  std::int32_t race = 0;  // the race whose card and odds were fetched (0: none)
  std::string data_date;  // the meeting data's day, YYYYMMDD ("" unread)
};

class TrialRun final : public PatSession {
 public:
  // A trial on `platform` (its message boxes unused: the record says everything), showing
  // the meeting panel and the race card on `main`, with the settings and bet settings of
  // `program_state` (copied: the trial never reaches the program's own state). `owner` owns
  // PAT's start.
  TrialRun(platform::Platform& platform, ui::Form& main, const state::ProgramState& program_state,
           std::string application_title, platform::WindowHandle owner);
  TrialRun(const TrialRun&) = delete;
  TrialRun& operator=(const TrialRun&) = delete;

  // Starts PAT's program; the steps follow on the ticks.
  void Start();
  // One tick: the current step; false once the trial is over.
  bool Tick();
  // The program is ending: a step that is waiting gives up and nothing more goes to PAT.
  void Abandon();
  bool over() const { return stage_ == Stage::kOver; }
  // Abandon ended it: its record stops wherever it was.
  bool abandoned() const { return abandoned_; }
  const TrialRecord& record() const { return record_; }

  Context& context() override { return context_; }
  void ThrowIfStopped() const override;
  std::int32_t MtrixState() const override;

  // The ticks each step gets before it counts as not having found what it looks for, as
  // the day's steps get them.
  static constexpr std::int32_t kTicks = 15;
  static constexpr std::int32_t kDownloadTicks = 120;
  static constexpr std::int32_t kCommunicationTicks = 240;

 private:
  enum class Stage {
    kLogin,
    kQuestion,
    kMeetingCommunication,
    kGuide,
    kCourse,
    kInformation,
    kRaceCards,
    kRaceCardsCommunication,
    kRaceCardsAwait,
    kRaceAtHand,
    kOdds,
    kOddsCommunication,
    kOddsAwait,
    kVoteWindow,
    kKeyTicket,
    kOver,
  };
  enum class Result { kNotYet, kNext, kDiffers };

  // Moves on to `stage` with `ticks`, its record begun.
  void Enter(Stage stage, std::int32_t ticks);
  // The record of the step now worked on.
  TrialStepRecord& Current() { return record_.steps.back(); }
  // Notes what was looked for and whether it was there; returns `handle`.
  WindowHandle Look(std::string what, WindowHandle handle);
  void Look(std::string what, bool found);
  // The step succeeded: `stage` follows with `ticks`.
  Result GoOn(Stage stage, std::int32_t ticks);
  // The step differs: `difference` noted (with the day's stop message, if another than its
  // time-out); the work on PAT ends.
  Result Differs(std::string difference, std::optional<state::Stop> day_stop = std::nullopt);
  // The step's ticks ran out: what it looked for and did not find is the difference.
  void TimedOut();
  Result Run(Stage stage);

  Result Login();
  Result Question();
  Result MeetingCommunication();
  Result Guide();
  Result Course();
  Result Information();
  Result RaceCards();
  Result Communication(Stage next, std::int32_t next_ticks);
  Result RaceCardsAwait();
  Result RaceAtHand();
  Result Odds();
  Result OddsAwait();
  Result VoteWindow();
  Result KeyTicket();

  // A box of PAT's ("ｴﾗｰﾒｯｾｰｼﾞ") answered and its words noted; true when there was one.
  bool AnsweredErrorBox();

  state::ProgramState state_;
  Context context_;
  platform::WindowHandle owner_;
  PatWindow pat_;
  LoginWindows login_;
  InformationWindow information_;
  CommunicationWindow communication_;
  TrialVoteWindow vote_;
  TrialRecord record_;
  Stage stage_ = Stage::kLogin;
  Stage next_ = Stage::kOver;  // where kNext leads
  std::int32_t next_ticks_ = 0;
  std::int32_t ticks_ = 0;
  // The log-in window pasted into: never pasted into again.
  WindowHandle typed_login_ = platform::kNoWindow;
  // How the settings chose the horse of the race at hand.
  std::string choice_;
  bool in_tick_ = false;
  bool stop_requested_ = false;
  bool abandoned_ = false;
};

}  // namespace velmora::sequencer
