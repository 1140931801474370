#include "standin/ticket_log_book.h"

#include <algorithm>
#include <cstdio>

namespace velmora::standin {
namespace {

constexpr std::size_t kCountAt = 19;
constexpr std::size_t kFirstSlot = 23;
constexpr std::size_t kSlotSize = 26;
constexpr std::size_t kLogSize = 2624;

std::string Trimmed(std::string_view name) {
  const std::size_t end = name.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view{} : name.substr(0, end + 1));
}

}  // namespace

TicketLogBook::TicketLogBook(bool wrap_restart)
    : wrap_restart_(wrap_restart), slots_(kTicketLogCapacity, std::string(kSlotSize, ' ')) {}

bool TicketLogBook::TakeUp(std::string_view bytes) {
  const std::optional<std::vector<TicketLogEntry>> shown = ReadTicketLog(bytes);
  if (!shown) return false;
  count_ = static_cast<int>(shown->size());
  for (std::size_t k = 0; k < kTicketLogCapacity; ++k) {
    slots_[k] = std::string(bytes.substr(kFirstSlot + kSlotSize * k, kSlotSize));
  }
  return true;
}

void TicketLogBook::Add(const TicketLogEntry& entry) {
  const std::string slot = TicketLogSlot(entry);
  if (count_ < static_cast<int>(kTicketLogCapacity)) {
    slots_[static_cast<std::size_t>(count_++)] = slot;
  } else if (wrap_restart_) {
    slots_[0] = slot;
    count_ = 1;
  } else {
    slots_.erase(slots_.begin());
    slots_.push_back(slot);
  }
}

Bytes TicketLogBook::FileBytes() const {
  Bytes bytes(kLogSize, ' ');
  char count[8];
  std::snprintf(count, sizeof count, "%02d", count_);
  bytes[kCountAt] = static_cast<std::uint8_t>(count[0]);
  bytes[kCountAt + 1] = static_cast<std::uint8_t>(count[1]);
  for (std::size_t k = 0; k < slots_.size(); ++k) {
    std::copy(slots_[k].begin(), slots_[k].end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(kFirstSlot + kSlotSize * k));
  }
  return bytes;
}

std::vector<TicketLogEntry> TicketLogBook::Shown() const {
  std::vector<TicketLogEntry> entries;
  for (int k = 0; k < count_; ++k) {
    const std::string& slot = slots_[static_cast<std::size_t>(k)];
    entries.push_back(
        {Trimmed(std::string_view(slot).substr(0, 8)), slot.substr(22, 4), slot.substr(8, 14)});
  }
  return entries;
}

bool TicketLogBook::Holds(std::string_view name) const {
  return std::any_of(slots_.begin(), slots_.end(), [name](const std::string& slot) {
    return Trimmed(std::string_view(slot).substr(0, 8)) == name;
  });
}

Bytes StartingTicketLog(int entries) {
  TicketLogBook book;
  for (int k = 1; k <= std::clamp(entries, 0, static_cast<int>(kTicketLogCapacity)); ++k) {
    char detail[16];
    std::snprintf(detail, sizeof detail, "0930R%02d", (k - 1) % 12 + 1);
    book.Add({TicketFileName(k), k % 5 == 0 ? "0031" : "0000", detail});
  }
  return book.FileBytes();
}

}  // namespace velmora::standin
