#include "standin/scenario.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <utility>

#include "state/ticket.h"

namespace velmora::standin {
namespace {

// PAT's racecourse codes. This is the stand-in's own table, kept apart from the
// program's readers so that tests compare two independent implementations.
constexpr std::array<std::string_view, 10> kCourseNames = {"小倉", "札幌", "函館", "福島", "新潟",
                                                           "東京", "中山", "中京", "京都", "阪神"};

constexpr std::pair<FaultKind, std::string_view> kFaultNames[] = {
    {FaultKind::kLoginError, "login-error"},
    {FaultKind::kMeetingFetchError, "meeting-fetch-error"},
    {FaultKind::kMissingFile, "missing-file"},
    {FaultKind::kShortFile, "short-file"},
    {FaultKind::kExtraMessageBoxes, "extra-message-boxes"},
    {FaultKind::kSlowWindows, "slow-windows"},
    {FaultKind::kRejectTicket, "reject-ticket"},
    {FaultKind::kCommunicationError, "communication-error"},
    {FaultKind::kPatCloses, "pat-closes"},
    {FaultKind::kLoginRefused, "login-refused"},
    {FaultKind::kUnknownBox, "unknown-box"},
    {FaultKind::kHandTicket, "hand-ticket"},
};

constexpr std::pair<PatFileKind, std::string_view> kFileKindNames[] = {
    {PatFileKind::kMeeting, "meeting"},
    {PatFileKind::kRaceCard, "race-card"},
    {PatFileKind::kOdds, "odds"},
    {PatFileKind::kResult, "result"},
    {PatFileKind::kTicketLog, "ticket-log"},
    {PatFileKind::kTicket, "ticket"},
};

constexpr std::string_view kPhaseNames[] = {"meeting", "cards", "odds", "vote", "result"};

void ResolveTime(TimeSpec& time, int start_seconds) {
  if (!time.relative) return;
  int seconds = (start_seconds + time.seconds) % kSecondsPerDay;
  if (seconds < 0) seconds += kSecondsPerDay;
  time = TimeSpec{.relative = false, .seconds = seconds};
}

// Reads leading decimal digits of `text` into `value`; returns how many were read.
std::size_t ReadNumber(std::string_view text, int& value) {
  std::size_t n = 0;
  while (n < text.size() && n < 7 && text[n] >= '0' && text[n] <= '9') ++n;
  if (n == 0) return 0;
  std::from_chars(text.data(), text.data() + n, value);
  return n;
}

std::optional<TimeSpec> ParseRelative(std::string_view text, std::string* error) {
  // "+", then one or more "<number><unit>" with units h, m, s in that order.
  int total = 0;
  int last_unit_rank = -1;
  if (text.empty()) return std::nullopt;
  while (!text.empty()) {
    int value = 0;
    std::size_t digits = ReadNumber(text, value);
    if (digits == 0 || digits == text.size()) return std::nullopt;
    char unit = text[digits];
    int rank = unit == 'h' ? 0 : unit == 'm' ? 1 : unit == 's' ? 2 : -1;
    if (rank <= last_unit_rank) return std::nullopt;
    last_unit_rank = rank;
    int factor = rank == 0 ? 3600 : rank == 1 ? 60 : 1;
    // Checked before multiplying: seven digits of hours would overflow an int.
    if (value > (kSecondsPerDay - 1 - total) / factor) {
      if (error) *error = "a relative time must stay under 24 hours";
      return std::nullopt;
    }
    total += value * factor;
    text.remove_prefix(digits + 1);
  }
  return TimeSpec{.relative = true, .seconds = total};
}

std::optional<TimeSpec> ParseAbsolute(std::string_view text) {
  int parts[3] = {0, 0, 0};
  int count = 0;
  while (true) {
    if (count == 3) return std::nullopt;
    std::size_t digits = ReadNumber(text, parts[count]);
    if (digits == 0 || digits > 2) return std::nullopt;
    if (count > 0 && digits != 2) return std::nullopt;  // "10:5" is a typo, not 10:05
    ++count;
    text.remove_prefix(digits);
    if (text.empty()) break;
    if (text[0] != ':') return std::nullopt;
    text.remove_prefix(1);
  }
  if (count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  return TimeSpec{.relative = false, .seconds = parts[0] * 3600 + parts[1] * 60 + parts[2]};
}

}  // namespace

void Resolve(Scenario& scenario, int start_seconds) {
  for (Meeting& meeting : scenario.meetings) {
    for (Race& race : meeting.races) {
      ResolveTime(race.post_time, start_seconds);
      for (OddsSnapshot& snapshot : race.odds) ResolveTime(snapshot.at, start_seconds);
    }
  }
}

std::string PostTimeOrderError(const Scenario& scenario, int start_seconds) {
  start_seconds = ((start_seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
  for (const Meeting& meeting : scenario.meetings) {
    std::string course(CourseNameOf(meeting.course_code));
    const Race* previous = nullptr;
    int previous_seconds = 0;
    for (int number = 1; number <= state::kMaxRaces; ++number) {
      const Race* race = FindRace(meeting, number);
      if (!race) continue;
      TimeSpec post = race->post_time;
      if (post.relative && start_seconds + post.seconds >= kSecondsPerDay) {
        return course + " race " + std::to_string(number) + " would go at " +
               FormatTimeSpec({false, (start_seconds + post.seconds) % kSecondsPerDay}) +
               ", past midnight, when started at " + FormatTimeSpec({false, start_seconds});
      }
      ResolveTime(post, start_seconds);
      if (previous && post.seconds <= previous_seconds) {
        return course + " race " + std::to_string(number) + " goes at " + FormatTimeSpec(post) +
               ", not after race " + std::to_string(previous->number) + " at " +
               FormatTimeSpec({false, previous_seconds});
      }
      previous = race;
      previous_seconds = post.seconds;
    }
  }
  return {};
}

std::string_view CourseNameOf(int course_code) {
  if (course_code < 0 || course_code >= static_cast<int>(kCourseNames.size())) return {};
  return kCourseNames[course_code];
}

int CourseCodeOf(std::string_view name) {
  for (std::size_t i = 0; i < kCourseNames.size(); ++i) {
    if (kCourseNames[i] == name) return static_cast<int>(i);
  }
  return -1;
}

bool IsKansaiCourse(int course_code) {
  return course_code == 0 || course_code == 7 || course_code == 8 || course_code == 9;
}

bool HasWesternMeeting(const Scenario& scenario) {
  for (std::size_t m = 0; m < scenario.meetings.size() && m < 3; ++m) {
    if (IsKansaiCourse(scenario.meetings[m].course_code)) return true;
  }
  return false;
}

std::optional<TimeSpec> ParseTimeSpec(std::string_view text, std::string* error) {
  if (error) error->clear();
  if (!text.empty() && text[0] == '+') return ParseRelative(text.substr(1), error);
  return ParseAbsolute(text);
}

std::string FormatTimeSpec(const TimeSpec& time) {
  char buffer[32];
  int s = time.seconds;
  if (time.relative) {
    if (s % 60 != 0) {
      std::snprintf(buffer, sizeof buffer, "+%ds", s);
    } else if (s >= 3600) {
      std::snprintf(buffer, sizeof buffer, "+%dh%02dm", s / 3600, s / 60 % 60);
    } else {
      std::snprintf(buffer, sizeof buffer, "+%dm", s / 60);
    }
  } else if (s % 60 != 0) {
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  } else {
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", s / 3600, s / 60 % 60);
  }
  return buffer;
}

std::string HhMmText(int seconds_of_day) {
  int s = seconds_of_day % kSecondsPerDay;
  if (s < 0) s += kSecondsPerDay;
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d%02d", s / 3600, s / 60 % 60);
  return buffer;
}

const Race* FindRace(const Meeting& meeting, int number) {
  for (const Race& race : meeting.races) {
    if (race.number == number) return &race;
  }
  return nullptr;
}

Race* FindRace(Meeting& meeting, int number) {
  return const_cast<Race*>(FindRace(static_cast<const Meeting&>(meeting), number));
}

const std::vector<int>* OddsAt(const Race& race, int now_seconds) {
  if (race.odds.empty()) return nullptr;
  const OddsSnapshot* current = &race.odds.front();
  for (const OddsSnapshot& snapshot : race.odds) {
    if (snapshot.at.seconds <= now_seconds) current = &snapshot;
  }
  return &current->win_odds_tenths;
}

int StarterCount(const Race& race) {
  int highest = 0;
  for (const Horse& horse : race.horses) highest = std::max(highest, horse.number);
  return highest;
}

std::span<const std::string_view> VoteControlNames() {
  static constexpr std::string_view kNames[] = {
      "course",  "race",    "win",     "place",    "ordinary", "grid",    "clear",
      "units-0", "units-1", "units-2", "units-3",  "units-4",  "units-5", "units-6",
      "units-7", "units-8", "units-9", "units-ok", "vote"};
  return kNames;
}

std::string_view FaultKindName(FaultKind kind) {
  for (const auto& [k, name] : kFaultNames) {
    if (k == kind) return name;
  }
  return {};
}

std::optional<FaultKind> FaultKindFromName(std::string_view name) {
  for (const auto& [k, n] : kFaultNames) {
    if (n == name) return k;
  }
  return std::nullopt;
}

std::string_view FileKindName(PatFileKind kind) {
  for (const auto& [k, name] : kFileKindNames) {
    if (k == kind) return name;
  }
  return {};
}

std::optional<PatFileKind> FileKindFromName(std::string_view name) {
  for (const auto& [k, n] : kFileKindNames) {
    if (n == name) return k;
  }
  return std::nullopt;
}

bool IsPhaseName(std::string_view name) {
  return std::find(std::begin(kPhaseNames), std::end(kPhaseNames), name) != std::end(kPhaseNames);
}

int WinPayoutForOdds(int win_odds_tenths) { return std::max(100, win_odds_tenths * 10); }

int PlacePayoutForOdds(int win_odds_tenths) {
  // About a fifth of the win return above the stake, as place pools share out.
  int yen = 100 + (std::max(win_odds_tenths, 10) - 10) * 10 / 5;
  return std::max(100, yen / 10 * 10);
}

int PlacePositions(int runners) { return runners <= 7 ? 2 : 3; }

}  // namespace velmora::standin
