#pragma once
// The day's journal on disk: one text file a day, beside the settings file, to which each
// entry is added as one line the moment it is made, and which a program started again on
// the same day reads back.
//
//   Velmora day journal 1 20261213
//   8c1f0a3e<TAB>run-started<TAB>time=10:00:00
//   51d2c7a0<TAB>ticket-moved<TAB>time=10:09:12<TAB>ticket=1<TAB>date=20261213<TAB>race=1 ...
//
// One entry a line, so that adding an entry adds whole bytes at the end and a crash can cut
// only the last entry, which has no line end then; each line begins with the CRC-32 of the
// rest of it, so that a byte changed anywhere shows as damage instead of being read as
// another amount or another stage; the members are named (and only those that differ from
// their defaults are written), so that a new kind of entry, or a new member, is one more
// row in the tables of journal_file.cc. UTF-8, with tabs and line ends in texts escaped
// (\t, \n, \r, \\).
//
// A crash's cut is closed by the next program's first line: it begins with a line end, and
// its entry (kProgramStarted) names the length of the cut entry, so that it is not taken
// for damage later.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/day_journal.h"

namespace velmora::state {

// The first line of the file of day `date` (YYYYMMDD), with its line end.
std::string JournalFileHeader(std::int32_t date);

// The line that adds `entry` to the file, with its line end; a kProgramStarted entry that
// mends a cut entry begins with the line end that closes it.
std::string JournalFileLine(const JournalEntry& entry);

struct JournalFileReading {
  enum class Header {
    kNone,     // no file, an empty one, or a header cut short: the header is to be written
    kWhole,    // this day's header: entries follow it
    kForeign,  // a first line that is not this day's header: the file is not to be used
  };
  Header header = Header::kNone;
  // Every whole entry that could be read, in order.
  std::vector<JournalEntry> entries;
  // What could not be read, each naming its line: "3行目: ..." (a line that is damaged,
  // or not this day's header).
  std::vector<std::string> problems;
  // The bytes of an entry at the end that a crash cut short (no line end): left out.
  std::int32_t cut_bytes = 0;
};

// Reads the file's `bytes` as the journal of day `date`. Never fails: what cannot be read is
// named in `problems`, and every whole entry is kept.
JournalFileReading ReadJournalFile(std::string_view bytes, std::int32_t date);

}  // namespace velmora::state
