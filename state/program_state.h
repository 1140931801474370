#pragma once
// Program-wide state that outlives a run: the settings held in memory, RunTable, the
// chosen meeting, the meeting table and balance, and the post times.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "state/day_journal.h"
#include "state/day_limits.h"
#include "state/money.h"
#include "state/run_table.h"

namespace velmora::state {

// Whether a run that stopped on PAT's failure is started again by the program itself,
// and how often in a day's run at most.
struct AutoResume {
  static constexpr int kFewest = 1;
  static constexpr int kMost = 10;
  static constexpr int kDefaultCount = 3;
  bool enabled = false;  // off unless the user asks for it
  int count = kDefaultCount;
};

// Settings kept in memory (loaded at start-up, changed by the settings panels).
struct Settings {
  std::string pat_id;        // PAT subscriber number; "00000000" means not set
  std::string pat_password;  // PAT PIN, plain in memory only
  std::string pat_dir;       // PAT's installation directory
};

// One meeting read from PAT's meeting files.
struct KaisaiSlot {
  std::string course_name;  // CourseName of the file's course code; empty when unused
  std::string kai;          // meeting number, 2 characters as stored
  std::string nichi;        // day number, 2 characters as stored
  std::int32_t race_count = 0;
  std::int32_t first_open_race = 0;
};

// The meeting chosen for the day by the log-in phase.
struct ChosenMeeting {
  std::int32_t keibajou_code = 0;    // KeibajouCode
  std::int32_t kaisai_slot = 0;      // KaisaiSlot, position 0-2
  std::int32_t kaisai_kai = 0;       // KaisaiKai
  std::int32_t kaisai_nichi = 0;     // KaisaiNichi
  std::int32_t race_count = 0;       // RaceCount
  std::int32_t first_open_race = 0;  // FirstOpenRace
};

// When the program first ordered each race's odds and result from PAT (by its clock): a
// file PAT brings for it is taken only when written since. PAT need not write a file
// again that already holds what a download brings, so a later order of the same race
// keeps the first one's time. [0] unused.
struct PatOrders {
  std::array<std::optional<platform::LocalTime>, 13> odds;
  std::array<std::optional<platform::LocalTime>, 13> result;
};

struct ProgramState {
  Settings settings;
  // The unattended day's settings, loaded with the others.
  AutoResume auto_resume;
  DayLimits day_limits;
  RunTable run;
  ChosenMeeting meeting;
  std::array<KaisaiSlot, 3> kaisai_table;  // KaisaiTable
  std::int32_t bank_balance = 0;           // BankBalance, yen
  std::string data_date;                   // YYYYMMDD the meeting data was taken; "" unread
  std::array<std::string, 13> post_time;   // PostTime[1..12] as HHMM text; [0] unused
  DayJournal journal;                      // what the latest run did, for its report
  Money money;                             // the ladder's tickets, for the program's life
  PatOrders orders;                        // for the program's life
};

}  // namespace velmora::state
