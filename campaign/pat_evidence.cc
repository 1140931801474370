#include "campaign/pat_evidence.h"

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

std::optional<TicketOnFile> PatEvidence::Ticket(std::string_view name) {
  const std::optional<std::string> bytes =
      Read(std::string(name) + ".jra", standin::RecordSize(standin::PatFileKind::kTicket));
  if (!bytes) return std::nullopt;
  return ReadTicketOnFile(*bytes);
}

}  // namespace velmora::campaign
