#include "campaign/pat_evidence.h"

#include <algorithm>
#include <utility>

namespace velmora::campaign {
namespace {

// The digits at [offset, offset + width), nullopt unless every one is a digit.
std::optional<int> Digits(std::string_view bytes, std::size_t offset, std::size_t width) {
  int value = 0;
  for (std::size_t i = offset; i < offset + width; ++i) {
    if (bytes[i] < '0' || bytes[i] > '9') return std::nullopt;
    value = value * 10 + (bytes[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<TicketOnFile> ReadTicketOnFile(std::string_view bytes) {
  if (bytes.size() < standin::RecordSize(standin::PatFileKind::kTicket)) return std::nullopt;
  const std::optional<int> course = Digits(bytes, 27, 1), race = Digits(bytes, 28, 2),
                           type = Digits(bytes, 30, 1), horse = Digits(bytes, 33, 2),
                           units = Digits(bytes, 35, 4);
  if (!course || !race || !type || !horse || !units) return std::nullopt;
  return TicketOnFile{*course, *race, *type, *horse, *units};
}

std::vector<std::size_t> PlacesAddedSince(const std::vector<standin::TicketLogEntry>& later_than,
                                          const std::vector<standin::TicketLogEntry>& now) {
  // How many of the old log's last entries open the new one: as many as fit, at most.
  std::size_t still_there = std::min(later_than.size(), now.size());
  for (;; --still_there) {
    const auto old_tail = later_than.end() - static_cast<std::ptrdiff_t>(still_there);
    const bool opens =
        std::equal(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(still_there), old_tail,
                   [](const auto& a, const auto& b) { return a.ticket_file == b.ticket_file; });
    if (opens || still_there == 0) break;
  }
  const std::size_t first_old = later_than.size() - still_there;
  std::vector<std::size_t> added;
  for (std::size_t k = 0; k < now.size(); ++k) {
    if (k >= still_there || now[k].status != later_than[first_old + k].status) added.push_back(k);
  }
  return added;
}

std::vector<standin::TicketLogEntry> EntriesAddedSince(
    const std::vector<standin::TicketLogEntry>& later_than,
    const std::vector<standin::TicketLogEntry>& now) {
  std::vector<standin::TicketLogEntry> added;
  for (std::size_t k : PlacesAddedSince(later_than, now)) added.push_back(now[k]);
  return added;
}

std::optional<std::string> PatEvidence::Read(std::string_view name, std::size_t size) {
  const platform::ReadResult read = files_.ReadPrefix(directory_ + "\\" + std::string(name), size);
  if (read.status != platform::ReadStatus::kOk) return std::nullopt;
  return std::string(read.bytes.begin(), read.bytes.end());
}

std::optional<std::vector<standin::TicketLogEntry>> PatEvidence::Log() {
  const std::optional<std::string> bytes =
      Read(standin::kTicketLogFileName, standin::RecordSize(standin::PatFileKind::kTicketLog));
  if (!bytes) return std::nullopt;
  return standin::ReadTicketLog(*bytes);
}

std::vector<std::string> PatEvidence::LogNames() {
  std::vector<std::string> names;
  if (const auto log = Log()) {
    for (const standin::TicketLogEntry& entry : *log) names.push_back(entry.ticket_file);
  }
  return names;
}

bool PatEvidence::WrittenOn(std::string_view name, const platform::LocalTime& today) {
  const std::optional<platform::LocalTime> written =
      files_.WrittenAt(directory_ + "\\" + std::string(name));
  return written && written->year == today.year && written->month == today.month &&
         written->day == today.day;
}

std::optional<int> PatEvidence::ResultWinner(std::string_view name) {
  const std::optional<std::string> bytes =
      Read(name, standin::RecordSize(standin::PatFileKind::kResult));
  if (!bytes || bytes->size() < standin::RecordSize(standin::PatFileKind::kResult)) {
    return std::nullopt;
  }
  return Digits(*bytes, 92, 2);
}

std::optional<TicketOnFile> PatEvidence::Ticket(std::string_view name) {
  const std::optional<std::string> bytes =
      Read(std::string(name) + ".jra", standin::RecordSize(standin::PatFileKind::kTicket));
  if (!bytes) return std::nullopt;
  return ReadTicketOnFile(*bytes);
}

}  // namespace velmora::campaign
