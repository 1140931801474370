// Which ticks of the main window's timers the simulated machine may pass over: the step
// machine's only while the run waits for the clock (the morning gate, the odds and the
// result waits), never the tick that times a step out, never after a stop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "harness/program_on_sim_test_support.h"
#include "platform/text_codec.h"

namespace velmora::app {
namespace {

std::string Day() {
  std::ifstream file(std::filesystem::path(VELMORA_SCENARIO_DIR) / "full-day.scn");
  return std::string(std::istreambuf_iterator<char>(file), {});
}

class MainFormQuietTicksTest : public testing_support::ProgramOnSim {
 public:
  std::int64_t MtrixQuietMs() { return form().GetTimer("Mtrix_Timer").quiet_for_ms(); }
};

TEST_F(MainFormQuietTicksTest, OnlyAWaitForTheClockIsQuietAndNeverPastItsTimeOut) {
  Install(
      Day(),
      std::string(testing_support::kPatSettings) + platform::Utf8ToCp932("[買い方]\r\n方法=1\r\n"),
      platform::LocalTime{2026, 3, 1, 9, 30, 0, 0});
  // No run: nothing to wait for.
  EXPECT_EQ(sequencer().WaitingForClock(), std::nullopt);
  form().Click("AutoBut");
  world().RunFor(20'500);

  // The morning gate does not count its ticks down: any number may pass, until 9:31.
  std::optional<sequencer::Sequencer::ClockWait> wait = sequencer().WaitingForClock();
  ASSERT_TRUE(wait);
  EXPECT_EQ(wait->minute, (sequencer::HourMinute{9, 30}));
  EXPECT_EQ(wait->passable_ticks, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(MtrixQuietMs(), 39'500);
  const std::int32_t ticks = sequencer().MtrixTicks();
  sequencer().PassClockWaitTicks(1000);
  EXPECT_EQ(sequencer().MtrixTicks(), ticks);
  EXPECT_THROW(sequencer().PassClockWaitTicks(-1), std::logic_error);

  // The odds wait counts down: the tick that would reach 0 (the time-out) always runs.
  ASSERT_TRUE(RunUntil(
      [&] {
        return sequencer().MtrixState() == 13 && sequencer().WaitingForClock().has_value() &&
               MtrixQuietMs() > 0;
      },
      3'600'000));
  wait = sequencer().WaitingForClock();
  EXPECT_EQ(wait->passable_ticks, sequencer().MtrixTicks() - 1);
  EXPECT_LE(MtrixQuietMs(), 60'000);
  sequencer().PassClockWaitTicks(wait->passable_ticks);
  EXPECT_EQ(sequencer().MtrixTicks(), 1);
  EXPECT_EQ(MtrixQuietMs(), 0);
  EXPECT_THROW(sequencer().PassClockWaitTicks(1), std::logic_error);

  // A stop ends the wait.
  form().Click("AutoBut");
  EXPECT_EQ(sequencer().WaitingForClock(), std::nullopt);
  EXPECT_EQ(MtrixQuietMs(), 0);
}

}  // namespace
}  // namespace velmora::app
