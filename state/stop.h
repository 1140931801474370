#pragma once
// Every way a run can end, in one list: a stop is an id with its varying parts, and its
// words are made from the one pattern its id has. Whatever decides on a stop (the stop
// record, the automatic resume, the notifications, the day's report, the campaign)
// decides from its id and its kind, never from its words. A phase that gains a new way
// to stop adds an id here, with its pattern and kind, and explains it in help.html.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::state {

enum class StopId {
  // The start.
  kNoPin,
  kNoPat,
  kRehearsalRefusesPat,
  kUnreadableClock,
  // Log-in and meeting information.
  kLoginRefused,
  kLoginInterrupted,
  kMeetingDataNotFetched,
  kMeetingFilesUnreadable,
  kBalanceTooLow,
  // Race cards and odds.
  kRaceCardsNotFetched,
  kBadRaceCount,
  kOddsNotFetched,
  // Purchase.
  kBadHorse,
  kBadLadderStep,
  kStakeRefused,
  kTotalFull,
  kVoteNotProved,
  kTicketMismatch,
  kTicketUnknown,
  // The day's limits.
  kInvestLimit,
  kLossLimit,
  // Results and the ladder.
  kOtherMeeting,
  kNoTicketToJudge,
  kResultNotFetched,
  kLadderRunOut,
  // Any step.
  kTimeOut,
  kErrorInStep,
  kJournalNotWritten,
  // The end of the day, and the user's own stop.
  kDayOver,
  kByUser,
};

enum class StopKind {
  kDayOver,       // the day's races are over: the run's natural end
  kByUser,        // the stop button: nothing is shown
  kPatFailed,     // PAT did not come with its data, or closed: a run started again may pass
  kStartRefused,  // the start cannot go on: the PIN, PAT's program, a rehearsal's PAT
  kAccount,       // PAT refused the log-in, or the account's balance is too low
  kGuard,         // a guard of the program: data or settings the run cannot go on with
  kOpenTicket,    // a ticket the user must look at in PAT before the next is bought
  kLimit,         // a limit of the day was reached
  kLadderEnd,     // a miss on the ladder's last step
  kError,         // an unexpected error inside a step, in its own words
};

// A run's end: its id and the parts its pattern's "{}" stand for, in order.
struct Stop {
  // `parts` must fill the pattern's holes exactly (std::logic_error otherwise).
  explicit Stop(StopId id, std::vector<std::string> parts = {}, std::string note = {});

  StopId id;
  std::vector<std::string> parts;
  // PAT's own words, shown set apart below the stop's words; not part of them.
  std::string note;

  // The words shown: the id's pattern with its parts.
  std::string Text() const;
  StopKind Kind() const;
  friend bool operator==(const Stop&, const Stop&) = default;
};

// A step that waited in vain for PAT: "ウインドウ間通信異常(エラーコードNo.0013)" for step 13.
Stop TimeOut(std::int32_t step);

// Every id, in the order a day meets them.
std::span<const StopId> AllStops();
// The id's pattern: "{}" stands for a part.
std::string_view StopPattern(StopId id);
StopKind KindOf(StopId id);
// A short name, for help.html's anchors and test output: "login-refused".
std::string_view StopName(StopId id);
// The pattern as help.html writes it: each "{}" shown as "…".
std::string HelpText(StopId id);

// The program may start the run again by itself after this stop: PAT failed it.
bool Resumable(StopId id);
// A stop record is written for it: every stop but the day's end and the user's own.
bool WritesStopRecord(StopId id);

}  // namespace velmora::state
