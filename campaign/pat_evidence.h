#pragma once
// PAT's ticket log and ticket files as the campaign reads them, apart from the program's
// readers: the log through the stand-in's own reader, a ticket file by the layout PAT
// writes. With them the campaign sees what PAT's files proved at a given moment.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "standin/pat_files.h"

namespace velmora::campaign {

// The fields of a ticket file that say which ticket it is.
struct TicketOnFile {
  int course_code = 0;
  int race = 0;
  int bet_type = 0;
  int horse = 0;
  int units = 0;
  bool operator==(const TicketOnFile&) const = default;
};

// nullopt: shorter than PAT writes a ticket file, or a field that is not a number.
std::optional<TicketOnFile> ReadTicketOnFile(std::string_view bytes);

// The entries of the log `now` that the log `later_than` did not hold, read as PAT keeps
// its log: it adds at the end, and a full log loses its oldest entries (shifted away, or
// written over when it numbers from 1 again), so that `now` opens with the newest of the
// old entries still there, by the ticket files they name, in order. The most old entries
// that fit are taken to be still there; one of them whose status has changed is new too.
// Ticket names may repeat: they prove nothing alone.
std::vector<standin::TicketLogEntry> EntriesAddedSince(
    const std::vector<standin::TicketLogEntry>& later_than,
    const std::vector<standin::TicketLogEntry>& now);
// The same as the places (0-based) of those entries in `now`, in order.
std::vector<std::size_t> PlacesAddedSince(const std::vector<standin::TicketLogEntry>& later_than,
                                          const std::vector<standin::TicketLogEntry>& now);

// PAT's directory on the simulated machine, read through its file system.
class PatEvidence {
 public:
  PatEvidence(platform::FileSystem& files, std::string directory)
      : files_(files), directory_(std::move(directory)) {}

  // The log's entries 1..n as they stand; nullopt while it does not read as a log (no
  // file, short, a count that is no number).
  std::optional<std::vector<standin::TicketLogEntry>> Log();
  // The log's entry names as they stand (none while it cannot be read).
  std::vector<std::string> LogNames();
  // The ticket file of the entry `name`, when it can be read whole.
  std::optional<TicketOnFile> Ticket(std::string_view name);
  // Whether the file `name` of PAT's directory was last written on `today`'s date.
  bool WrittenOn(std::string_view name, const platform::LocalTime& today);
  // The winner a result file names (its first finisher), when it can be read whole.
  std::optional<int> ResultWinner(std::string_view name);

 private:
  std::optional<std::string> Read(std::string_view name, std::size_t size);

  platform::FileSystem& files_;
  std::string directory_;
};

}  // namespace velmora::campaign
