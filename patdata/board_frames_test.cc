#include "patdata/board_frames.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "resources/main_form_controls.h"

namespace velmora::patdata {
namespace {

constexpr HorseStep kEven{-10, 2, -12, 1};
constexpr HorseStep kOdd{-10, 3, -11, 0};

std::vector<LabelChange> Placings(bool visible) {
  std::vector<LabelChange> changes;
  for (std::string_view placing : controls::kLabelChaku) changes.push_back({placing, visible});
  return changes;
}
std::vector<LabelChange> Then(std::vector<LabelChange> changes, std::string_view control) {
  changes.push_back({control, true});
  return changes;
}
std::vector<LabelChange> Show(std::string_view control) { return {{control, true}}; }

TEST(BoardFramesTest, EachFrameOfTheAnimation) {
  const struct {
    std::int32_t t;
    bool placings_shown;
    BoardFrameActions expected;
  } frames[] = {
      {0, false, {false, kEven, Show(controls::kLabelChaku[0]), false}},
      {1, true, {false, kOdd, {}, false}},
      {2, true, {false, kEven, Show(controls::kLabelChaku[1]), false}},
      {4, true, {false, kEven, Show(controls::kLabelChaku[2]), false}},
      {6, true, {false, kEven, Show(controls::kLabelChaku[3]), false}},
      {8, true, {false, kEven, Show(controls::kLabelChaku[4]), false}},
      {7, true, {false, kOdd, {}, false}},  // a multiple of 7 before 10: no blink
      {10, true, {false, kEven, Show(controls::kLabelRaceTime), false}},
      {13, true, {false, kOdd, Show(controls::kLabelChakusa[0]), false}},
      // The placings hide and a margin appears in the same frame.
      {14, true, {false, kEven, Then(Placings(false), controls::kLabelChakusa[1]), false}},
      {14, false, {false, kEven, Then(Placings(true), controls::kLabelChakusa[1]), false}},
      {15, false, {false, kOdd, Show(controls::kLabelChakusa[2]), false}},
      {16, false, {false, kEven, Show(controls::kLabelChakusa[3]), false}},
      {17, false, {false, kOdd, {}, false}},
      {21, false, {false, kOdd, Placings(true), false}},
      {28, true, {false, kEven, Placings(false), false}},
      {35, false, {false, kOdd, Placings(true), false}},
      {41, true, {false, kOdd, {}, false}},
      {42, true, {false, kEven, Placings(false), false}},  // the horses' last step
      {43, false, {false, std::nullopt, {}, false}},
      {49, false, {false, std::nullopt, Placings(true), false}},
      {56, true, {false, std::nullopt, Placings(false), false}},
      {59, false, {false, std::nullopt, {}, false}},
      {60,
       false,
       {false, std::nullopt,
        Then(Then(Placings(true), controls::kLabelKakutei), controls::kLabelLanp), true}},
      {61, true, {false, std::nullopt, {}, false}},
      {63, true, {false, std::nullopt, {}, false}},  // a multiple of 7 after the settling
      {599, true, {false, std::nullopt, {}, false}},
      {600, true, {true, std::nullopt, {}, false}},
      {601, true, {true, std::nullopt, {}, false}},
  };
  for (const auto& frame : frames) {
    SCOPED_TRACE(testing::Message() << "t = " << frame.t << " shown " << frame.placings_shown);
    const BoardFrameActions actions = BoardFrameActionsAt(frame.t, frame.placings_shown);
    EXPECT_EQ(actions.close, frame.expected.close);
    EXPECT_EQ(actions.horses, frame.expected.horses);
    EXPECT_EQ(actions.labels, frame.expected.labels);
    EXPECT_EQ(actions.write_kakutei, frame.expected.write_kakutei);
  }
}

TEST(BoardFramesTest, TheHorsesCoverTheirDistanceAndThePlacingsBlinkInTurn) {
  // The whole animation with only the placings' visibility carried from frame to frame.
  int uma1 = 0, uma2 = 0;
  bool shown = false;
  std::vector<std::int32_t> hidden_at, shown_at;
  for (std::int32_t t = 0; t < kCloseFrame; t = NextBoardFrame(t)) {
    const BoardFrameActions actions = BoardFrameActionsAt(t, shown);
    if (actions.horses) {
      uma1 += actions.horses->uma1_dx;
      uma2 += actions.horses->uma2_dx;
    }
    for (const LabelChange& change : actions.labels) {
      if (change.control != controls::kLabelChaku[0] || change.visible == shown) continue;
      shown = change.visible;
      (shown ? shown_at : hidden_at).push_back(t);
    }
  }
  EXPECT_EQ(uma1, -430);
  EXPECT_EQ(uma2, -495);
  EXPECT_EQ(hidden_at, (std::vector<std::int32_t>{14, 28, 42, 56}));
  EXPECT_EQ(shown_at, (std::vector<std::int32_t>{0, 21, 35, 49, 60}));
}

TEST(BoardFramesTest, TheFrameCountGoesOnPastTheCloseWithoutOverflowing) {
  EXPECT_EQ(NextBoardFrame(0), 1);
  EXPECT_EQ(NextBoardFrame(600), 601);
  const std::int32_t last = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(NextBoardFrame(last), last);
}

}  // namespace
}  // namespace velmora::patdata
