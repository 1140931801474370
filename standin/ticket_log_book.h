#pragma once
// PAT's ticket log as PAT keeps it through the day: 99 slots of 26 bytes and the count,
// which names the latest entry. Past 99 entries a PAT either keeps the latest 99, shifted
// (the stand-in's polite way), or numbers from 1 again: entry 1 is overwritten and the
// count reads 01, the older slots staying as they were.

#include <string>
#include <string_view>
#include <vector>

#include "standin/pat_files.h"

namespace velmora::standin {

class TicketLogBook {
 public:
  explicit TicketLogBook(bool wrap_restart = false);

  // Takes up the log found in PAT's directory (true when `bytes` read as one: 2624 bytes
  // or more and a count 00-99). Every slot is kept byte for byte, beyond the count too.
  bool TakeUp(std::string_view bytes);
  // A new entry as PAT adds it.
  void Add(const TicketLogEntry& entry);

  // The log file as it stands (2624 bytes).
  Bytes FileBytes() const;
  // Entries 1..count, as the file shows them.
  std::vector<TicketLogEntry> Shown() const;
  // Whether any of the 99 slots holds an entry named `name`.
  bool Holds(std::string_view name) const;
  int count() const { return count_; }

 private:
  bool wrap_restart_;
  int count_ = 0;
  std::vector<std::string> slots_;  // kTicketLogCapacity slots of 26 bytes
};

// The log of an earlier day that a PAT directory may hold at the start: `entries` (0-99)
// tickets Tk000001.., most accepted, every fifth refused; 0 is an empty log (count 00).
Bytes StartingTicketLog(int entries);

}  // namespace velmora::standin
