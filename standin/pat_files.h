#pragma once
// PAT's data files as the stand-in writes them: pure functions from the scenario to
// the bytes of each file, and the files' names. Text fields are code page 932.
//
// This is PAT's side of the files, written from its own tables on purpose: the
// program's readers are a separate implementation, and tests compare the two.
// Layouts, with the bytes the stand-in chooses for itself, are in
// docs/scenario-format.md ("Files the stand-in writes"). Race and odds times must be
// resolved (Resolve) before files are written.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "standin/scenario.h"

namespace velmora::standin {

using Bytes = std::vector<std::uint8_t>;

// One ticket as PAT records it.
struct Ticket {
  std::string file_name;  // ticket file name without extension, at most 8 characters
  int year = 0, month = 0, day = 0;
  int course_code = 0;
  int race = 0;
  int bet_type = 1;      // 1 win, 2 place (3-5 pairs, not sold by the stand-in)
  int first_number = 0;  // pairs only
  int horse = 0;
  int units = 0;        // stake in 100-yen units
  int total_units = 0;  // total of the purchase, in 100-yen units
};

struct TicketLogEntry {
  std::string ticket_file;  // name without extension (at most 8 characters; cut if longer)
  std::string status;       // "0000" = accepted; anything else = not accepted (4 characters)
  std::string detail;  // up to 14 ASCII bytes of PAT's own (e.g. time and race); blanks if empty
};

// A file ready to be written into PAT's directory.
struct PatFile {
  std::string name;  // file name without directory
  Bytes bytes;
};

// The ticket log keeps the latest entries only: the program reads the latest entry at
// 23 + 26 * (n - 1), which must lie inside the first 2624 bytes.
inline constexpr int kTicketLogCapacity = 99;

// How many leading bytes the program reads from each kind of file; a file shorter than
// this counts as "not there yet" (what a short-file fault produces).
std::size_t RecordSize(PatFileKind kind);

// File names (without directory), as PAT names them.
std::string MeetingFileName(int index);  // index 0-5: "Uy-A.jra" .. "Uy-F.jra"
std::string RaceCardFileName(const Meeting& meeting, int race);  // "De-" ...
std::string OddsFileName(const Meeting& meeting, int race);      // "Zo-" ...
std::string ResultFileName(const Meeting& meeting, int race);    // "Ks-" ...
// The ticket file's name (without extension) for the stand-in's n-th ticket: "Tk000001".
std::string TicketFileName(int serial);
// The serial of a name TicketFileName makes ("Tk000042" gives 42); nullopt for any other
// name.
std::optional<int> TicketSerialOf(std::string_view name);
inline constexpr std::string_view kTicketLogFileName = "Lg-File.jra";
inline constexpr std::string_view kPatwinDefFileName = "patwin.def";

// File contents. Text that does not fit its field is cut at a character boundary.
//
// Meeting file: `taken` is the date and time written at 0 and 8; the balance and the
// second amount come from scenario.account and are written as six digits, capped at
// 999999 yen (negative amounts as 0): the field cannot hold more, and the program only
// needs to see that the balance is at least 6000 yen.
Bytes MeetingFileBytes(const Scenario& scenario, const Meeting& meeting,
                       const platform::LocalTime& taken);
Bytes RaceCardBytes(const Scenario& scenario, const Meeting& meeting, const Race& race);
// Odds file: odds above 999.9 are written as 999.9; a horse with odds 0 (none yet) and
// an empty record get five blanks; a scratched horse " ﾄﾘｹｼ".
Bytes OddsBytes(const Race& race, const std::vector<int>& win_odds_tenths);
// Result file; the payout entry is the winner with race.win_payout_yen.
Bytes ResultBytes(const Scenario& scenario, const Meeting& meeting, const Race& race);
// One entry of the ticket log as its 26 bytes: name (8, blank-padded), detail (14), status (4).
std::string TicketLogSlot(const TicketLogEntry& entry);
// Ticket log: with more than kTicketLogCapacity entries only the latest ones are kept.
Bytes TicketLogBytes(const std::vector<TicketLogEntry>& entries);
// The entries 1..n of a ticket log found in PAT's directory, as they stand (names without
// their trailing blanks); empty for a count of 00 (an empty log); nullopt when the bytes
// do not read as a log: fewer than TicketLogBytes writes, or a count that is not two
// digits from 00 to 99. Written again with TicketLogBytes, the entries come out byte for
// byte.
std::optional<std::vector<TicketLogEntry>> ReadTicketLog(std::string_view bytes);
// Ticket file; empty when a field does not fit its width (units above 9999, a total
// above 999999 units, a course, race, bet type or horse out of range): such a ticket
// must be refused, never written with a changed amount.
Bytes TicketFileBytes(const Ticket& ticket);
// patwin.def: the subscriber number's eight digits between double quotes, each digit d
// as the byte 207 - d; a missing or non-digit character is written as a blank (which
// the program skips).
Bytes PatwinDefBytes(std::string_view subscriber);

// Every meeting file of the scenario ("Uy-A.jra" for the first meeting, ...).
std::vector<PatFile> MeetingFiles(const Scenario& scenario, const platform::LocalTime& taken);
// The race-card files of every race of a meeting.
std::vector<PatFile> RaceCardFiles(const Scenario& scenario, const Meeting& meeting);

// UTF-8 text as code page 932, at most `width` bytes, cut at a character boundary.
std::string FitCp932(std::string_view utf8, std::size_t width);

}  // namespace velmora::standin
