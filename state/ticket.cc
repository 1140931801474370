#include "state/ticket.h"

namespace velmora::state {
namespace {

struct BetTypeEntry {
  BetType type;
  std::string_view words;
  std::string_view face;
  std::string_view name;
  bool pair;
  bool payout_in_result;
};

// One row per bet type.
constexpr BetTypeEntry kBetTypes[] = {
    {BetType::kWin, "単勝", "単勝式", "win", false, true},
    {BetType::kPlace, "複勝", "複勝式", "place", false, false},
    {BetType::kBracketQuinella, "枠番連勝", "枠番連勝", "bracket quinella", true, false},
    {BetType::kQuinella, "馬番連勝", "馬番連勝", "quinella", true, false},
    {BetType::kWide, "ワイド", "ワイド", "wide", true, false},
};

const BetTypeEntry& EntryOf(BetType type) {
  for (const BetTypeEntry& entry : kBetTypes) {
    if (entry.type == type) return entry;
  }
  return kBetTypes[0];  // every enumerator has its row
}

}  // namespace

std::int32_t CodeOf(BetType type) { return static_cast<std::int32_t>(type); }

std::optional<BetType> BetTypeOfCode(std::int32_t code) {
  for (const BetTypeEntry& entry : kBetTypes) {
    if (CodeOf(entry.type) == code) return entry.type;
  }
  return std::nullopt;
}

BetType BetTypeOfSetting(std::int32_t bet_kind) {
  return bet_kind == CodeOf(BetType::kWin) ? BetType::kWin : BetType::kPlace;
}

std::string_view BetTypeWords(BetType type) { return EntryOf(type).words; }
std::string_view BetTypeFace(BetType type) { return EntryOf(type).face; }
std::string_view BetTypeName(BetType type) { return EntryOf(type).name; }
bool IsPairBet(BetType type) { return EntryOf(type).pair; }
bool PayoutInResultFile(BetType type) { return EntryOf(type).payout_in_result; }

bool StakeKeyable(std::int32_t yen) {
  return yen >= kStakeUnitYen && yen <= kLargestStake && yen % kStakeUnitYen == 0;
}

std::string YenText(std::int64_t yen) { return std::to_string(yen) + "円"; }

std::string TicketWords(std::int32_t race, BetType type, std::int32_t horse) {
  return std::to_string(race) + "R " + std::string(BetTypeWords(type)) + " " +
         std::to_string(horse) + "番";
}

std::string TicketWords(std::int32_t race, BetType type, std::int32_t horse,
                        std::int32_t stake_yen) {
  return TicketWords(race, type, horse) + " " + YenText(stake_yen);
}

}  // namespace velmora::state
