#include "standin/fault_book.h"

#include <algorithm>

namespace velmora::standin {

FaultBook::FaultBook(std::vector<Fault> faults) {
  for (Fault& fault : faults) Add(std::move(fault));
}

void FaultBook::Add(Fault fault) {
  int left = fault.count;
  entries_.push_back(Entry{std::move(fault), left});
}

int FaultBook::Acted(std::size_t index) const {
  const Entry& entry = entries_[index];
  if (entry.fault.kind == FaultKind::kSlowWindows) return entry.fault.count;
  return entry.fault.count - entry.left;
}

FaultBook::Entry* FaultBook::Next(FaultKind kind, int race, std::string_view phase,
                                  std::optional<PatFileKind> file) {
  for (Entry& entry : entries_) {
    const Fault& fault = entry.fault;
    if (fault.kind != kind || entry.left <= 0) continue;
    if (fault.race != 0 && race != 0 && fault.race != race) continue;
    if (!fault.phase.empty() && fault.phase != phase) continue;
    if (file && fault.file != *file) continue;
    return &entry;
  }
  return nullptr;
}

bool FaultBook::TakeLoginError() {
  Entry* entry = Next(FaultKind::kLoginError, 0, "", std::nullopt);
  if (!entry) return false;
  --entry->left;
  return true;
}

bool FaultBook::TakeMeetingFetchError() {
  Entry* entry = Next(FaultKind::kMeetingFetchError, 0, "", std::nullopt);
  if (!entry) return false;
  --entry->left;
  return true;
}

FileFault FaultBook::TakeFileFault(PatFileKind file, int race) {
  if (Entry* entry = Next(FaultKind::kMissingFile, race, "", file)) {
    --entry->left;
    return {FileFate::kMissing, std::max(entry->fault.delay_ms, 0)};
  }
  if (Entry* entry = Next(FaultKind::kShortFile, race, "", file)) {
    --entry->left;
    return {FileFate::kShort, std::max(entry->fault.delay_ms, 0)};
  }
  return {};
}

int FaultBook::TakeExtraMessageBoxes(std::string_view phase) {
  int boxes = 0;
  for (Entry& entry : entries_) {
    const Fault& fault = entry.fault;
    if (fault.kind != FaultKind::kExtraMessageBoxes || entry.left <= 0) continue;
    if (!fault.phase.empty() && fault.phase != phase) continue;
    boxes += entry.left;
    entry.left = 0;
  }
  return boxes;
}

int FaultBook::ExtraWindowDelayMs() const {
  int delay = 0;
  for (const Entry& entry : entries_) {
    if (entry.fault.kind == FaultKind::kSlowWindows) delay += entry.fault.delay_ms;
  }
  return delay;
}

std::optional<std::string> FaultBook::TakeTicketRejection(int race) {
  Entry* entry = Next(FaultKind::kRejectTicket, race, "", std::nullopt);
  if (!entry) return std::nullopt;
  --entry->left;
  return entry->fault.status;
}

bool FaultBook::TakeCommunicationError(std::string_view phase) {
  Entry* entry = Next(FaultKind::kCommunicationError, 0, phase, std::nullopt);
  if (!entry) return false;
  --entry->left;
  return true;
}

namespace {

bool HandTicketFor(const Fault& fault, int vote_race) {
  return fault.kind == FaultKind::kHandTicket && (fault.race == 0 || vote_race <= fault.race);
}

}  // namespace

std::optional<FaultBook::HandTicket> FaultBook::HandTicketOn(int vote_race) const {
  for (const Entry& entry : entries_) {
    if (entry.left > 0 && HandTicketFor(entry.fault, vote_race)) {
      return HandTicket{entry.fault.race == 0 ? vote_race : entry.fault.race, entry.fault.status};
    }
  }
  return std::nullopt;
}

void FaultBook::TakeHandTicket(int vote_race) {
  for (Entry& entry : entries_) {
    if (entry.left > 0 && HandTicketFor(entry.fault, vote_race)) {
      --entry.left;
      return;
    }
  }
}

bool FaultBook::TakePatCloses(std::string_view phase) {
  Entry* entry = Next(FaultKind::kPatCloses, 0, phase, std::nullopt);
  if (!entry) return false;
  --entry->left;
  return true;
}

std::optional<std::string> FaultBook::TakeLoginRefusal() {
  Entry* entry = Next(FaultKind::kLoginRefused, 0, "", std::nullopt);
  if (!entry) return std::nullopt;
  --entry->left;
  return entry->fault.text.empty() ? std::string(kWrongAccountText) : entry->fault.text;
}

std::optional<std::string> FaultBook::TakeUnknownBox(std::string_view phase) {
  Entry* entry = Next(FaultKind::kUnknownBox, 0, phase, std::nullopt);
  if (!entry) return std::nullopt;
  --entry->left;
  return entry->fault.text.empty() ? std::string("システムエラーが発生しました。")
                                   : entry->fault.text;
}

}  // namespace velmora::standin
