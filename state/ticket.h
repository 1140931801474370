#pragma once
// A ticket as the whole program knows it, stated once: the races of a meeting, the bet
// types (by PAT's codes), the chase ladder's step (counted from 1), the stake rule, and a
// ticket and an amount in words. The vote window, PAT's file readers, the money, the
// report, the notifications, the stand-in and the campaign all take them from here.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace velmora::state {

// The races of a meeting, numbered 1 to kMaxRaces.
inline constexpr std::int32_t kMaxRaces = 12;
// The steps of the chase ladder, ChaseStake[1..kLadderSteps].
inline constexpr std::int32_t kLadderSteps = 12;

// --- bet types

// The kinds of ticket, by the codes PAT's ticket files and the settings ("購入勝式") use.
// The program buys win and place tickets; the others are read from PAT's files (a ticket
// the user bought by hand) and shown as they are.
enum class BetType : std::int32_t {
  kWin = 1,
  kPlace = 2,
  kBracketQuinella = 3,
  kQuinella = 4,
  kWide = 5,
};

// PAT's code of `type`, and the type of a code (nullopt: a code PAT has no type for).
std::int32_t CodeOf(BetType type);
std::optional<BetType> BetTypeOfCode(std::int32_t code);
// The bet settings' BetKind: 1 buys win tickets, any other value place tickets.
BetType BetTypeOfSetting(std::int32_t bet_kind);

// "単勝", "複勝", "枠番連勝", ...: the type in the program's words.
std::string_view BetTypeWords(BetType type);
// "単勝式", "複勝式", "枠番連勝", ...: the type as the ticket panel shows it.
std::string_view BetTypeFace(BetType type);
// "win", "place", ...: the type in the notifications' and the tools' plain words.
std::string_view BetTypeName(BetType type);
// The ticket names two numbers (bracket quinella, quinella, wide), not one horse.
bool IsPairBet(BetType type);
// PAT's result file holds this type's payout (the win payout only): its return is known.
bool PayoutInResultFile(BetType type);

// --- the chase ladder

// A step of the chase ladder, counted from 1 (the first stake) as the user, the report
// and the notifications count it. RunTable stores it 0-based as ChaseStep; nothing else
// does. A step outside 1..kLadderSteps may be held (a table set wrong), never staked.
class LadderStep {
 public:
  constexpr LadderStep() = default;
  constexpr explicit LadderStep(std::int32_t number) : number_(number) {}
  static constexpr LadderStep First() { return LadderStep(1); }

  constexpr std::int32_t number() const { return number_; }
  constexpr bool InLadder() const { return number_ >= 1 && number_ <= kLadderSteps; }
  constexpr bool IsLast() const { return number_ == kLadderSteps; }
  // The step after a miss (past the last there is none: the ladder starts again).
  constexpr LadderStep Up() const { return LadderStep(number_ + 1); }

  friend constexpr bool operator==(LadderStep, LadderStep) = default;
  friend constexpr auto operator<=>(LadderStep, LadderStep) = default;
  friend std::ostream& operator<<(std::ostream& out, LadderStep step) {
    return out << "step " << step.number_;
  }

 private:
  std::int32_t number_ = 1;
};

// --- the stake rule

// PAT sells whole 100-yen units; the vote window keys three digits of them.
inline constexpr std::int32_t kStakeUnitYen = 100;
inline constexpr std::int32_t kLargestStake = 999 * kStakeUnitYen;
// The stake rule: 100 to 99,900 yen in whole 100s. Its one message is the stop
// StopId::kStakeRefused.
bool StakeKeyable(std::int32_t yen);

// --- in words

// An amount of yen: "1600円".
std::string YenText(std::int64_t yen);
// A ticket: "9R 単勝 3番 200円"; without its stake (a result): "9R 単勝 3番".
std::string TicketWords(std::int32_t race, BetType type, std::int32_t horse,
                        std::int32_t stake_yen);
std::string TicketWords(std::int32_t race, BetType type, std::int32_t horse);

}  // namespace velmora::state
