#pragma once
// Test support: the bytes of a race-card file and of an odds file, field by field.
// Text is given in UTF-8 and written as code page 932.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "patdata/odds_file.h"
#include "patdata/race_card_file.h"
#include "platform/text_codec.h"

namespace velmora::patdata::testing_support {

// Writes `utf8` as code page 932 at `offset`, cut to `width`, padded with `pad`.
inline void PutText(std::vector<std::uint8_t>& bytes, std::size_t offset, const std::string& utf8,
                    std::size_t width, char pad = ' ') {
  const std::string cp932 = platform::Utf8ToCp932(utf8);
  for (std::size_t i = 0; i < width; ++i) {
    bytes[offset + i] = static_cast<std::uint8_t>(i < cp932.size() ? cp932[i] : pad);
  }
}

struct RaceCardFixture {
  struct Horse {
    std::string number;  // e.g. " 1"
    std::string status = " ";
    std::string name;
    std::string rider;
  };

  // A card of `runners` running horses (status "0"), numbered 1..runners.
  explicit RaceCardFixture(int runners = 12) {
    starters = TwoDigits(runners);
    for (int k = 1; k <= runners && k <= kHorseRecords; ++k) {
      Horse& horse = horses[static_cast<std::size_t>(k - 1)];
      char number[16];
      std::snprintf(number, sizeof number, "%2d", k);
      horse.number = number;
      horse.status = "0";
      horse.name = "ウマ" + std::to_string(k);
      horse.rider = "騎手" + std::to_string(k);
    }
  }

  std::string date = "20260412";
  std::string course = "阪神";
  std::string meeting = "20260304";
  std::string race = "11";
  std::string post_time = "1540";
  std::string surface = "芝";  // padded with zero bytes, as PAT leaves it
  std::string distance = "1600";
  std::string title1 = "桜花賞";
  std::string title2 = "サラ系３歳オープン";
  std::string starters;
  std::array<Horse, kHorseRecords> horses;
  std::size_t size = kRaceCardBlock + 1;  // PAT writes the eighteenth record whole

  Horse& horse(int k) { return horses[static_cast<std::size_t>(k - 1)]; }

  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> bytes(kRaceCardBlock + 1, ' ');
    PutText(bytes, 0, date, 8);
    PutText(bytes, 8, course, 4);
    PutText(bytes, 12, meeting, 8);
    PutText(bytes, 20, race, 2);
    PutText(bytes, 22, post_time, 4);
    PutText(bytes, 26, surface, 4, '\0');
    PutText(bytes, 30, distance, 4);
    PutText(bytes, 34, title1, 28);
    PutText(bytes, 62, title2, 28);
    PutText(bytes, 90, starters, 2);
    for (std::size_t k = 0; k < horses.size(); ++k) {
      const std::size_t at = 94 + 48 * k;
      PutText(bytes, at, horses[k].number, 2);
      PutText(bytes, at + 2, horses[k].status, 1);
      PutText(bytes, at + 4, horses[k].name, 18);
      PutText(bytes, at + 22, horses[k].rider, 18);
    }
    bytes.resize(size, ' ');
    return bytes;
  }
  std::string Text() const {
    const auto bytes = Bytes();
    return std::string(bytes.begin(), bytes.end());
  }

  static std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
  }
};

// Odds as PAT writes them: "%3d.%d" in tenths.
inline std::string OddsText(int tenths) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d.%d", tenths / 10, tenths % 10);
  return text;
}
inline const std::string kScratched = " ﾄﾘｹｼ";  // UTF-8; written as code page 932

struct OddsFixture {
  OddsFixture() = default;
  // Odds of horses 1, 2, ... in tenths.
  explicit OddsFixture(const std::vector<int>& tenths) {
    for (std::size_t i = 0; i < tenths.size(); ++i) texts[i] = OddsText(tenths[i]);
  }

  std::array<std::string, kOddsEntries> texts;  // UTF-8; blanks when empty
  std::size_t size = kOddsFileBlock;

  std::string& odds(int k) { return texts[static_cast<std::size_t>(k - 1)]; }

  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> bytes(kOddsFileBlock, ' ');
    PutText(bytes, 0, "11", 2);
    for (std::size_t k = 0; k < texts.size(); ++k) PutText(bytes, 145 + 18 * k, texts[k], 5);
    bytes.resize(size, ' ');
    return bytes;
  }
  std::string Text() const {
    const auto bytes = Bytes();
    return std::string(bytes.begin(), bytes.end());
  }
};

}  // namespace velmora::patdata::testing_support
