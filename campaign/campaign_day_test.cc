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

// Days the campaign once found breaking an invariant: boxes during a communication
// (14, 64, 67), a vote whose log entry came late or not at all (20, 94, 100), a ticket
// log that stayed short (207), a ticket left unproved while the log stayed short (4235,
// 4348), a sold ticket whose entries came after the fourth vote (3961, 5622).
TEST(CampaignDayTest, DaysThatOnceFailedKeepEveryInvariant) {
  for (const std::uint64_t seed :
       {14u, 20u, 64u, 67u, 94u, 100u, 207u, 3961u, 4235u, 4348u, 5622u}) {
    const DayOutcome day = RunCampaignDay(seed);
    EXPECT_TRUE(day.violations.empty()) << "seed " << seed << ": " << day.violations.front();
  }
}

}  // namespace
}  // namespace velmora::campaign
