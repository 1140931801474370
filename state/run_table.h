#pragma once
// The table of 32-bit integers shared by all phases: bet settings (18-46) and the
// running values of a racing day. Indices 13-51, as the phases know them.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace velmora::state {

namespace run_index {
inline constexpr int kNextRace = 13;
inline constexpr int kBetRace = 14;
inline constexpr int kResultRace = 15;
inline constexpr int kChosenHorse = 16;
inline constexpr int kStakeNow = 17;
inline constexpr int kBetKind = 18;
inline constexpr int kBuyMethod = 19;
inline constexpr int kRaceHorseFirst = 20;   // RaceHorse[1] .. RaceHorse[12] = 20 .. 31
inline constexpr int kChaseStakeFirst = 32;  // ChaseStake[1] .. ChaseStake[12] = 32 .. 43
inline constexpr int kPopularityRank = 44;
inline constexpr int kMinOdds = 45;
inline constexpr int kOddsLeadMinutes = 46;
inline constexpr int kChaseStep = 47;
inline constexpr int kInvestedTotal = 48;
inline constexpr int kReturnNow = 49;
inline constexpr int kBoardFrame = 50;
inline constexpr int kRetryCount = 51;
inline constexpr int kFirst = 13;
inline constexpr int kLast = 51;
}  // namespace run_index

// ChosenHorse value meaning "the race data could not be read".
inline constexpr std::int32_t kHorseUnreadable = 99;

class RunTable {
 public:
  // Checked access: an index outside 13-51 is a programming error.
  std::int32_t& operator[](int index) { return values_.at(Checked(index)); }
  std::int32_t operator[](int index) const { return values_.at(Checked(index)); }

  // RaceHorse[race] and ChaseStake[step], 1-12; anything else is a programming error
  // (std::out_of_range), never a neighbouring entry.
  std::int32_t& RaceHorse(int race) { return (*this)[run_index::kRaceHorseFirst + InTwelve(race)]; }
  std::int32_t RaceHorse(int race) const {
    return (*this)[run_index::kRaceHorseFirst + InTwelve(race)];
  }
  std::int32_t& ChaseStake(int step) {
    return (*this)[run_index::kChaseStakeFirst + InTwelve(step)];
  }
  std::int32_t ChaseStake(int step) const {
    return (*this)[run_index::kChaseStakeFirst + InTwelve(step)];
  }

 private:
  // The offset of entry `n` (1-12) of a twelve-entry run of the table.
  static int InTwelve(int n) {
    if (n < 1 || n > 12) throw std::out_of_range("RunTable entry " + std::to_string(n) + " of 12");
    return n - 1;
  }
  static int Checked(int index) {
    if (index < run_index::kFirst || index > run_index::kLast) {
      throw std::out_of_range("RunTable index " + std::to_string(index));
    }
    return index;
  }
  std::array<std::int32_t, run_index::kLast + 1> values_{};
};

}  // namespace velmora::state
