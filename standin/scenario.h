#pragma once
// A scenario: one racing day as the PAT stand-in plays it — the account, the meetings
// and races with their horses, odds over time and results, and the faults to inject.
// Loaded from a human-readable file (docs/scenario-format.md) or made by the generator.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::standin {

// A time of day given absolutely ("10:05") or relative to the moment the stand-in
// started ("+25m", "+90s"). Resolve() turns relative times into absolute seconds.
struct TimeSpec {
  bool relative = false;
  int seconds = 0;  // absolute: seconds after midnight; relative: offset from the start
  friend bool operator==(const TimeSpec&, const TimeSpec&) = default;
};

struct Horse {
  int number = 0;          // 1-18
  std::string name;        // UTF-8; written as code page 932, at most 18 bytes
  std::string rider;       // UTF-8; at most 18 bytes in code page 932
  bool scratched = false;  // out of the race: status "9" and odds " ﾄﾘｹｼ"
  friend bool operator==(const Horse&, const Horse&) = default;
};

// The odds board from `at` on (until the next snapshot).
struct OddsSnapshot {
  TimeSpec at;
  // Index = horse number - 1; at least 10 (1.0) for a running horse, 0 for a scratched one
  // (which shows " ﾄﾘｹｼ").
  std::vector<int> win_odds_tenths;
  friend bool operator==(const OddsSnapshot&, const OddsSnapshot&) = default;
};

struct Race {
  int number = 0;  // 1-12
  TimeSpec post_time;
  std::string surface;  // text in front of the distance, e.g. "芝" or "ダ" (at most 4 bytes)
  int distance_m = 0;
  std::string title1;                // first title line (at most 28 bytes)
  std::string title2;                // second title line (at most 28 bytes)
  std::vector<Horse> horses;         // horses 1..n in number order, without a gap
  std::vector<OddsSnapshot> odds;    // in time order
  std::vector<int> finish_order;     // horse numbers, winner first (at least 5 when run)
  std::vector<std::string> margins;  // margins between finishers 1-2, 2-3, 3-4, 4-5 (6 bytes each)
  std::string race_time;             // e.g. "1.34.5" (6 bytes)
  std::string going_turf;            // e.g. "良" (two double-byte characters at most)
  std::string going_dirt;
  int win_payout_yen = 0;              // payout per 100 yen on the winner
  std::vector<int> place_payouts_yen;  // per 100 yen, for finishers 1.. in order
  friend bool operator==(const Race&, const Race&) = default;
};

struct Meeting {
  int course_code = 0;  // 0-9 (0 is 小倉)
  int year = 2026;
  int kai = 1;                              // meeting number (第N回)
  int nichi = 1;                            // day number (N日)
  std::string open_flags = "111111111111";  // one character per race 1-12; "1" = open for sale
  std::vector<Race> races;                  // races 1.. in order (11 or 12)
  friend bool operator==(const Meeting&, const Meeting&) = default;
};

enum class FaultKind {
  kLoginError,  // an "ｴﾗｰﾒｯｾｰｼﾞ" box instead of the log-in's next window (`count` times)
  kMeetingFetchError,  // an "ｴﾗｰﾒｯｾｰｼﾞ" box instead of the meeting guide (`count` times)
  kMissingFile,  // a download leaves `file` (of `race`) missing (`count` times)
  kShortFile,    // a download leaves `file` (of `race`) shorter than its record (`count` times)
  kExtraMessageBoxes,  // `count` extra "ﾒｯｾｰｼﾞ" boxes during a communication of `phase`
  kSlowWindows,        // every window appears `delay_ms` later than usual
  kRejectTicket,       // the next `count` tickets on `race` are rejected with `status`
  kCommunicationError,  // a communication of `phase` ends in an "ｴﾗｰﾒｯｾｰｼﾞ" box, bringing
                        // nothing (`count` times)
  kPatCloses,  // PAT closes every window halfway through a communication of `phase`
  kLoginRefused,  // the log-in is refused with an "ｴﾗｰﾒｯｾｰｼﾞ" box showing `text`, whatever was
                  // typed (`count` times)
  kUnknownBox,  // an "ｴﾗｰﾒｯｾｰｼﾞ" box showing `text` comes in place of the communication window
                // of `phase`, which then never comes (`count` times)
  kHandTicket,  // a ticket the user bought by hand on `race` (0: the race voted) lands in
                // the log just before the next vote on it or an earlier race is settled:
                // the vote's horse and bet type, one unit more (`count` times); refused
                // with `status` when that is not "0000", and then at once
};

enum class PatFileKind { kMeeting, kRaceCard, kOdds, kResult, kTicketLog, kTicket };

struct Fault {
  FaultKind kind = FaultKind::kSlowWindows;
  int count = 1;
  PatFileKind file = PatFileKind::kRaceCard;
  int race = 0;       // 0: any race
  std::string phase;  // "meeting", "cards", "odds", "vote", "result"; empty: any
  int delay_ms = 0;
  std::string status = "0001";
  std::string text;  // login-refused and unknown-box: the box's words (empty: PAT's usual ones)
  friend bool operator==(const Fault&, const Fault&) = default;
};

// How this PAT behaves where PAT's interface leaves it open (the `behaviour` line). The
// defaults are the stand-in's polite ways.
struct Behaviour {
  // After an accepted ticket the vote form keeps its horse and units, as after a refusal,
  // so that "投  票" pressed again sends the same ticket; false: they are cleared.
  bool vote_form_kept = false;
  // Past 99 entries the log numbers from 1 again: entry 1 is overwritten and the count
  // reads 01; false: the latest 99 are kept, shifted.
  bool log_wrap_restart = false;
  // Every byte of PAT's files that the program does not read holds random bytes, and the
  // pair field of a win or place ticket is blank.
  bool grease = false;
  // Ticket files are named Tk000001 to Tk000099 and then from Tk000001 again, whatever
  // the log still holds; false: every ticket has a name of its own.
  bool ticket_names_cyclic = false;
  friend bool operator==(const Behaviour&, const Behaviour&) = default;
};

struct Account {
  std::string subscriber = "12345678";  // subscriber number (8 digits)
  std::string pin = "1234";             // PIN (4 digits)
  int balance_yen = 100000;
  int second_amount_yen = 0;  // the meeting file's second amount
  friend bool operator==(const Account&, const Account&) = default;
};

struct Scenario {
  std::string title;
  int year = 2026;  // date of the racing day (the stand-in writes it into files)
  int month = 1;
  int day = 1;
  Account account;
  std::vector<Meeting> meetings;  // up to six, in the order of the meeting files A-F
  std::vector<Fault> faults;
  // A folder of PAT files recorded from a real installation (a host path): meeting,
  // race-card, odds and result files are served from it verbatim in place of the ones
  // made from the scenario, and one it lacks is not written. Empty: none.
  std::string recorded_folder;
  int communication_ms = 3000;  // how long a communication (download, vote) lasts
  int window_delay_ms = 300;    // how long a new window takes to appear
  Behaviour behaviour;
  // The entries (0-99) of a ticket log from an earlier day that PAT's directory holds
  // when the stand-in starts there without one; 0 is an empty log (count 00). nullopt:
  // no log until the first vote.
  std::optional<int> ticket_log_at_start;
  // PAT's directory holds last year's files of the day's names (meeting files, race
  // cards, odds, results, and tickets Tk000001-Tk000099), with other contents and dated a
  // year before the day, wherever the day has not written its own yet.
  bool stale_files = false;
  // Controls the vote window is built without (`vote-window without=`), by the names of
  // VoteControlNames(), in the order written: a PAT whose vote window differs from the one
  // the program keys a ticket into. Empty: the whole window.
  std::vector<std::string> vote_window_without;
  friend bool operator==(const Scenario&, const Scenario&) = default;
};

// Turns relative times into absolute ones, taking `start_seconds` (time of day at which
// the stand-in started) as their origin.
// Times wrap at midnight. Absolute times are left as they are.
void Resolve(Scenario& scenario, int start_seconds);

// Why the day cannot be played from `start_seconds`, or empty when it can: resolved,
// every meeting's post times must rise with the race number. A relative post time that
// runs past midnight would wrap ahead of the races before it, so such a day is refused
// here; the parser can only compare times of one kind (relative or absolute) with each
// other. An already resolved scenario is checked as it is.
std::string PostTimeOrderError(const Scenario& scenario, int start_seconds);

// --- helpers shared by the stand-in's hosts, the parser and the file writers

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

// Racecourse names as PAT knows them (UTF-8): 0 小倉, 1 札幌, ... 9 阪神; empty for any
// other code.
std::string_view CourseNameOf(int course_code);
// The code of a racecourse name ("京都" gives 8), or -1 when the name is not one of them.
int CourseCodeOf(std::string_view name);
// True for the western region's courses (中京, 京都, 阪神, 小倉).
bool IsKansaiCourse(int course_code);
// True when one of the day's first three meetings (those PAT's guide offers) is in the
// western region: the region a user playing this day would tick.
bool HasWesternMeeting(const Scenario& scenario);

// "10:05", "10:05:30" (absolute) or "+25m", "+90s", "+1h30m", "+0s" (relative, under
// 24 hours); nullopt when the text is none of these. `error`, when given, is set to why
// a relative time of the right form is refused (empty for a text of the wrong form).
std::optional<TimeSpec> ParseTimeSpec(std::string_view text, std::string* error = nullptr);
// The inverse of ParseTimeSpec: "HH:MM" or "HH:MM:SS"; "+Nm" or "+Ns" (or "+NhMMm").
std::string FormatTimeSpec(const TimeSpec& time);
// Seconds after midnight as PAT's four-digit post time "HHMM" (wrapping at midnight).
std::string HhMmText(int seconds_of_day);

// The race with this number, or nullptr.
const Race* FindRace(const Meeting& meeting, int number);
Race* FindRace(Meeting& meeting, int number);

// The odds board in force at `now_seconds` (time of day; times resolved): the latest
// snapshot at or before it, the first snapshot before the first one is due (the board
// opens with the first snapshot's odds), nullptr when the race has no snapshots.
const std::vector<int>* OddsAt(const Race& race, int now_seconds);

// The number of horse records a race uses: its highest horse number (0 with no horses).
int StarterCount(const Race& race);

// The vote window's controls as `vote-window without=` names them: "course", "race",
// "win", "place", "ordinary", "grid", "clear", "units-0" .. "units-9", "units-ok", "vote".
std::span<const std::string_view> VoteControlNames();

// Names of fault kinds, file kinds and phases as scenario files write them
// ("login-error", "race-card", "odds"); nullopt for an unknown name.
std::string_view FaultKindName(FaultKind kind);
std::optional<FaultKind> FaultKindFromName(std::string_view name);
std::string_view FileKindName(PatFileKind kind);
std::optional<PatFileKind> FileKindFromName(std::string_view name);
bool IsPhaseName(std::string_view name);  // "meeting", "cards", "odds", "vote", "result"

// Payouts consistent with a horse's final win odds (tenths): the win payout per 100 yen
// is the odds themselves (3.5 pays 350); the place payout is a fraction of it, at least
// 100 yen, in steps of 10 yen. Used where a scenario leaves its payouts out.
int WinPayoutForOdds(int win_odds_tenths);
int PlacePayoutForOdds(int win_odds_tenths);
// How many finishers a place ticket pays on: 3, or 2 with seven runners or fewer.
int PlacePositions(int runners);

}  // namespace velmora::standin
