#pragma once
// Test support: the bytes of a meeting file, field by field.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "patdata/meeting_file.h"

namespace velmora::patdata::testing_support {

struct MeetingFileFixture {
  std::string date = "20260103";
  std::string time = "0915";
  std::string second_amount = "000000";
  std::string balance = "100000";
  char course = '5';
  std::string meeting = "20260101";  // year, meeting number, day number
  std::string race_field = std::string(22, '0') + "31";
  std::string flags = "111111111111";

  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> bytes(kMeetingFileBlock, ' ');
    auto put = [&bytes](std::size_t offset, const std::string& text, std::size_t width) {
      std::copy_n(text.begin(), std::min(text.size(), width), bytes.begin() + offset);
    };
    put(0, date, 8);
    put(8, time, 4);
    put(20, second_amount, 6);
    put(26, balance, 6);
    bytes[59] = static_cast<std::uint8_t>(course);
    put(60, meeting, 8);
    put(69, race_field, 24);
    put(573, flags, 12);
    return bytes;
  }
};

}  // namespace velmora::patdata::testing_support
