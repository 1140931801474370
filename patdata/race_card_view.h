#pragma once
// The race-card board: race BetRace's card and odds read from PAT's files, shown on the
// main window's SyutubaPanel, and the horse to buy chosen by the registered rule; and
// the post times of the day's races collected from the race cards.

#include <cstdint>
#include <string_view>

#include "patdata/file_day.h"
#include "platform/file_system.h"
#include "state/program_state.h"
#include "ui/form.h"

namespace velmora::patdata {

// Status line texts of the board.
inline constexpr std::string_view kStatusNoData = "未データ";
inline constexpr std::string_view kStatusOddsMissing = "オッズデータ未取得";
inline constexpr std::string_view kStatusOddsRead = "オッズデータ取得完了";

// Reads race BetRace's card and odds from PatDir, shows them on the race-card board and
// returns the horse to buy: 0 none, 99 the race data could not be read (retry), 1-18.
// The purchase mark is hidden first and shown beside the chosen horse only. A missing
// or short race card gives 99 and leaves the board as it was. A BetRace outside 1-12,
// and a race card or registration pointing past the eighteenth horse, give 0 with the
// reason in the status line. Both files are read before the board changes.
// A file that exists but cannot be opened throws std::runtime_error naming the file.
// Only this day's files are read (`odds_day`: today, and when the odds were ordered);
// any other is taken as missing: a race card written on another day, odds written on
// another day or before they were ordered.
// `look`, when given, receives what the day's report says of the race: the rule, the
// horse chosen with its rank and odds, or why none was.
std::int32_t Syutuba(platform::FileSystem& files, ui::Form& main, const state::ProgramState& state,
                     const FileDay& odds_day, state::JournalEntry* look = nullptr);

// The number (0-12) of consecutive races from race 1 whose race cards hold 957 bytes;
// fills state.post_time[1..] for them (a short card gives "0000" and ends the count).
// Entries past the count keep their earlier content.
// A race card not written on `today`'s date is taken as missing (it is downloaded again).
// A file that exists but cannot be opened throws std::runtime_error naming the file.
std::int32_t GetStartTime(platform::FileSystem& files, state::ProgramState& state,
                          const platform::LocalTime& today);

}  // namespace velmora::patdata
