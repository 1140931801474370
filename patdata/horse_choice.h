#pragma once
// Which horse of a race to buy: the horse registered for the race (designated rule) or
// the horse at the registered popularity rank whose odds reach the minimum (popularity
// rule). Pure functions of the race card, the odds and the bet settings.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "patdata/odds_file.h"
#include "patdata/race_card_file.h"

namespace velmora::patdata {

// BuyMethod value of the designated rule; any other value means the popularity rule.
inline constexpr std::int32_t kBuyDesignated = 1;
// The horse value meaning "the race data could not be read: ask again".
inline constexpr std::int32_t kChoiceUnreadable = 99;

// Status line text when the odds file is shorter than its block under the popularity rule.
inline constexpr std::string_view kOddsIncomplete = "オッズデータ不完全";

struct HorseChoice {
  std::int32_t horse = 0;  // 0: none; 99: unreadable, ask again; 1-18: the horse to buy
  std::string reason;      // why the race was passed over or asked again; empty otherwise
};

struct BetRule {
  std::int32_t buy_method = 0;       // BuyMethod
  std::int32_t race_horse = 0;       // RaceHorse of the race at hand
  std::int32_t popularity_rank = 0;  // PopularityRank: list position 0-17 of ranks 1-18
  std::int32_t min_odds = 0;         // MinOdds, tenths; 0 accepts any odds
};

// Odds as far as the odds file gave them: nullopt when the file was missing.
using OddsInput = std::optional<OddsRead>;

// The horse registered for the race, when its record holds a horse that is not out of
// the race. The odds play no part. A starter count or a registered horse past the
// eighteenth record refuses the race with a reason.
HorseChoice ChooseDesignated(const RaceCardRecord& card, std::int32_t race_horse);

// The horse at rank PopularityRank + 1 (at most the number of starters) by ascending
// odds, equal odds in horse-number order, when its odds reach MinOdds and it is not
// out of the race; no other horse is tried. Horses without numeric odds take no rank.
// A missing odds file gives 99; so does a short one, with kOddsIncomplete: its missing
// records have no content to rank. A starter count that is no number or is past 18
// refuses the race with a reason.
HorseChoice ChoosePopular(const RaceCardRecord& card, const OddsInput& odds,
                          std::int32_t popularity_rank, std::int32_t min_odds);

// The rule of rule.buy_method applied to the race.
HorseChoice ChooseHorse(const RaceCardRecord& card, const OddsInput& odds, const BetRule& rule);

// Horses 1..starters that take a rank, in rank order (rank 1 first).
std::vector<std::int32_t> PopularityOrder(const OddsRecord& odds, std::int32_t starters);

}  // namespace velmora::patdata
