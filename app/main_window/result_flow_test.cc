// Whole racing days as the program runs them against the PAT stand-in on the simulated
// machine: purchases, results, the chase ladder and the day's end, checked against the
// stand-in's ledger and the day's results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "harness/program_on_sim_test_support.h"
#include "platform/text_codec.h"
#include "sequencer/result_phase.h"
#include "standin/ledger.h"
#include "standin/race_day.h"
#include "standin/scenario_generator.h"
#include "standin/scenario_writer.h"

namespace velmora::app {
namespace {

namespace run_index = state::run_index;

constexpr std::int64_t kDayBound = 14LL * 60 * 60 * 1000;

// 阪神 from 10:05, thirty minutes apart, races 1-5 written out with horse 3 in each:
// it finishes second, third, fourth, then wins race 4 (paying 450 per 100 yen) and
// loses race 5.
std::string LadderDay() {
  std::string day = R"(
date 2026-03-01
account subscriber=12345678 pin=8147 balance=100000
timing communication=3s window=300ms
meeting 阪神 kai=2 nichi=6
  fill races=12 seed=11 first-post=10:05 every=30m
)";
  const char* const orders[5] = {"1,3,2,4,5", "2,1,3,4,5", "1,2,4,3,5", "3,1,2,4,5", "5,3,1,2,4"};
  for (int race = 1; race <= 5; ++race) {
    const int minutes = 10 * 60 + 5 + 30 * (race - 1);
    char post[8];
    std::snprintf(post, sizeof post, "%d:%02d", minutes / 60, minutes % 60);
    day += "  race " + std::to_string(race) + " post=" + post + "\n";
    const char* const names[5] = {"アサヒ", "ハヤテ", "ミライ", "カゼノ", "サクラ"};
    for (int horse = 1; horse <= 5; ++horse) {
      day += std::string("    horse ") + std::to_string(horse) + " " + names[horse - 1] + " 騎手\n";
    }
    day += "    odds 9:00 3.0 4.0 4.5 8.0 12.0\n";
    day +=
        std::string("    result order=") + orders[race - 1] + (race == 4 ? " win=450" : "") + "\n";
  }
  return day;
}

// The designated rule, horse 3 in races 1-5, win tickets, the default ladder.
std::string LadderSettings() {
  return std::string(testing_support::kPatSettings) +
         platform::Utf8ToCp932(
             "[買い方]\r\n方法=1\r\n購入勝式=1\r\n[買い目]\r\n1Race=3\r\n2Race=3\r\n3Race=3\r\n"
             "4Race=3\r\n5Race=3\r\n");
}

class ResultFlowTest : public testing_support::ProgramOnSim {
 public:
  std::vector<standin::LedgerEntry> Ledger(standin::LedgerKind kind) {
    std::vector<standin::LedgerEntry> lines;
    const standin::LedgerReadResult read = pat_->Ledger();
    for (const standin::LedgerEntry& entry : read.entries) {
      if (entry.kind == kind) lines.push_back(entry);
    }
    return lines;
  }
  std::vector<int> Stakes() {
    std::vector<int> stakes;
    for (const auto& ticket : Ledger(standin::LedgerKind::kTicket)) {
      if (ticket.status == "0000") stakes.push_back(ticket.amount_yen);
    }
    return stakes;
  }
};

TEST_F(ResultFlowTest, ThreeMissesThenAHitClimbTheLadderAndStartItAgain) {
  Install(LadderDay(), LadderSettings());
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();

  EXPECT_EQ(Stakes(), (std::vector<int>{100, 100, 100, 200, 100}));
  EXPECT_EQ(state().run[run_index::kInvestedTotal], 600);
  // Race 4's hit: 450 per 100 yen on 200 yen, against the 500 yen invested by then.
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"★購入馬券的中！！★回収：900円／投資：500円",
                                                      StopText(state::StopId::kDayOver)}));
  const auto payouts = Ledger(standin::LedgerKind::kPayout);
  ASSERT_EQ(payouts.size(), 1u);
  EXPECT_EQ(payouts[0].race, 4);
  EXPECT_EQ(payouts[0].amount_yen, 900);
  EXPECT_EQ(state().run.ChaseStep(), state::LadderStep(2));  // race 5 missed
  // Each result came fifteen minutes after its post time: 30 was left five times.
  EXPECT_EQ(std::count(steps_.begin(), steps_.end(), 31), 5);
}

TEST_F(ResultFlowTest, LastYearsFilesOfTheSameNamesAreNeverUsed) {
  // PAT's folder holds last year's files of the day's names (the names hold no year):
  // race cards with other horses and post times, and a race 1 won by horse 2. Today
  // horse 2 comes third, and today's result comes 20 s late.
  Install(LadderDay() + "stale-files\nfault missing-file file=result race=1 count=1 delay=20s\n",
          std::string(testing_support::kPatSettings) +
              platform::Utf8ToCp932("[買い方]\r\n方法=1\r\n購入勝式=1\r\n[買い目]\r\n1Race=2\r\n"));
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();
  // The race cards were downloaded again: today's post times.
  EXPECT_EQ(state().post_time[1], "1005");
  EXPECT_EQ(Stakes(), std::vector<int>{100});
  // Judged by today's result: a miss, no hit shown.
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"本日は終了しました。"});
  EXPECT_EQ(state().run.ChaseStep(), state::LadderStep(2));
  ASSERT_EQ(state().money.tickets().size(), 1u);
  EXPECT_FALSE(state().money.tickets()[0].hit);
}

TEST_F(ResultFlowTest, TheInvestmentLimitCountsTheStakeTheLadderWillKey) {
  // Three misses at 100 yen: 300 invested; race 4 stakes the ladder's fourth step, 200
  // yen, which would take it past 450 (StakeNow still says 100).
  Install(LadderDay(), LadderSettings() + platform::Utf8ToCp932("[上限]\r\n投資=450\r\n"));
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();
  EXPECT_EQ(Stakes(), (std::vector<int>{100, 100, 100}));
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_NE(MessageTexts()[0].find("4レースの馬券（200円）"), std::string::npos)
      << MessageTexts()[0];
}

TEST_F(ResultFlowTest, AStoppedRunStartedAgainKeepsTheLadder) {
  Install(LadderDay(), LadderSettings());
  form().Click("AutoBut");
  // Two misses: races 1 and 2 bought and read.
  ASSERT_TRUE(RunUntil([&] { return state().run.ChaseStep() == state::LadderStep(3); }, kDayBound));
  ASSERT_TRUE(RunToStep(13, kDayBound));
  form().Click("AutoBut");  // stop
  EXPECT_EQ(form()["AutoBut"].caption(), "AUTO実行");
  // PAT is closed and the run started again: it logs in anew and goes on.
  pat_->standin()->Quit();
  world().RunFor(1000);
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();
  EXPECT_EQ(Stakes(), (std::vector<int>{100, 100, 100, 200, 100}));
  EXPECT_EQ(state().run[run_index::kInvestedTotal], 600);
}

// Generated days with hits and misses: the popularity rule's favourite at any odds, win
// tickets, the default ladder. What the stand-in sold and paid, the stakes the ladder
// gave, the total invested and the hit messages must agree with the day's results.
TEST_F(ResultFlowTest, GeneratedDaysAgreeWithTheLedgerAndTheResults) {
  const std::int32_t kLadder[12] = {100, 100, 100, 200, 200, 400, 400, 500, 800, 800, 800, 1600};
  for (std::uint64_t seed : {3u, 17u, 42u, 2026u, 7u, 99u}) {
    SCOPED_TRACE(seed);
    standin::GeneratorOptions options;
    options.seed = seed;
    options.first_post = standin::TimeSpec{false, 10 * 3600 + 30 * 60};
    options.year = 2026;
    options.month = 3;
    options.day = 1;
    const standin::Scenario scenario = standin::GenerateScenario(options);
    Install(standin::FormatScenario(scenario),
            std::string(testing_support::kPatSettings) +
                platform::Utf8ToCp932(
                    "[買い方]\r\n方法=2\r\n購入勝式=1\r\n馬人気=0\r\n条件倍率=0\r\n"));
    form()["CheckKaisaiBox1"].SetChecked(standin::HasWesternMeeting(scenario));
    form().Click("AutoBut");
    ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();

    // Replay the ladder on what was sold, from the day's results.
    standin::Scenario played = scenario;
    const auto tickets = Ledger(standin::LedgerKind::kTicket);
    ASSERT_FALSE(tickets.empty());
    int ladder_step = 1;
    std::int64_t invested = 0;
    std::vector<std::string> hits;
    std::vector<int> races;
    bool ran_out = false;
    for (const auto& ticket : tickets) {
      ASSERT_FALSE(ran_out) << "a ticket after the ladder ran out";
      ASSERT_EQ(ticket.status, "0000");
      EXPECT_EQ(ticket.amount_yen, kLadder[ladder_step - 1]) << "race " << ticket.race;
      invested += ticket.amount_yen;
      races.push_back(ticket.race);
      const standin::Meeting* meeting = nullptr;
      for (const auto& m : played.meetings) {
        if (m.course_code == ticket.course_code) meeting = &m;
      }
      ASSERT_NE(meeting, nullptr);
      const standin::Race* race = standin::FindRace(*meeting, ticket.race);
      ASSERT_NE(race, nullptr);
      if (!race->finish_order.empty() && race->finish_order.front() == ticket.horse) {
        hits.push_back(sequencer::HitMessage(standin::Payout(*race, 1, ticket.horse, ticket.units),
                                             static_cast<int>(invested)));
        ladder_step = 1;
      } else if (++ladder_step > state::kLadderSteps) {
        // The twelfth step missed: the run ends and the ladder starts again.
        ladder_step = 1;
        ran_out = true;
      }
    }
    // One ticket per race, in race order.
    EXPECT_TRUE(std::is_sorted(races.begin(), races.end()));
    EXPECT_EQ(std::adjacent_find(races.begin(), races.end()), races.end());
    EXPECT_EQ(state().run[run_index::kInvestedTotal], invested);
    EXPECT_EQ(state().run.ChaseStep(), state::LadderStep(ladder_step));
    std::vector<std::string> shown = MessageTexts();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(),
              StopText(ran_out ? state::StopId::kLadderRunOut : state::StopId::kDayOver));
    shown.pop_back();
    EXPECT_EQ(shown, hits);
    // The stand-in paid each hit what the message says.
    EXPECT_EQ(Ledger(standin::LedgerKind::kPayout).size(), hits.size());
  }
}

}  // namespace
}  // namespace velmora::app
