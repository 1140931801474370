#include "sequencer/odds_time.h"

#include <algorithm>

namespace velmora::sequencer {
namespace {

// a < b by character codes, a prefix being the smaller (as std::string_view compares;
// written out because it runs for every race on every tick of the wait).
bool TextBefore(std::string_view a, std::string_view b) {
  if (a.size() == 4 && b.size() == 4) {  // "HHMM" against "HHMM": four bytes at once
    auto word = [](std::string_view text) {
      return std::uint32_t{static_cast<unsigned char>(text[0])} << 24 |
             std::uint32_t{static_cast<unsigned char>(text[1])} << 16 |
             std::uint32_t{static_cast<unsigned char>(text[2])} << 8 |
             std::uint32_t{static_cast<unsigned char>(text[3])};
    };
    return word(a) < word(b);
  }
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] != b[i]) {
      return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    }
  }
  return a.size() < b.size();
}

// a == b (written out for the same reason).
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

std::string TwoDigits(int value) {
  if (value < 0 || value > 99) return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// Hour and minute of at least two digits each, as "%.2d%.2d" writes them (read on every
// tick of the waits: no printf).
std::string HourMinuteText(int hour, int minute) {
  if (hour >= 0 && hour < 100 && minute >= 0 && minute < 100) {
    const char text[4] = {static_cast<char>('0' + hour / 10), static_cast<char>('0' + hour % 10),
                          static_cast<char>('0' + minute / 10),
                          static_cast<char>('0' + minute % 10)};
    return std::string(text, 4);
  }
  return TwoDigits(hour) + TwoDigits(minute);
}

}  // namespace

std::string OddsDueText(const HourMinute& now, std::int32_t lead_minutes) {
  int hour = now.hour;
  int minute = now.minute;
  if (minute < 60 - lead_minutes) {
    minute += lead_minutes;
  } else {
    minute = minute + lead_minutes - 60;
    hour = hour >= 23 ? 0 : hour + 1;
  }
  return HourMinuteText(hour, minute);
}

std::string ResultDueText(const HourMinute& now) {
  int hour = now.hour;
  int minute = now.minute;
  if (minute < 15) {
    minute += 45;
    hour = hour == 0 ? 23 : hour - 1;
  } else {
    minute -= 15;
  }
  return HourMinuteText(hour, minute);
}

ResultWait FindResultDue(std::string_view due, const std::array<std::string, 13>& post_time,
                         std::int32_t race_count, std::int32_t bought_race) {
  const std::int32_t last = std::min<std::int32_t>(race_count, 12);
  if (bought_race >= 1 && bought_race <= last) {
    const std::string_view post = post_time[static_cast<std::size_t>(bought_race)];
    if (SameText(post, due) || TextBefore(post, due)) {
      return {ResultWait::Kind::kResultDue, bought_race};
    }
    return {};
  }
  for (std::int32_t race = 1; race <= last; ++race) {
    const std::string_view post = post_time[static_cast<std::size_t>(race)];
    if (SameText(post, due)) return {ResultWait::Kind::kResultDue, race};
    if (race == last && TextBefore(post, due)) return {ResultWait::Kind::kDayOver, 0};
  }
  return {};
}

std::optional<std::int32_t> RaceAtHand(std::string_view due,
                                       const std::array<std::string, 13>& post_time,
                                       std::int32_t race_count) {
  const std::int32_t last = std::min<std::int32_t>(race_count, 12);
  for (std::int32_t race = 1; race <= last; ++race) {
    if (!TextBefore(post_time[static_cast<std::size_t>(race)], due)) return race;
  }
  return std::nullopt;
}

}  // namespace velmora::sequencer
