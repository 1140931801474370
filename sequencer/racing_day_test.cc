// The steps of a racing day as the phases declare them, row by row against the step
// table they implement, and what the machine does with each declared way out.
#include "sequencer/racing_day.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/sim/sim_test_support.h"
#include "resources/main_form_design.h"

namespace velmora::sequencer {
namespace {

struct Row {
  std::int32_t step;
  const char* handler;
  std::optional<Exit> on_done;  // none: the handler names the next step itself
  std::vector<Exit> other_exits;
};

// Step, handler, where success leads with its entry ticks, and the other transitions the
// handler makes itself (a step sent back, a second way on).
const Row kStepTable[] = {
    {0, "Mtrix_InputIDPW", Exit{1, 15}, {}},
    // PAT's error box after the log-in sends the run back to type it in again: a way out
    // the step table does not have.
    {1, "Mtrix_Data1Get", std::nullopt, {{2, 15}, {3, 15}, {0, 15}}},
    {2, "Mtrix_Data2Get", Exit{3, 120}, {}},
    {3, "Mtrix_InfoPView", Exit{4, 120}, {{1, 15}}},
    {4, "Mtrix_InfoPWait", Exit{5, 60}, {}},
    {5, "Mtrix_Data3Get", Exit{6, 15}, {}},
    {6, "Mtrix_MainMenu", std::nullopt, {{10, 15}}},
    {10, "Mtrix_PadocGet", std::nullopt, {{11, 15}, {13, 7200}}},
    {11, "Mtrix_PadocDataGet", Exit{12, 240}, {}},
    {12, "Mtrix_PadocDataCheck", Exit{13, 7200}, {{11, 15}}},
    // A ticket sold and not yet judged is judged before any race is looked at: straight
    // to its result's wait, a way the step table does not have.
    {13, "Mtrix_OddsTimeWait", std::nullopt, {{14, 15}, {30, 7200}}},
    {14, "Mtrix_OddsGet", Exit{15, 15}, {}},
    {15, "Mtrix_OddsDataGet", Exit{16, 240}, {}},
    {16, "Mtrix_OddsDataCheck", std::nullopt, {{20, 1800}, {13, 7200}, {15, 15}}},
    // A race whose stake waits for an unknown ticket is passed over.
    {20, "Mtrix_MainMenuTouhyou", std::nullopt, {{21, 15}, {13, 7200}}},
    // A race PAT's race box does not list is passed over (the odds wait, as after a race
    // without purchase): a way out the step table does not have.
    {21, "Mtrix_TouhyouGet", Exit{22, 15}, {{13, 7200}}},
    {22, "Mtrix_TouhyouDataReGet", Exit{23, 15}, {}},
    {23, "Mtrix_TouhyouDataGet", Exit{24, 240}, {}},
    {24, "Mtrix_TouhyouDataCheck", Exit{25, 15}, {{22, 15}}},
    // After a vote left unknown: the odds wait, which reads PAT's log again.
    {25, "Mtrix_TouhyouDataResCheck", Exit{26, 15}, {{13, 7200}}},
    {26, "Mtrix_TouhyouDataResult", Exit{30, 7200}, {{13, 7200}}},
    {30, "Mtrix_KakuteiTimeWait", std::nullopt, {{31, 15}}},
    {31, "Mtrix_KakuteiGet", Exit{32, 15}, {}},
    {32, "Mtrix_KakuteiDataGet", Exit{33, 240}, {}},
    {33, "Mtrix_KakuteiDataCheck", Exit{13, 7200}, {{32, 15}}},
};

class RacingDayTest : public testing::Test {
 public:
  RacingDayTest() : main(resources::MainFormDesign()) { AddRacingDayPhases(sequencer); }

  platform::sim::ScratchWorld w;
  ui::Form main;
  state::ProgramState state;
  Context context{w.world.platform(), main, state, "Velmora"};
  Sequencer sequencer{context};
};

TEST_F(RacingDayTest, EveryStepLeadsWhereTheStepTableSaysWithItsTicks) {
  std::vector<std::int32_t> declared;
  for (const auto& [number, step] : sequencer.steps()) declared.push_back(number);
  std::vector<std::int32_t> expected;
  for (const Row& row : kStepTable) expected.push_back(row.step);
  EXPECT_EQ(declared, expected);

  for (const Row& row : kStepTable) {
    SCOPED_TRACE(row.handler);
    const Step* step = sequencer.FindStep(row.step);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->handler_name, row.handler);
    EXPECT_EQ(step->on_done.has_value(), row.on_done.has_value()) << "who names the next step";
    // What the machine does with each way out, from the step itself.
    if (row.on_done) {
      sequencer.SetStep(row.step, 3);
      sequencer.Decide(StepResult::Done());
      EXPECT_EQ(sequencer.MtrixState(), row.on_done->step);
      EXPECT_EQ(sequencer.MtrixTicks(), row.on_done->ticks);
    }
    std::vector<Exit> exits = step->exits;
    EXPECT_EQ(exits.size(), row.other_exits.size());
    for (const Exit& exit : row.other_exits) {
      sequencer.SetStep(row.step, 3);
      sequencer.Decide(StepResult::GoTo(exit.step));
      EXPECT_EQ(sequencer.MtrixState(), exit.step) << "to " << exit.step;
      EXPECT_EQ(sequencer.MtrixTicks(), exit.ticks) << "to " << exit.step;
    }
  }
  EXPECT_TRUE(w.world.message_boxes().empty());
}

}  // namespace
}  // namespace velmora::sequencer
