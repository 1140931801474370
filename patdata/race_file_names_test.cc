#include "patdata/race_file_names.h"

#include <gtest/gtest.h>

namespace velmora::patdata {
namespace {

TEST(RaceFileNamesTest, CourseDayAndRaceMakeTheName) {
  struct Case {
    int course, nichi, race;
    const char* card;
    const char* odds;
  };
  const Case cases[] = {
      {0, 1, 10, "De-a1a.jra", "Zo-a1a.jra"},     // 小倉, race 10
      {9, 2, 12, "De-92c.jra", "Zo-92c.jra"},     // 阪神, race 12
      {5, 10, 11, "De-510b.jra", "Zo-510b.jra"},  // day 10 keeps both digits
      {5, 3, 11, "De-53b.jra", "Zo-53b.jra"},    {8, 4, 1, "De-841.jra", "Zo-841.jra"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    EXPECT_EQ(RaceCardFileName(c.course, c.nichi, c.race), c.card);
    EXPECT_EQ(OddsFileName(c.course, c.nichi, c.race), c.odds);
  }
}

TEST(RaceFileNamesTest, PathsLieInPatDirWithOrWithoutItsBackslash) {
  for (const char* dir : {"C:\\Pat98", "C:\\Pat98\\"}) {
    EXPECT_EQ(RaceCardFilePath(dir, 5, 10, 11), "C:\\Pat98\\De-510b.jra");
    EXPECT_EQ(OddsFilePath(dir, 5, 10, 11), "C:\\Pat98\\Zo-510b.jra");
  }
}

}  // namespace
}  // namespace velmora::patdata
