// Whole campaign days: the same seed plays the same day, the harder draws reach every
// behaviour and every fault kind, a fault aimed at a step acts in that step, and the days
// that once broke an invariant keep every one of them.
#include "campaign/campaign_day.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "campaign/regression_days.h"
#include "standin/scenario_parser.h"

namespace velmora::campaign {
namespace {

TEST(CampaignDayTest, ASeedDrawsTheSameDayAndItsReplayTextParses) {
  const DayOutcome first = RunCampaignDay(7);
  const DayOutcome again = RunCampaignDay(7);
  EXPECT_EQ(first.scenario, again.scenario);
  EXPECT_EQ(first.record.messages, again.record.messages);
  EXPECT_EQ(first.violations, again.violations);
  const standin::ScenarioParseResult parsed = standin::ParseScenario(ReplayText(first));
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.scenario->faults, first.scenario.faults);
  EXPECT_EQ(parsed.scenario->behaviour, first.scenario.behaviour);
  EXPECT_EQ(parsed.scenario->ticket_log_at_start, first.scenario.ticket_log_at_start);
}

TEST(CampaignDayTest, APlainDayKeepsTheFaultsItsSeedAlwaysDrew) {
  for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
    const DayOutcome plain = RunCampaignDay(seed, {.harder = false});
    const DrawnFaults drawn = DrawFaults(seed, plain.scenario);
    EXPECT_EQ(plain.scenario.faults, drawn.pat) << seed;
    EXPECT_EQ(plain.scenario.behaviour, standin::Behaviour{});
    EXPECT_FALSE(plain.scenario.ticket_log_at_start);
  }
}

// Over a few hundred seeds every behaviour, every log at the start and every desktop fault
// kind is drawn, and step-triggered faults reach every step of the purchase and the result.
TEST(CampaignDayTest, TheHarderDrawsReachEveryBehaviourAndEveryStep) {
  standin::Scenario day;
  day.meetings.resize(1);
  day.meetings[0].races.resize(1);
  day.meetings[0].races[0].post_time = {false, 15 * 3600};
  std::set<std::string> seen;
  std::set<int> steps;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    const HarderDraw draw = DrawHarder(seed, day);
    if (draw.behaviour.vote_form_kept) seen.insert("vote-form=kept");
    if (draw.behaviour.log_wrap_restart) seen.insert("log-wrap=restart");
    if (draw.behaviour.grease) seen.insert("grease=on");
    if (draw.ticket_log_at_start) seen.insert("log " + std::to_string(*draw.ticket_log_at_start));
    if (draw.behaviour.ticket_names_cyclic) seen.insert("ticket-names=cyclic");
    if (draw.stale_files) seen.insert("stale-files");
    if (draw.resume) seen.insert("resume");
    if (draw.invest_limit_yen > 0) seen.insert("investment limit");
    if (draw.loss_limit_yen > 0) seen.insert("loss limit");
    for (const standin::Fault& fault : draw.faults.pat) {
      if (fault.kind == standin::FaultKind::kMissingFile &&
          fault.file == standin::PatFileKind::kTicketLog) {
        EXPECT_GE(fault.delay_ms, kLateLogMinMs);
        EXPECT_LE(fault.delay_ms, kLateLogMaxMs);
      }
      seen.insert(FaultLabel(fault));
    }
    for (const DesktopFault& fault : draw.faults.desktop) {
      seen.insert(std::string(DesktopFaultName(fault)) +
                  (fault.after_refusal ? "@vote-again" : ""));
      if (fault.step > 0) steps.insert(fault.step);
    }
  }
  for (const char* wanted : {"vote-form=kept",
                             "log-wrap=restart",
                             "grease=on",
                             "log 0",
                             "log 98",
                             "log 99",
                             "missing-file:ticket-log:late",
                             "hand-ticket",
                             "reject-ticket",
                             "stop",
                             "clock-forward",
                             "clock-back",
                             "pat-closed",
                             "program-restart",
                             "ticket-names=cyclic",
                             "stale-files",
                             "resume",
                             "investment limit",
                             "loss limit",
                             "hand-ticket:refused",
                             "login-refused:account",
                             "login-refused:other",
                             "unknown-box:vote",
                             "missing-file:ticket:late",
                             "log-late@vote-again"}) {
    EXPECT_TRUE(seen.contains(wanted)) << wanted;
  }
  EXPECT_EQ(steps,
            std::set<int>(std::begin(kPurchaseAndResultSteps), std::end(kPurchaseAndResultSteps)));
}

// A fault aimed at a step acts while the run is in it, the third time the day enters it.
TEST(CampaignDayTest, AFaultAimedAtAStepActsInThatStep) {
  for (const SweepCase& sweep : SweepCases()) {
    if (sweep.pat != SweepPat::kPolite || sweep.fault.step != 24) continue;
    SCOPED_TRACE(SweepCaseText(sweep));
    const DayOutcome day = RunSweepDay(sweep);
    ASSERT_EQ(day.record.desktop_faults.size(), 1u);
    EXPECT_EQ(day.record.desktop_faults[0].acted, 1);
    EXPECT_TRUE(day.record.ended_in_bound);
    switch (sweep.fault.kind) {
      case DesktopFaultKind::kStopDuringWait: {
        ASSERT_FALSE(day.record.run_ends.empty());
        EXPECT_TRUE(day.record.run_ends[0].by_user);
        EXPECT_EQ(day.record.run_ends[0].step, 24);
        break;
      }
      case DesktopFaultKind::kProgramRestart: {
        // A second program, whose first ticket stakes the ladder's first step again.
        ASSERT_EQ(day.record.lives.size(), 2u);
        EXPECT_TRUE(day.record.lives[0].closed);
        ASSERT_FALSE(day.record.run_ends.empty());
        EXPECT_TRUE(day.record.run_ends[0].program_closed);
        EXPECT_EQ(day.record.run_ends[0].step, 24);
        const auto second = std::find_if(day.record.keyed.begin(), day.record.keyed.end(),
                                         [](const KeyedTicket& t) { return t.life == 1; });
        ASSERT_NE(second, day.record.keyed.end());
        EXPECT_EQ(second->stake_yen, day.record.ladder_yen[0]);
        break;
      }
      case DesktopFaultKind::kPatCloses:
        ASSERT_FALSE(day.record.run_ends.empty());
        EXPECT_EQ(day.record.run_ends[0].step, 24);
        EXPECT_FALSE(day.record.run_ends[0].pat_running);
        break;
      default:
        break;
    }
  }
}

// Days the campaign once found breaking an invariant, and those that alone show a guard of
// the program at work.
TEST(CampaignDayTest, RegressionDaysKeepEveryInvariant) {
  for (const RegressionDay& regression : kRegressionDays) {
    const DayOutcome day = RunCampaignDay(regression.seed, {.harder = regression.harder});
    EXPECT_TRUE(day.violations.empty())
        << "seed " << regression.seed << " (" << regression.why << "): " << day.violations.front();
  }
}

}  // namespace
}  // namespace velmora::campaign
