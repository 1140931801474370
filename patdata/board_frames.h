#pragma once
// The result board's animation as data: what each tick of KekkaTimer does at frame t
// (t = 0 on the first tick after the board was shown). Deciding is kept apart from the
// form, so that the whole sequence can be checked frame by frame.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora::patdata {

inline constexpr std::int32_t kLastRunningFrame = 42;  // the horses run in frames 0-42
inline constexpr std::int32_t kSettleFrame = 60;       // "確定", the lamp and the placings
inline constexpr std::int32_t kCloseFrame = 600;       // the board closes itself (60 s)
inline constexpr std::string_view kKakuteiCaption = "確定";

// One step of the two running horses: moves to the left and their gallop pictures
// (indices into ui::pictures::kHorseFrames).
struct HorseStep {
  int uma1_dx = 0;
  int uma1_picture = 0;
  int uma2_dx = 0;
  int uma2_picture = 0;
  friend bool operator==(const HorseStep&, const HorseStep&) = default;
};

// A label of the board shown or hidden.
struct LabelChange {
  std::string_view control;
  bool visible = false;
  friend bool operator==(const LabelChange&, const LabelChange&) = default;
};

struct BoardFrameActions {
  bool close = false;               // stop KekkaTimer and hide the board; nothing else
  std::optional<HorseStep> horses;  // frames 0-42
  std::vector<LabelChange> labels;  // applied in order
  bool write_kakutei = false;       // LabelKakutei := "確定" (before its change in `labels`)
  friend bool operator==(const BoardFrameActions&, const BoardFrameActions&) = default;
};

// The actions of frame `t`; `placings_shown` is whether LabelChaku1 is visible, which
// decides each blink of the placings.
BoardFrameActions BoardFrameActionsAt(std::int32_t t, bool placings_shown);

// The frame after `t` (BoardFrame := t + 1, also after the close).
std::int32_t NextBoardFrame(std::int32_t t);

}  // namespace velmora::patdata
