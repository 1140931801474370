#pragma once
// PAT's vote windows as the purchase works them: the vote window "投票" (racecourse and
// race boxes, bet type, horse grid, units keypad, "投  票"), the amount confirmation
// "投票金額確認" and the vote result "投票結果". This class knows their controls and the
// keys and waits that work them; the purchase phase keeps the decisions.

#include <array>
#include <cstdint>

#include "sequencer/pat_window.h"
#include "state/ticket.h"

namespace velmora::sequencer {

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

class VoteWindow {
 public:
  explicit VoteWindow(PatWindow& pat) : pat_(pat) {}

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
  void KeyCourseRaceAndHorse(const VoteControls& controls, const VoteKeys& keys);
  void KeyUnits(const VoteControls& controls, std::int32_t units);

  PatWindow& pat_;
};

// `value` as `count` decimal digits, most significant first ("016" for 16, 3).
std::string Digits(std::int32_t value, int count);

}  // namespace velmora::sequencer
