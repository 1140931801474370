#include "patdata/file_day.h"

#include <gtest/gtest.h>

namespace velmora::patdata {
namespace {

using platform::LocalTime;

TEST(FileDayTest, OnlyAFileWrittenOnTheDayAndSinceItsOrderIsThisDays) {
  const LocalTime today{2026, 3, 1, 10, 20, 5, 0};
  const LocalTime ordered{2026, 3, 1, 10, 19, 30, 700};
  const struct {
    const char* what;
    std::optional<LocalTime> written;
    std::optional<LocalTime> ordered;
    bool this_days;
  } cases[] = {
      {"written this morning", LocalTime{2026, 3, 1, 8, 0, 0, 0}, std::nullopt, true},
      {"written at midnight", LocalTime{2026, 3, 1, 0, 0, 0, 0}, std::nullopt, true},
      {"written last year, same day and time", LocalTime{2025, 3, 1, 10, 20, 5, 0}, std::nullopt,
       false},
      {"written yesterday", LocalTime{2026, 2, 28, 23, 59, 59, 0}, std::nullopt, false},
      {"written last month", LocalTime{2026, 2, 1, 10, 0, 0, 0}, std::nullopt, false},
      {"written tomorrow (a clock put back)", LocalTime{2026, 3, 2, 9, 0, 0, 0}, std::nullopt,
       false},
      {"no time to tell", std::nullopt, std::nullopt, false},
      {"written after the order", LocalTime{2026, 3, 1, 10, 19, 33, 0}, ordered, true},
      {"written in the order's second", LocalTime{2026, 3, 1, 10, 19, 30, 0}, ordered, true},
      {"written a second before the order", LocalTime{2026, 3, 1, 10, 19, 29, 0}, ordered, false},
      {"written this morning, before the order", LocalTime{2026, 3, 1, 9, 0, 0, 0}, ordered, false},
      {"written last year, after the order's time of day", LocalTime{2025, 3, 1, 11, 0, 0, 0},
       ordered, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsThisDaysFile(c.written, FileDay{today, c.ordered}), c.this_days);
  }
}

}  // namespace
}  // namespace velmora::patdata
