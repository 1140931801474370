#include "patdata/horse_choice.h"

#include <algorithm>

#include "platform/text_codec.h"

namespace velmora::patdata {
namespace {

// The starter count when it can be used: a number of 0-18. Past 18 it would point
// beyond the eighteenth record, so the race is refused instead.
std::optional<std::int32_t> UsableStarters(const RaceCardRecord& card, std::string& reason) {
  const std::optional<std::int32_t> starters = StarterCount(card);
  if (!starters || *starters < 0 || *starters > kHorseRecords) {
    reason = "出走頭数が不正です(" + platform::Cp932ToUtf8(card.starters) + ")";
    return std::nullopt;
  }
  return starters;
}

HorseChoice Refused(std::string reason) { return {0, std::move(reason)}; }

}  // namespace

HorseChoice ChooseDesignated(const RaceCardRecord& card, std::int32_t race_horse) {
  std::string reason;
  if (!UsableStarters(card, reason)) return Refused(std::move(reason));
  if (race_horse > kHorseRecords) {
    return Refused("指定馬番が不正です(" + std::to_string(race_horse) + ")");
  }
  if (race_horse < 1) return {};
  const HorseRecord& horse = card.horses[static_cast<std::size_t>(race_horse - 1)];
  // A record without a horse has a blank status, or none at all when it is zero-filled.
  if (IsOutOfRace(horse) || horse.status == " " || horse.status.empty()) return {};
  return {race_horse, {}};
}

std::vector<std::int32_t> PopularityOrder(const OddsRecord& odds, std::int32_t starters) {
  struct Ranked {
    std::int32_t tenths;
    std::int32_t horse;
  };
  std::vector<Ranked> ranked;
  const std::int32_t last = std::min<std::int32_t>(starters, kOddsEntries);
  for (std::int32_t horse = 1; horse <= last; ++horse) {
    const OddsValue value = ReadOddsText(odds.texts[static_cast<std::size_t>(horse - 1)]);
    if (value.kind == OddsKind::kNumber && value.tenths >= 0 && value.tenths <= 9999) {
      ranked.push_back({value.tenths, horse});
    }
  }
  // Horses go in number order, so a stable sort keeps equal odds in that order.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const Ranked& a, const Ranked& b) { return a.tenths < b.tenths; });
  std::vector<std::int32_t> order;
  for (const Ranked& r : ranked) order.push_back(r.horse);
  return order;
}

HorseChoice ChoosePopular(const RaceCardRecord& card, const OddsInput& odds,
                          std::int32_t popularity_rank, std::int32_t min_odds) {
  if (!odds) return {kChoiceUnreadable, {}};
  if (!odds->record) return {kChoiceUnreadable, std::string(kOddsIncomplete)};
  std::string reason;
  const std::optional<std::int32_t> starters = UsableStarters(card, reason);
  if (!starters) return Refused(std::move(reason));

  // In 64 bits: a hand-edited rank near the 32-bit limit must not overflow.
  const std::int64_t target = std::min<std::int64_t>(std::int64_t{popularity_rank} + 1, *starters);
  const std::vector<std::int32_t> order = PopularityOrder(*odds->record, *starters);
  if (target < 1 || target > static_cast<std::int64_t>(order.size())) return {};

  const std::int32_t horse = order[static_cast<std::size_t>(target - 1)];
  const std::size_t index = static_cast<std::size_t>(horse - 1);
  if (ReadOddsText(odds->record->texts[index]).tenths < min_odds) return {};
  if (IsOutOfRace(card.horses[index])) return {};
  return {horse, {}};
}

HorseChoice ChooseHorse(const RaceCardRecord& card, const OddsInput& odds, const BetRule& rule) {
  if (rule.buy_method == kBuyDesignated) return ChooseDesignated(card, rule.race_horse);
  return ChoosePopular(card, odds, rule.popularity_rank, rule.min_odds);
}

}  // namespace velmora::patdata
