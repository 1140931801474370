#pragma once
// The trial's way through PAT's vote window: it finds the controls a ticket is keyed into
// (with VoteKeying, the purchase's own code), keys the ticket and clears the units again.
// It has no way to press "投  票", "通常投票" or a communication's "ＯＫ": nothing keyed
// through it is ever sent, and a trial holds no other way into the vote window.

#include <string>
#include <vector>

#include "sequencer/pat_window.h"
#include "sequencer/vote_window.h"

namespace velmora::sequencer {

// One control looked for and whether it was there.
struct TrialLook {
  std::string what;  // "ThunderRT6ComboBox（枠「場名」の中）"
  bool found = false;
};

class TrialVoteWindow {
 public:
  explicit TrialVoteWindow(PatWindow& pat) : keying_(pat) {}

  // The vote window's controls for a ticket of `bet_type`, with what each is.
  struct Found {
    VoteControls controls;
    bool vote_button = false;  // "投  票" is there for a day's vote (not given out)
    std::vector<TrialLook> looks;
    // Every control a day's purchase needs is there.
    bool Complete() const { return controls.Complete() && vote_button; }
  };
  Found Look(WindowHandle vote_window, state::BetType bet_type);
  // Keys `keys` into complete controls as the purchase keys a ticket, then "Ｃ" clears the
  // units again. The window is left open where it is.
  void KeyAndClear(const VoteControls& controls, const VoteKeys& keys);

 private:
  VoteKeying keying_;
};

}  // namespace velmora::sequencer
