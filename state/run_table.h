#pragma once
// The table of 32-bit integers shared by all phases: bet settings (18-46) and the
// running values of a racing day. Indices 13-51, as the phases know them.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "state/ticket.h"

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
// 47 is ChaseStep: reached only as the ladder's step (RunTable::ChaseStep).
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

  // RaceHorse[race] (race 1-kMaxRaces) and ChaseStake[step] (step 1-kLadderSteps);
  // anything else is a programming error (std::out_of_range), never a neighbouring entry.
  std::int32_t& RaceHorse(int race) {
    return (*this)[run_index::kRaceHorseFirst + Offset(race, kMaxRaces)];
  }
  std::int32_t RaceHorse(int race) const {
    return (*this)[run_index::kRaceHorseFirst + Offset(race, kMaxRaces)];
  }
  std::int32_t& ChaseStake(int step) {
    return (*this)[run_index::kChaseStakeFirst + Offset(step, kLadderSteps)];
  }
  std::int32_t ChaseStake(int step) const {
    return (*this)[run_index::kChaseStakeFirst + Offset(step, kLadderSteps)];
  }
  std::int32_t ChaseStake(LadderStep step) const { return ChaseStake(step.number()); }

  // The chase ladder's step. The table keeps it as ChaseStep always was, 0-based, and
  // only these two reach it.
  LadderStep ChaseStep() const { return LadderStep(values_.at(kChaseStepIndex) + 1); }
  void SetChaseStep(LadderStep step) { values_.at(kChaseStepIndex) = step.number() - 1; }

 private:
  static constexpr int kChaseStepIndex = 47;
  // The offset of entry `n` (1-`count`) of a run of the table.
  static int Offset(int n, int count) {
    if (n < 1 || n > count) {
      throw std::out_of_range("RunTable entry " + std::to_string(n) + " of " +
                              std::to_string(count));
    }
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
