#pragma once
// The check before the day ("PAT接続チェック"): everything that can be looked at without
// logging in to PAT, one line per check with what to do. A pure function from the facts
// gathered on the machine to the lines; the subscriber number and the PIN are never shown.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/rehearsal/standin_proof.h"
#include "state/ticket.h"

namespace velmora::app {

struct PreDayFacts {
  bool rehearsal = false;  // this program rehearses: its PAT must be the stand-in
  std::string pat_dir;
  bool pat_dir_exists = false;
  std::string pat_program;  // PatDir\Pat98.Exe
  StandInProof pat_program_is = StandInProof::kMissing;
  bool patwin_exists = false;
  std::optional<std::string> patwin_number;  // read from patwin.def; nullopt: not readable
  std::string subscriber;                    // the setting
  std::string pin;
  std::int32_t buy_method = 1;       // 1 designated, 2 popularity
  std::int32_t popularity_rank = 0;  // list position 0-17 of ranks 1-18
  std::array<std::int32_t, state::kMaxRaces> horses{};
  std::array<std::int32_t, state::kLadderSteps> stakes{};
  std::string clock_text;                // the clock panel's text
  int interval_ms = 500;                 // Mtrix_Timer's, by the control speed
  std::vector<std::string> pat_windows;  // captions of PAT's windows now open
  // A trial of PAT (PAT試走) ended without a difference since PAT's program last changed.
  bool trial_passed = false;
};

enum class CheckMark { kGood, kWarning, kWrong };

struct CheckLine {
  CheckMark mark = CheckMark::kGood;
  std::string text;  // what was found, and what to do about it
};

std::vector<CheckLine> PreDayCheck(const PreDayFacts& facts);

// The lines as the message shows them, each marked ○ (good), △ (take care) or × (mend).
std::string PreDayCheckText(const std::vector<CheckLine>& lines);

}  // namespace velmora::app
