#include "patdata/board_frames.h"

#include <limits>

#include "resources/main_form_controls.h"

namespace velmora::patdata {
namespace {

// The gallop: even frames draw pictures 2 and 1, odd frames 3 and 0. The second horse
// gains a pixel and a half a frame, so that it draws away from the first.
constexpr HorseStep kEvenStep{-10, 2, -12, 1};
constexpr HorseStep kOddStep{-10, 3, -11, 0};

// The placings blink at every seventh frame once the reveal has begun.
constexpr std::int32_t kBlinkFrom = 10;
constexpr std::int32_t kBlinkPeriod = 7;

// The staggered reveal: one part of the result per frame.
struct Reveal {
  std::int32_t frame;
  std::string_view control;
};
constexpr Reveal kReveals[] = {
    {0, controls::kLabelChaku[0]},    {2, controls::kLabelChaku[1]},
    {4, controls::kLabelChaku[2]},    {6, controls::kLabelChaku[3]},
    {8, controls::kLabelChaku[4]},    {10, controls::kLabelRaceTime},
    {13, controls::kLabelChakusa[0]}, {14, controls::kLabelChakusa[1]},
    {15, controls::kLabelChakusa[2]}, {16, controls::kLabelChakusa[3]},
};

void SetPlacings(std::vector<LabelChange>& labels, bool visible) {
  for (std::string_view placing : controls::kLabelChaku) labels.push_back({placing, visible});
}

}  // namespace

BoardFrameActions BoardFrameActionsAt(std::int32_t t, bool placings_shown) {
  BoardFrameActions actions;
  if (t >= kCloseFrame) {
    actions.close = true;
    return actions;
  }
  if (t <= kLastRunningFrame) actions.horses = t % 2 == 0 ? kEvenStep : kOddStep;
  if (t < kSettleFrame) {
    if (t >= kBlinkFrom && t % kBlinkPeriod == 0) SetPlacings(actions.labels, !placings_shown);
    for (const Reveal& reveal : kReveals) {
      if (reveal.frame == t) actions.labels.push_back({reveal.control, true});
    }
  }
  if (t == kSettleFrame) {
    SetPlacings(actions.labels, true);
    actions.write_kakutei = true;
    actions.labels.push_back({controls::kLabelKakutei, true});
    actions.labels.push_back({controls::kLabelLanp, true});
  }
  return actions;
}

std::int32_t NextBoardFrame(std::int32_t t) {
  // Saturates: no number of ticks can overflow the counter.
  return t < std::numeric_limits<std::int32_t>::max() ? t + 1 : t;
}

}  // namespace velmora::patdata
