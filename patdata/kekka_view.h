#pragma once
// The result board: the confirmed result of ResultRace, read from PAT's result file,
// shown on the main window's KekkaPanel with its animation, and the answer whether the
// ticket bought for that race is a hit.

#include <cstdint>

#include "patdata/file_day.h"
#include "platform/file_system.h"
#include "state/program_state.h"
#include "ui/form.h"

namespace velmora::patdata {

// KekkaView's answers.
inline constexpr std::int32_t kKekkaNone = 0;  // no result to read yet
inline constexpr std::int32_t kKekkaHit = 1;
inline constexpr std::int32_t kKekkaMiss = 9;

// Reads the result file of ResultRace; 0 when there is none to read (missing, short, or
// not this day's by `day`: written on another day or before the result was ordered; a
// result of last year's meeting of the same number has the same name): the board is
// not touched. Otherwise shows the board from frame 0 (BoardFrame := 0,
// KekkaTimer armed) and judges `ticket` by the money's one rule (state::JudgeOutcome):
// 1 for a hit (ReturnNow := its return, 0 when the return is not known, as for a place
// ticket) or 9 for no hit, with the judgement in `outcome` when given. Without a
// ticket, the one of ChosenHorse, StakeNow and BetKind as they stand is judged. A file
// that exists but cannot be opened, a hit-test number that is no number, and a return
// beyond 32 bits throw std::runtime_error with the reason; the board, BoardFrame and
// ReturnNow are then left as they were.
std::int32_t KekkaView(platform::FileSystem& files, ui::Form& main, state::ProgramState& state,
                       const FileDay& day, const state::MoneyTicket* ticket = nullptr,
                       state::TicketOutcome* outcome = nullptr);

// One frame of the board's animation (the KekkaTimer tick).
void KekkaTimerTimer(ui::Form& main, state::RunTable& run);

// Stops KekkaTimer and hides KekkaPanel.
void KekkaHide(ui::Form& main);

}  // namespace velmora::patdata
