// A whole racing day as the program runs it against the PAT stand-in on the simulated
// machine: the race cards, then each race's odds in its own minute, until the day ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness/program_on_sim_test_support.h"
#include "platform/text_codec.h"
#include "sequencer/clock_text.h"
#include "sequencer/odds_time.h"

namespace velmora::app {
namespace {

namespace run_index = state::run_index;

// 阪神, twelve races from 10:05, thirty minutes apart (the last at 15:35).
std::string Day() {
  std::ifstream file(std::filesystem::path(VELMORA_SCENARIO_DIR) / "full-day.scn");
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The designated rule with no horse registered: every race is looked at and passed over.
const std::string kDesignatedNoHorse =
    std::string(testing_support::kPatSettings) + platform::Utf8ToCp932("[買い方]\r\n方法=1\r\n");

constexpr std::int64_t kDayBound = 8LL * 60 * 60 * 1000;

// What the run had in hand each time it went to order a race's odds.
struct OddsOrder {
  std::string clock;
  std::int32_t race;
  std::string post_time;
};

class RacingDayFlowTest : public testing_support::ProgramOnSim {
 public:
  RacingDayFlowTest() {
    on_enter = [this](std::int32_t step) {
      if (step == 14) {
        const std::int32_t race = state().run[run_index::kBetRace];
        orders_.push_back({form()["TimePanel"].caption(), race,
                           state().post_time[static_cast<std::size_t>(race)]});
      }
      if (step == 13 && !orders_.empty() && steps_.size() > 1 && steps_[steps_.size() - 2] == 16) {
        boards_.push_back(form()["LabelRace"].caption() + " " + form()["LabelGTime"].caption());
      }
    };
  }

  std::vector<OddsOrder> orders_;
  std::vector<std::string> boards_;  // the board after each race was passed over
};

TEST_F(RacingDayFlowTest, EveryRacesOddsAreTakenInItsMinuteAndTheDayEnds) {
  Install(Day(), kDesignatedNoHorse);
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();

  EXPECT_EQ(MessageTexts(), std::vector<std::string>{StopText(state::StopId::kDayOver)});
  ASSERT_EQ(orders_.size(), 12u);
  for (std::size_t i = 0; i < orders_.size(); ++i) {
    const OddsOrder& order = orders_[i];
    SCOPED_TRACE(order.clock);
    EXPECT_EQ(order.race, static_cast<std::int32_t>(i + 1));
    // Ordered in the minute in which the clock plus the lead of 6 is the post time.
    const auto now = sequencer::ReadClockText(order.clock);
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(sequencer::OddsDueText(*now, 6), order.post_time);
  }
  EXPECT_EQ(orders_.front().post_time, "1005");
  EXPECT_EQ(orders_.back().post_time, "1535");
  // Each race's card and odds were on the board when it was passed over.
  ASSERT_EQ(boards_.size(), 12u);
  EXPECT_EQ(boards_.front(), "01レース オッズデータ取得完了");
  EXPECT_EQ(boards_.back(), "12レース オッズデータ取得完了");

  // The run went 10 → 11 → 12 → 13 once, then 13 → 14 → 15 → 16 → 13 per race.
  const std::vector<int> cards(steps_.begin() + 7, steps_.begin() + 11);
  EXPECT_EQ(cards, (std::vector<int>{10, 11, 12, 13}));
  EXPECT_EQ(std::count(steps_.begin(), steps_.end(), 20), 0);
  EXPECT_EQ(state().run[run_index::kNextRace], 13);
  EXPECT_EQ(state().meeting.race_count, 12);
  // PAT's information window was worked off-screen.
  platform::Desktop& desktop = world().platform().desktop;
  const auto info = desktop.GetRect(desktop.FindTopLevel("ThunderRT6FormDC", "パドック"));
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->left, -600);
  EXPECT_EQ(info->top, -600);
}

TEST_F(RacingDayFlowTest, ARaceCardLeftShortOnceIsOrderedAgainAndTheDayGoesOn) {
  Install(Day() + "fault short-file file=race-card race=1 count=1\n", kDesignatedNoHorse);
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();

  EXPECT_EQ(MessageTexts(), std::vector<std::string>{StopText(state::StopId::kDayOver)});
  // One re-order: 12 sends the run back to 11 once.
  const std::vector<int> cards(steps_.begin() + 7, steps_.begin() + 13);
  EXPECT_EQ(cards, (std::vector<int>{10, 11, 12, 11, 12, 13}));
  EXPECT_EQ(orders_.size(), 12u);
}

TEST_F(RacingDayFlowTest, AHorseChosenByThePopularityRuleIsBoughtAndItsResultAwaited) {
  // The favourite at any odds.
  Install(Day(), std::string(testing_support::kPatSettings) +
                     platform::Utf8ToCp932("[買い方]\r\n方法=2\r\n馬人気=0\r\n条件倍率=0\r\n"));
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStep(30, kDayBound)) << "stopped at " << sequencer().MtrixState();
  EXPECT_EQ(TicksOnEntering(20), 1800);
  EXPECT_EQ(TicksOnEntering(30), 7200);
  EXPECT_EQ(state().run[run_index::kBetRace], 1);
  const std::int32_t horse = state().run[run_index::kChosenHorse];
  ASSERT_GE(horse, 1);
  ASSERT_LE(horse, 18);
  const auto& sold = pat_->standin()->sold();
  ASSERT_EQ(sold.size(), 1u);
  EXPECT_EQ(sold[0].ticket.race, 1);
  EXPECT_EQ(sold[0].ticket.horse, horse);
  EXPECT_EQ(sold[0].amount_yen, 100);
  EXPECT_TRUE(form()["BakenPanel"].visible());
  // Fifteen minutes after race 1's post time its result is ordered.
  ASSERT_TRUE(RunToStep(31, kDayBound));
  EXPECT_EQ(form()["TimePanel"].caption().substr(0, 5), "10:20");
  EXPECT_FALSE(form()["BakenPanel"].visible());
}

// At the fast speeds a tick is 20 or 100 ms: the waits for the clock (the odds' time, half
// an hour between races here) are given the hour they have at the default speed, and the
// day ends as it does there, every race looked at. Every other step keeps its ticks.
TEST_F(RacingDayFlowTest, AtTheFastSpeedsTheWaitsForTheClockLastAsLongAsAtTheDefault) {
  for (const int speed : {1, 2}) {
    SCOPED_TRACE(speed);
    orders_.clear();
    // Started before the morning gate, as on an ordinary day, and a PAT quick enough for the
    // 15 ticks of 20 ms its windows are given at speed 1.
    std::string day = Day();
    day.replace(day.find("timing communication=3s window=300ms"),
                std::string_view("timing communication=3s window=300ms").size(),
                "timing communication=1s window=100ms");
    Install(day,
            std::string(testing_support::kPatSettings) + "PatControlSpeed=" +
                std::to_string(speed) + "\r\n" + platform::Utf8ToCp932("[買い方]\r\n方法=1\r\n"),
            platform::LocalTime{2026, 3, 1, 9, 20, 0, 0});
    form().Click("AutoBut");
    ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{StopText(state::StopId::kDayOver)});
    EXPECT_EQ(orders_.size(), 12u);
    const int per_tick = speed == 1 ? 20 : 100;
    EXPECT_EQ(TicksOnEntering(13), 7200 * 500 / per_tick);
    EXPECT_EQ(TicksOnEntering(15), 15);
    EXPECT_EQ(TicksOnEntering(16), 240);
  }
}

}  // namespace
}  // namespace velmora::app
