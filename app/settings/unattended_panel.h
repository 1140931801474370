#pragma once
// The automatic resume and day's limits panel's rules: the check of its two amounts and
// the position of its count list.

#include <cstdint>
#include <string_view>

namespace velmora::app {

// Shown when a limit is not a whole number of yen written in digits.
inline constexpr std::string_view kLimitWrongMessage =
    "入力上限額データが間違っています。(円単位の数字を入力してください。上限なしは0です。)";
// Shown when a limit has more digits than the settings file keeps.
inline constexpr std::string_view kLimitTooLargeMessage =
    "入力上限額データが大きすぎます。(99999999円以下を入力してください。)";
// The largest limit: eight digits, as many as its edit takes.
inline constexpr std::int32_t kLargestDayLimit = 99'999'999;
inline constexpr int kDayLimitDigits = 8;

struct DayLimitEntry {
  enum class Problem { kNone, kWrong, kTooLarge };
  Problem problem = Problem::kNone;
  std::int32_t yen = 0;  // when there is no problem; 0 means no limit
};

// A limit as typed: one or more digits 0-9 (leading zeros allowed, "0" for none), at most
// kLargestDayLimit. Anything else (empty, a sign, a space, a decimal point, full-width
// digits) is wrong.
DayLimitEntry ReadDayLimitText(std::string_view text);

// The count list holds "1" … "10": the count 1-10 sits at count - 1. And back, with no
// selection read as the default.
int ResumeCountListIndex(std::int32_t count);
std::int32_t ResumeCountFromListIndex(int index);

}  // namespace velmora::app
