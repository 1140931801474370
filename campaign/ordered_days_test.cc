#include "campaign/ordered_days.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace velmora::campaign {
namespace {

// Day 0 is held back until five later days have been played, so that the days finish out
// of order; they must still be taken in order, each once.
TEST(OrderedDaysTest, DaysFinishedOutOfOrderAreTakenInOrder) {
  for (int jobs : {1, 3}) {
    SCOPED_TRACE(jobs);
    std::mutex mutex;
    std::condition_variable later_played;
    int played_after_first = 0;
    auto play = [&](std::size_t index) {
      if (jobs > 1 && index == 0) {
        std::unique_lock lock(mutex);
        later_played.wait(lock, [&] { return played_after_first >= 5; });
      } else if (index > 0) {
        std::lock_guard lock(mutex);
        ++played_after_first;
        later_played.notify_all();
      }
      DayOutcome day;
      day.seed = 100 + index;
      return day;
    };
    std::vector<std::uint64_t> taken;
    PlayInOrder(40, jobs, play, [&](std::size_t index, DayOutcome& day) {
      EXPECT_EQ(day.seed, 100 + index);
      taken.push_back(day.seed);
    });
    ASSERT_EQ(taken.size(), 40u);
    for (std::size_t i = 0; i < taken.size(); ++i) EXPECT_EQ(taken[i], 100 + i);
  }
}

// A day that throws stops the campaign in its turn: the days before it are taken, none
// after it.
TEST(OrderedDaysTest, ADayThatThrowsStopsInItsTurn) {
  for (int jobs : {1, 4}) {
    SCOPED_TRACE(jobs);
    std::vector<std::size_t> taken;
    auto play = [](std::size_t index) {
      if (index == 6) throw std::runtime_error("day 6");
      return DayOutcome{};
    };
    EXPECT_THROW(PlayInOrder(30, jobs, play,
                             [&](std::size_t index, DayOutcome&) { taken.push_back(index); }),
                 std::runtime_error);
    EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
  }
}

}  // namespace
}  // namespace velmora::campaign
