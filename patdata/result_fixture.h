#pragma once
// Test support: the bytes of a result file, field by field, written at the offsets PAT
// uses. Text is given in UTF-8 and written as code page 932.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "patdata/race_card_fixture.h"
#include "patdata/result_file.h"

namespace velmora::patdata::testing_support {

struct ResultFixture {
  std::string course = "京都";
  std::string race = "11";
  std::string turf = "良";
  std::string dirt = "稍重";
  std::array<std::string, kBoardFinishers> placings = {"07", "03", "12", "01", "09"};
  std::string race_time = "1.34.5";
  std::array<std::string, kBoardFinishers - 1> margins = {"クビ", "1/2", "1.1/2", "ハナ"};
  std::string payout_horse = "07";
  std::string payout = "00000560";
  char pad = '\0';  // what fills the rest of a text field
  std::size_t size = kResultFileBlock;

  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> bytes(std::max(size, kResultFileBlock), ' ');
    PutText(bytes, 0, "20261011", 8);
    PutText(bytes, 8, course, 4, pad);
    PutText(bytes, 12, "20260408", 8);
    PutText(bytes, 20, race, 2, pad);
    PutText(bytes, 22, "1540", 4);
    PutText(bytes, 26, turf, 4, pad);
    PutText(bytes, 30, dirt, 4, pad);
    for (std::size_t k = 0; k < kBoardFinishers; ++k) {
      const std::size_t at = 92 + 40 * k;
      PutText(bytes, at, placings[k], 2, pad);
      PutText(bytes, at + 2, "ウマ" + std::to_string(k + 1), 18);  // never read
      PutText(bytes, at + 20, k == 0 ? race_time : margins[k - 1], 6, pad);
    }
    PutText(bytes, 375, payout_horse, 2, pad);
    PutText(bytes, 377, payout, 8, pad);
    PutText(bytes, 385, "0700000150", 10);  // PAT's place payouts, never read
    bytes.resize(size, ' ');
    return bytes;
  }
  std::string Text() const {
    const auto bytes = Bytes();
    return std::string(bytes.begin(), bytes.end());
  }
};

}  // namespace velmora::patdata::testing_support
