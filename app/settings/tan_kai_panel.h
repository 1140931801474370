#pragma once
// The bet registration panel's rules: the checks of its entries, and the positions of
// its lists for the values in RunTable (and back).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/ticket.h"
#include "ui/form.h"

namespace velmora::app {

// Shown when a stake is not whole hundreds of yen written in digits.
inline constexpr std::string_view kStakeWrongMessage =
    "入力掛け金額データが間違っています。(下２桁分は00を入力してください。)";
// Shown when a race's horse is neither "なし" nor a number 1-18.
inline constexpr std::string_view kHorseWrongMessage =
    "入力掛け金額データが間違っています。(1～18番までの数字を入力してください。)";
// Shown when a stake is more than PAT's three-digit count of 100-yen units can key.
inline const std::string kStakeTooLargeMessage =
    "入力掛け金額データが大きすぎます。(購入口数は3桁までのため、" +
    state::YenText(state::kLargestStake) + "以下を入力してください。)";

// The stake check: true when `text` is wrong as a stake, i.e. shorter than three
// characters, not all digits 0-9, or not ending in "00". Leading zeros are right (a
// stake of 0 is written 000); there is no upper limit here.
bool CheckNumEditZero(std::string_view text);

// The stake in yen of a text that passed the stake check, when the purchase can key it
// (at most state::kLargestStake); nullopt for a larger one, however many digits it has.
std::optional<std::int32_t> StakeForKeypads(std::string_view text);

// The horse check: true when `text` is wrong as a race's horse: empty, or neither "なし"
// nor a number 1-18 in digits 0-9.
bool CheckNumEditData(std::string_view text);

// RaceHorse of a list text that passed the horse check: 0 for "なし", else the number.
std::int32_t HorseFromListText(std::string_view text);

// The text a list shows: its selected item, empty when nothing is selected.
std::string ListText(const ui::Control& list);

// List positions for the values in force, -1 for no selection:
// a race's horse list ("なし", "1" … "18"): the horse 0-18 itself;
int HorseListIndex(std::int32_t race_horse);
// the popularity list ("1" … "18"): the rank 0-17 itself;
int RankListIndex(std::int32_t popularity_rank);
// the minimum-odds list: the position whose odds are `min_odds`, else that of "1.5";
int MinOddsListIndex(std::int32_t min_odds);
// the odds lead list ("3" … "9"): the minutes less 3.
int LeadMinutesListIndex(std::int32_t minutes);

// The twelve horse lists are enabled only under the designated chase, the popularity
// list only under the popularity chase; the rest of the panel always is.
void ApplyBuyMethodEnabling(ui::Form& main);

}  // namespace velmora::app
