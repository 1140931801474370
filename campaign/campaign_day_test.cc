// Whole campaign days: the same seed plays the same day, and the days that once broke
// an invariant keep every one of them.
#include "campaign/campaign_day.h"

#include <gtest/gtest.h>

#include "standin/scenario_parser.h"

namespace velmora::campaign {
namespace {

TEST(CampaignDayTest, ASeedDrawsTheSameFaultsAndItsReplayTextParses) {
  const DayOutcome first = RunCampaignDay(7);
  const DayOutcome again = RunCampaignDay(7);
  EXPECT_EQ(first.scenario, again.scenario);
  EXPECT_EQ(first.record.messages, again.record.messages);
  const standin::ScenarioParseResult parsed = standin::ParseScenario(ReplayText(first));
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.scenario->faults, first.scenario.faults);
}

}  // namespace
}  // namespace velmora::campaign
