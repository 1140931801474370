#pragma once
// PAT's vote windows as the purchase works them: the vote window "投票" (racecourse and
// race boxes, bet type, horse grid, units keypad, "投  票"), the amount confirmation
// "投票金額確認" and the vote result "投票結果". VoteKeying knows the controls a ticket is
// keyed into and the keys and waits that fill them, and nothing that sends a ticket;
// VoteWindow, the purchase's, adds the presses that send it. The purchase phase keeps the
// decisions.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "sequencer/pat_window.h"
#include "state/ticket.h"

namespace velmora::sequencer {

// Captions in the vote window, matched exactly.
namespace vote_caption {
inline constexpr std::string_view kVoteButton = "投  票";  // two half-width blanks
inline constexpr std::string_view kCourseFrame = "場名";
inline constexpr std::string_view kRaceFrame = "ﾚｰｽ番号";
inline constexpr std::string_view kTypeFrame = "式別";
inline constexpr std::string_view kWin = "単勝";
inline constexpr std::string_view kPlace = "複勝";
inline constexpr std::string_view kHorseFrame = "馬番／枠番";
inline constexpr std::string_view kOrdinary = "通常";
inline constexpr std::string_view kUnitsFrame = "投票枚数";
inline constexpr std::string_view kUnitsClear = "Ｃ";
inline constexpr std::string_view kUnitsOk = "Ｏ Ｋ";  // one half-width blank
inline constexpr std::array<std::string_view, 10> kUnitDigits = {"０", "１", "２", "３", "４",
                                                                 "５", "６", "７", "８", "９"};
}  // namespace vote_caption

// The controls of the vote window; kNoWindow for one that is not there.
struct VoteControls {
  WindowHandle course_box = platform::kNoWindow;   // the combo box of the frame "場名"
  WindowHandle race_box = platform::kNoWindow;     // the combo box of the frame "ﾚｰｽ番号"
  WindowHandle bet_type = platform::kNoWindow;     // "単勝" or "複勝" in the frame "式別"
  WindowHandle ordinary = platform::kNoWindow;     // "通常" in the frame "馬番／枠番"
  WindowHandle grid = platform::kNoWindow;         // the horse grid of that frame
  WindowHandle units_clear = platform::kNoWindow;  // "Ｃ" of the keypad "投票枚数"
  WindowHandle units_ok = platform::kNoWindow;     // "Ｏ Ｋ"
  std::array<WindowHandle, 10> units_digits{};     // "０" .. "９"
  // Every control the keying needs is there.
  bool Complete() const;
};

// What is keyed for one ticket.
struct VoteKeys {
  std::int32_t meeting_slot = 0;     // KaisaiSlot, 0-2
  std::int32_t first_open_race = 0;  // the race box's first entry
  std::int32_t race = 0;
  state::BetType bet_type = state::BetType::kWin;
  std::int32_t horse = 0;  // 1-18
  std::int32_t units = 0;  // 100-yen units, keyed as three digits
};

// The ticket's keys in the vote window. It finds no "投  票" and presses nothing that
// sends a ticket: what is keyed through it alone is never bought.
class VoteKeying {
 public:
  explicit VoteKeying(PatWindow& pat) : pat_(pat) {}

  // The controls of the vote window `window`, the option of `bet_type`.
  VoteControls Controls(WindowHandle window, state::BetType bet_type);
  // Keys the ticket into a complete set of controls: racecourse (four Ups, then one Down
  // per slot), race (eleven Ups, then Downs from the first open race), bet type and
  // "通常" (sent clicks), the grid (posted focus, Up and eight Lefts, then Down for horses
  // 10-18 and Rights to the column, Enter), "Ｃ". Each sent key and posted grid move is
  // followed by 100 ms except the homing keys. `counted` runs between "Ｃ" and the units,
  // where the ladder's stake is taken. Then the units as three digits and "Ｏ Ｋ".
  template <typename Counted>
  void KeyTicket(const VoteControls& controls, const VoteKeys& keys, Counted&& counted) {
    KeyCourseRaceAndHorse(controls, keys);
    counted();
    KeyUnits(controls, keys.units);
  }
  // "Ｃ" of the units keypad: a sent click, then 100 ms.
  void ClearUnits(const VoteControls& controls);
  // Whether the first frame of the vote window holds "投  票", which a day's vote presses.
  // Only looked for: the button is not given out.
  bool HasVoteButton(WindowHandle vote_window);

 private:
  void KeyCourseRaceAndHorse(const VoteControls& controls, const VoteKeys& keys);
  void KeyUnits(const VoteControls& controls, std::int32_t units);

  PatWindow& pat_;
};

// The purchase's vote windows: the ticket keyed (VoteKeying), then sent.
class VoteWindow {
 public:
  explicit VoteWindow(PatWindow& pat) : pat_(pat), keying_(pat) {}

  VoteControls Controls(WindowHandle window, state::BetType bet_type) {
    return keying_.Controls(window, bet_type);
  }
  template <typename Counted>
  void KeyTicket(const VoteControls& controls, const VoteKeys& keys, Counted&& counted) {
    keying_.KeyTicket(controls, keys, std::forward<Counted>(counted));
  }
  // Presses "投  票" of the vote window: posted focus, 100 ms, sent click. False when the
  // window's first frame or the button is not there.
  bool PressVote(WindowHandle vote_window);
  // The amount confirmation `confirm`: "C", the stake in yen as five digits, "円" (each
  // a sent click with 100 ms after it, 500 ms after "円"), then "通常投票": sent focus,
  // 100 ms, a posted Enter with lParam 0. False when "通常投票" is not there.
  bool ReenterAmount(WindowHandle confirm, std::int32_t stake_yen);
  // The vote result `result`: its "閉じる" with a sent focus, 100 ms, a posted click. False
  // when the button is not there.
  bool Close(WindowHandle result);

 private:
  PatWindow& pat_;
  VoteKeying keying_;
};

// `value` as `count` decimal digits, most significant first ("016" for 16, 3).
std::string Digits(std::int32_t value, int count);

}  // namespace velmora::sequencer
