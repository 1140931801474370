#pragma once
// The day's journal: what the program did today, entry by entry, for the day's report,
// the day's limits and the notifications. Every entry is handed to the journal's writer
// (the day's file) before it is kept, so that what the journal holds in memory is what
// its file holds: a program started again on the same day reads the file back and goes
// on from there. It never holds the subscriber number or the PIN: the program's own texts
// never carry them, and what PAT said is masked before it comes here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/money.h"
#include "state/stop.h"
#include "state/ticket.h"

namespace velmora::state {

// One entry. Which members count depends on the kind; the others keep their defaults.
struct JournalEntry {
  // A new kind is one more value here and one more name in the file's table of kinds.
  enum class Kind {
    kProgramStarted,  // the first entry of a program's life on this day
    kRunStarted,      // a run started: by the user, or again by the program (`reason`)
    kRunEnded,        // a run ended with `message` (by the user's button when `by_user`)
    kRaceLooked,      // a race's odds read and a horse chosen or none
    kTicket,          // a ticket PAT's log proves sold, as its ticket file records it
    kResult,          // a bought race's result read and the ladder moved
    kTicketMoved,     // a ticket of the day moved on the money's rules (the limits count these)
    kPatBox,          // a box of PAT's answered, with PAT's words (masked)
    kStopRecord,      // the record of a stop written beside the report (`file`)
    kPassedOver,      // a race chosen for a ticket that the run did not buy, for `reason`
    // A ticket voted that PAT's log has neither proved nor refused by the end of the vote's
    // check; it may have been sold, and the run goes on without buying what depends on it
    // (its fields as for kTicket, from what was keyed).
    kTicketUnknown,
  };
  Kind kind = Kind::kRaceLooked;
  std::string time;        // the clock's text when it happened
  std::int32_t race = 0;   // 1-12
  std::int32_t horse = 0;  // looked: the horse chosen (0 none); ticket: the horse bought

  // kRaceLooked
  std::string post_time;             // HHMM
  std::int32_t buy_method = 0;       // the rule applied (BuyMethod)
  std::int32_t popularity_rank = 0;  // the chosen horse's rank by the odds; 0 unknown
  std::int32_t odds_tenths = -1;     // the chosen horse's win odds; -1 none
  // kRaceLooked: why no horse, as the board's status line says it. kPassedOver: why not
  // bought. kRunStarted: the stop a run the program started again resumed from; empty for
  // the user's own start.
  std::string reason;

  // kTicket, kTicketMoved, kTicketUnknown
  BetType bet_type = BetType::kWin;
  std::int32_t stake_yen = 0;
  LadderStep ladder_step;

  // kResult
  bool hit = false;
  std::optional<std::int32_t> return_yen{0};  // nullopt: a hit whose return is not known
  LadderStep ladder_step_after;               // the step the next ticket is bought at

  // kTicketMoved (hit and return_yen too, once judged)
  std::int32_t ticket = 0;  // the ticket's number in the day, from 1
  std::int32_t date = 0;    // YYYYMMDD it was keyed on: the day it counts for
  std::int32_t course_code = 0;
  std::int32_t kaisai_kai = 0;
  std::int32_t kaisai_nichi = 0;
  TicketStage stage = TicketStage::kKeyed;  // where it stands after the move

  // kPatBox
  std::int32_t step = 0;  // the step that answered it
  std::string caption;
  std::string text;

  // kRunEnded: the stop's words the run ended with, and its name (state::StopName)
  std::string message;
  std::string stop;
  bool by_user = false;

  // kStopRecord: the record's file name, beside the report
  std::string file;

  // kProgramStarted: bytes of an entry cut short by a crash that this entry's line closes
  std::int32_t mended = 0;

  friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

// A box of PAT's that a run answered, with PAT's words.
struct PatBoxNote {
  std::string time;
  std::int32_t step = 0;
  std::string caption;
  std::string text;
};

// A run of the day: how it started and how it ended.
struct RunNote {
  std::string started_at;
  std::string resumed_from;  // the stop the program started it again after; empty: the user
  bool ended = false;
  std::string ended_at;
  std::string message;  // what it ended with
  bool by_user = false;
};

// A ticket of the day as its latest move left it.
struct JournalTicket {
  std::int32_t number = 0;
  std::int32_t date = 0;
  RaceId race;
  std::int32_t horse = 0;
  BetType bet_type = BetType::kWin;
  std::int32_t stake_yen = 0;
  LadderStep ladder_step;
  TicketStage stage = TicketStage::kKeyed;
  bool hit = false;
  std::optional<std::int32_t> return_yen;
  // Moved by this life of the program (after its kProgramStarted): its money is this
  // program's; an earlier life's ticket is only in the journal now.
  bool this_life = false;
};

// The entry that notes `ticket`'s move (its new stage and all the day's limits need).
JournalEntry TicketMovedEntry(const MoneyTicket& ticket, std::string time, std::int32_t today);

class DayJournal {
 public:
  // Writes an entry where it is kept for good: true when written, else false with the
  // reason in `error`.
  using Writer = std::function<bool(const JournalEntry& entry, std::string& error)>;

  // The day `date` (YYYYMMDD) begins with `earlier`, read back from its file (kept, not
  // written again), and `problems`, what could not be read of it. A journal of another day
  // is put away first.
  void Open(std::int32_t date, std::vector<JournalEntry> earlier,
            std::vector<std::string> problems = {});
  void SetWriter(Writer writer) { writer_ = std::move(writer); }
  // Writes `entry` and keeps it. False when it could not be written (write_error() says
  // why): it is kept all the same, but for a ticket's move, which is dropped, since a move
  // the file does not hold must not happen.
  bool Add(JournalEntry entry);

  std::int32_t date() const { return date_; }
  const std::vector<JournalEntry>& entries() const { return entries_; }
  // How many of the entries were read back when the day was opened (this program's own
  // follow them).
  std::size_t earlier_count() const { return earlier_count_; }
  // What could not be read of the day's file when it was opened.
  const std::vector<std::string>& problems() const { return problems_; }
  // Why the latest entry could not be written; empty when every entry was.
  const std::string& write_error() const { return write_error_; }

  // The runs of the day in order.
  std::vector<RunNote> Runs() const;
  // The latest run: started and not yet ended?
  bool running() const { return running_; }
  // The latest run ended by the user's button / at `ended_at` / when it started.
  bool stopped_by_user() const { return stopped_by_user_; }
  const std::string& started_at() const { return started_at_; }
  const std::string& ended_at() const { return ended_at_; }
  // The latest run was started again by the program itself, after a stop.
  bool resumed() const { return resumed_; }
  // The runs the program started again by itself since the user's latest start.
  int resumes_since_start() const { return resumes_since_start_; }
  // PAT's boxes answered since the user's latest start.
  std::vector<PatBoxNote> PatBoxesSinceStart() const;
  // The stop records of the day, in order.
  std::vector<std::string> StopRecords() const;
  // Every ticket of the day, as its latest move left it, by number.
  std::vector<JournalTicket> Tickets() const;
  // The number the day's next ticket takes.
  std::int32_t NextTicketNumber() const;

  // The stop the latest run ends with, from the moment it is shown (the user's button:
  // when the run has ended); nullopt while the run goes on, or when it ended at a step
  // without a handler. Not an entry: the run's end notes its words and name.
  std::optional<Stop> stop;

 private:
  void Apply(const JournalEntry& entry);

  std::int32_t date_ = 0;
  std::vector<JournalEntry> entries_;
  std::size_t earlier_count_ = 0;
  std::vector<std::string> problems_;
  std::string write_error_;
  Writer writer_;
  bool running_ = false;
  bool stopped_by_user_ = false;
  bool resumed_ = false;
  int resumes_since_start_ = 0;
  std::size_t user_start_ = 0;  // index of the user's latest start in entries_
  std::string started_at_;
  std::string ended_at_;
};

}  // namespace velmora::state
