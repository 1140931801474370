// Passing over quiet ticks is the same day: every pinned day and a few generated ones
// traced with and without it, byte for byte. (tools/quiet_ticks_check plays 1,000.)
#include "tools/day_trace.h"

#include <gtest/gtest.h>

namespace velmora::tools {
namespace {

void ExpectTheSameWithAndWithoutPassing(const SimDay& day) {
  SCOPED_TRACE(day.label);
  platform::sim::SimWorld::TickCounts passing, running;
  const std::string passed = PlayAndTraceDay(day, true, &passing);
  const std::string run = PlayAndTraceDay(day, false, &running);
  EXPECT_EQ(FirstDifference(passed, run), "");
  // The ticks were passed over, not run: else the comparison proves nothing.
  EXPECT_EQ(running.passed, 0);
  EXPECT_GT(passing.passed, 0);
  EXPECT_LT(passing.run, running.run);
}

TEST(PassingQuietTicksTest, EveryPinnedDayIsTheSameWithAndWithoutPassing) {
  for (const SimDay& day : PinnedDays()) ExpectTheSameWithAndWithoutPassing(day);
}

TEST(PassingQuietTicksTest, AnOddsWaitLongerThanItsTicksTimesOutAsBefore) {
  for (const SimDay& day : PinnedDays()) {
    if (!day.label.starts_with("80 minutes")) continue;
    const std::string trace = PlayAndTraceDay(day, true);
    EXPECT_NE(trace.find("No.0013)\n"), std::string::npos);
    return;
  }
  FAIL() << "no pinned day with a long odds wait";
}

TEST(PassingQuietTicksTest, GeneratedDaysAreTheSameWithAndWithoutPassing) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    ExpectTheSameWithAndWithoutPassing(GeneratedDay(seed));
  }
}

TEST(DayTraceTest, ATraceTellsTwoDaysApartAndSaysWhere) {
  const std::vector<SimDay> pinned = PinnedDays();
  // full-day.scn bought nothing, then its favourites as win tickets.
  const auto find = [&pinned](std::string_view label) {
    for (const SimDay& day : pinned) {
      if (day.label == label) return day;
    }
    throw std::logic_error("no pinned day " + std::string(label));
  };
  const std::string nothing = PlayAndTraceDay(find("full-day.scn, nothing bought"), true);
  const std::string bought = PlayAndTraceDay(find("full-day.scn, win favourite"), true);
  for (const char* kind : {"\nmsg ", "\nbox ", "\nend ", "\nfile C/Pat98/standin-ledger.txt",
                           "\nfile C/Velmora/Velmora-report.html"}) {
    EXPECT_NE(bought.find(kind), std::string::npos) << kind;
  }
  const std::string difference = FirstDifference(nothing, bought);
  EXPECT_TRUE(difference.starts_with("line ")) << difference;
  EXPECT_EQ(FirstDifference("a\nb\nc\n", "a\nb\nd\n"), "line 3:\n  c\n  d");
  EXPECT_EQ(FirstDifference("a\nb\n", "a\nb\nc\n"), "line 3:\n  \n  c");
}

}  // namespace
}  // namespace velmora::tools
