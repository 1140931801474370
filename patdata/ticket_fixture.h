#pragma once
// Test support: the bytes of a ticket log and of a ticket file, field by field, written
// at the offsets PAT uses.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "patdata/race_card_fixture.h"
#include "patdata/ticket_file.h"
#include "patdata/ticket_log_file.h"

namespace velmora::patdata::testing_support {

struct TicketLogFixture {
  struct Entry {
    std::string name;  // bytes as stored, padded with blanks to 8
    std::string status = "0000";
  };

  // A log whose entries 1..entry_count name "Tk000001" and onwards, all accepted.
  explicit TicketLogFixture(int entry_count = 1) {
    for (int k = 1; k <= entry_count; ++k) entries.push_back({SerialName(k)});
  }

  std::vector<Entry> entries;
  std::string count;  // the count field; empty: the number of entries, two digits
  std::size_t size = kTicketLogBlock;

  Entry& latest() { return entries.back(); }

  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> bytes(std::max(size, kTicketLogBlock), ' ');
    PutText(bytes, 0, "PATLOG", 19);
    PutText(bytes, 19,
            count.empty() ? RaceCardFixture::TwoDigits(static_cast<int>(entries.size())) : count,
            2);
    for (std::size_t k = 0; k < entries.size() && 23 + 26 * (k + 1) <= kTicketLogBlock; ++k) {
      const std::size_t at = 23 + 26 * k;
      for (std::size_t i = 0; i < 8; ++i) {
        bytes[at + i] =
            static_cast<std::uint8_t>(i < entries[k].name.size() ? entries[k].name[i] : ' ');
      }
      PutText(bytes, at + 8, "1005310803", 14);  // PAT's own detail, never read
      PutText(bytes, at + 22, entries[k].status, 4);
    }
    bytes.resize(size, ' ');
    return bytes;
  }
  std::string Text() const {
    const auto bytes = Bytes();
    return std::string(bytes.begin(), bytes.end());
  }

  static std::string SerialName(int serial) {
    char name[16];
    std::snprintf(name, sizeof name, "Tk%06d", serial);
    return name;
  }
};

// A ticket as PAT writes it; every field is its text as stored.
struct TicketFixture {
  std::string date = "20011021";
  std::string course = "9";
  std::string race = "11";
  std::string bet_type = "1";
  std::string first_number = "00";
  std::string horse = "07";
  std::string units = "0005";
  std::string total = "000005";
  std::size_t size = kTicketFileBlock;

  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> bytes(std::max(size, kTicketFileBlock), ' ');
    PutText(bytes, 0, date, 8);
    PutText(bytes, 8, "Tk000001", 8);
    PutText(bytes, 27, course, 1);
    PutText(bytes, 28, race, 2);
    PutText(bytes, 30, bet_type, 1);
    PutText(bytes, 31, first_number, 2);
    PutText(bytes, 33, horse, 2);
    PutText(bytes, 35, units, 4);
    PutText(bytes, 978, total, 6);
    bytes.resize(size, ' ');
    return bytes;
  }
  std::string Text() const {
    const auto bytes = Bytes();
    return std::string(bytes.begin(), bytes.end());
  }
};

}  // namespace velmora::patdata::testing_support
