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

 private:
  std::optional<std::string> Read(std::string_view name, std::size_t size);

  platform::FileSystem& files_;
  std::string directory_;
};

}  // namespace velmora::campaign
