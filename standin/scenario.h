#pragma once
// A scenario: one racing day as the PAT stand-in plays it — the account, the meetings
// and races with their horses, odds over time and results, and the faults to inject.
// Loaded from a human-readable file (docs/scenario-format.md) or made by the generator.

#include <cstdint>
#include <optional>
#include <string>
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
  int number = 0;           // 1-18
  std::string name;         // UTF-8; written as code page 932, at most 18 bytes
  std::string rider;        // UTF-8; at most 18 bytes in code page 932
  bool scratched = false;   // out of the race: status "9" and odds " ﾄﾘｹｼ"
};

// The odds board from `at` on (until the next snapshot).
struct OddsSnapshot {
  TimeSpec at;
  std::vector<int> win_odds_tenths;  // index = horse number - 1; scratched horses are ignored
};

struct Race {
  int number = 0;          // 1-12
  TimeSpec post_time;
  std::string surface;     // text in front of the distance, e.g. "芝" or "ダ" (at most 4 bytes)
  int distance_m = 0;
  std::string title1;      // first title line (at most 28 bytes)
  std::string title2;      // second title line (at most 28 bytes)
  std::vector<Horse> horses;          // starters in horse-number order
  std::vector<OddsSnapshot> odds;     // in time order
  std::vector<int> finish_order;      // horse numbers, winner first (at least 5 when run)
  std::vector<std::string> margins;   // margins between finishers 1-2, 2-3, 3-4, 4-5 (6 bytes each)
  std::string race_time;              // e.g. "1.34.5" (6 bytes)
  std::string going_turf;             // e.g. "良" (two double-byte characters at most)
  std::string going_dirt;
  int win_payout_yen = 0;             // payout per 100 yen on the winner
  std::vector<int> place_payouts_yen; // per 100 yen, for finishers 1.. in order
};

struct Meeting {
  int course_code = 0;     // 0-9 (0 is 小倉)
  int year = 2026;
  int kai = 1;             // meeting number (第N回)
  int nichi = 1;           // day number (N日)
  std::string open_flags = "111111111111";  // one character per race 1-12; "1" = open for sale
  std::vector<Race> races; // races 1.. in order (11 or 12)
};

enum class FaultKind {
  kLoginError,          // an "ｴﾗｰﾒｯｾｰｼﾞ" box instead of the log-in's next window (`count` times)
  kMeetingFetchError,   // an "ｴﾗｰﾒｯｾｰｼﾞ" box instead of the meeting guide (`count` times)
  kMissingFile,         // a download leaves `file` (of `race`) missing (`count` times)
  kShortFile,           // a download leaves `file` (of `race`) shorter than its record (`count` times)
  kExtraMessageBoxes,   // `count` extra "ﾒｯｾｰｼﾞ" boxes during a communication of `phase`
  kSlowWindows,         // every window appears `delay_ms` later than usual
  kRejectTicket,        // the next `count` tickets on `race` are rejected with `status`
};

enum class PatFileKind { kMeeting, kRaceCard, kOdds, kResult, kTicketLog, kTicket };

struct Fault {
  FaultKind kind = FaultKind::kSlowWindows;
  int count = 1;
  PatFileKind file = PatFileKind::kRaceCard;
  int race = 0;            // 0: any race
  std::string phase;       // "meeting", "cards", "odds", "vote", "result"; empty: any
  int delay_ms = 0;
  std::string status = "0001";
};

struct Account {
  std::string subscriber = "12345678";  // subscriber number (8 digits)
  std::string pin = "1234";             // PIN (4 digits)
  int balance_yen = 100000;
  int second_amount_yen = 0;            // the meeting file's second amount
};

struct Scenario {
  std::string title;
  int year = 2026;                // date of the racing day (the stand-in writes it into files)
  int month = 1;
  int day = 1;
  Account account;
  std::vector<Meeting> meetings;  // up to six, in the order of the meeting files A-F
  std::vector<Fault> faults;
  int communication_ms = 3000;    // how long a communication (download, vote) lasts
  int window_delay_ms = 300;      // how long a new window takes to appear
};

// Turns relative times into absolute ones, taking `start_seconds` (time of day at which
// the stand-in started) as their origin.
void Resolve(Scenario& scenario, int start_seconds);

}  // namespace velmora::standin
