#include "standin/pat_files.h"

#include <algorithm>
#include <cstdio>

#include "platform/text_codec.h"
#include "state/ticket.h"

namespace velmora::standin {
namespace {

// Record sizes as the stand-in writes them. The race card is written whole (the
// program reads one byte less).
constexpr std::size_t kMeetingSize = 652;
constexpr std::size_t kRaceCardSize = 94 + 18 * 48;
constexpr std::size_t kOddsSize = 827;
constexpr std::size_t kResultSize = 711;
constexpr std::size_t kTicketLogSize = 2624;
constexpr std::size_t kTicketSize = 1009;

constexpr std::string_view kScratchedOdds = " ﾄﾘｹｼ";  // UTF-8 here; written as code page 932

bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// A fixed-size record filled with blanks, written field by field.
class Record {
 public:
  explicit Record(std::size_t size) : bytes_(size, ' ') {}

  // Code page 932 bytes, cut to `width`, the rest of the field filled with `pad`.
  void Text(std::size_t offset, std::size_t width, std::string_view cp932, char pad = ' ') {
    for (std::size_t i = 0; i < width; ++i) {
      bytes_[offset + i] = static_cast<std::uint8_t>(i < cp932.size() ? cp932[i] : pad);
    }
  }
  // UTF-8 text converted to code page 932 and fitted to the field.
  void Utf8(std::size_t offset, std::size_t width, std::string_view utf8, char pad = ' ') {
    Text(offset, width, FitCp932(utf8, width), pad);
  }
  // A zero-padded decimal number, capped at the largest value the width can hold.
  void Number(std::size_t offset, std::size_t width, long long value) {
    long long largest = 1;
    for (std::size_t i = 0; i < width; ++i) largest *= 10;
    value = std::clamp(value, 0LL, largest - 1);
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%0*lld", static_cast<int>(width), value);
    Text(offset, width, buffer);
  }
  Bytes Take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

char CourseFileCharOf(int course_code) {
  if (course_code == 0) return 'a';
  if (course_code >= 1 && course_code <= 9) return static_cast<char>('0' + course_code);
  return '0';
}

char RaceFileCharOf(int race) {
  if (race >= 1 && race <= 9) return static_cast<char>('0' + race);
  if (race >= 10 && race <= 12) return static_cast<char>('a' + race - 10);
  return '0';
}

std::string DateText(int year, int month, int day) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", std::clamp(year, 0, 9999),
                std::clamp(month, 0, 99), std::clamp(day, 0, 99));
  return buffer;
}

std::string TwoDigits(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", std::clamp(value, 0, 99));
  return buffer;
}

// Year, meeting number and day number as 4 + 2 + 2 digits: "20260304".
void MeetingField(Record& record, std::size_t offset, const Meeting& meeting) {
  record.Number(offset, 4, meeting.year);
  record.Number(offset + 4, 2, meeting.kai);
  record.Number(offset + 6, 2, meeting.nichi);
}

std::string OddsText(int tenths) {
  tenths = std::min(tenths, 9999);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%3d.%d", tenths / 10, tenths % 10);
  return buffer;
}

}  // namespace

std::string FitCp932(std::string_view utf8, std::size_t width) {
  std::string bytes = platform::Utf8ToCp932(utf8);
  std::size_t end = 0;
  while (end < bytes.size()) {
    std::size_t length = IsCp932LeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1;
    if (end + length > width) break;
    end += length;
  }
  bytes.resize(std::min(end, bytes.size()));
  return bytes;
}

std::size_t RecordSize(PatFileKind kind) {
  switch (kind) {
    case PatFileKind::kMeeting:
      return kMeetingSize;
    case PatFileKind::kRaceCard:
      return kRaceCardSize - 1;
    case PatFileKind::kOdds:
      return kOddsSize;
    case PatFileKind::kResult:
      return kResultSize;
    case PatFileKind::kTicketLog:
      return kTicketLogSize;
    case PatFileKind::kTicket:
      return kTicketSize;
  }
  return 0;
}

std::string MeetingFileName(int index) {
  if (index < 0 || index > 5) return {};
  return std::string("Uy-") + static_cast<char>('A' + index) + ".jra";
}

std::string RaceCardFileName(const Meeting& meeting, int race) {
  return "De-" + std::string(1, CourseFileCharOf(meeting.course_code)) +
         std::to_string(meeting.nichi) + RaceFileCharOf(race) + ".jra";
}

std::string OddsFileName(const Meeting& meeting, int race) {
  return "Zo-" + RaceCardFileName(meeting, race).substr(3);
}

std::string ResultFileName(const Meeting& meeting, int race) {
  return "Ks-" + std::string(1, CourseFileCharOf(meeting.course_code)) + "2" +
         std::to_string(meeting.kai) + std::to_string(meeting.nichi) + RaceFileCharOf(race) +
         ".jra";
}

std::string TicketFileName(int serial) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "Tk%06d", ((serial % 1000000) + 1000000) % 1000000);
  return buffer;
}

std::optional<int> TicketSerialOf(std::string_view name) {
  if (name.size() != 8 || !name.starts_with("Tk")) return std::nullopt;
  int serial = 0;
  for (char c : name.substr(2)) {
    if (c < '0' || c > '9') return std::nullopt;
    serial = serial * 10 + (c - '0');
  }
  return serial;
}

Bytes MeetingFileBytes(const Scenario& scenario, const Meeting& meeting,
                       const platform::LocalTime& taken) {
  Record record(kMeetingSize);
  record.Text(0, 8, DateText(taken.year, taken.month, taken.day));
  record.Number(8, 2, taken.hour);
  record.Number(10, 2, taken.minute);
  record.Number(20, 6, scenario.account.second_amount_yen);
  record.Number(26, 6, scenario.account.balance_yen);
  record.Number(59, 1, meeting.course_code);
  MeetingField(record, 60, meeting);
  // Per-race field: two characters per race 1-12, "31" for a race held that day and
  // "30" for none; the program counts a 12-race day by the twelfth pair.
  for (int race = 1; race <= state::kMaxRaces; ++race) {
    record.Text(69 + 2 * (race - 1), 2, FindRace(meeting, race) ? "31" : "30");
  }
  for (int race = 1; race <= state::kMaxRaces; ++race) {
    std::size_t i = static_cast<std::size_t>(race - 1);
    bool open = i < meeting.open_flags.size() && meeting.open_flags[i] == '1';
    record.Text(573 + i, 1, open ? "1" : "0");
  }
  return record.Take();
}

Bytes RaceCardBytes(const Scenario& scenario, const Meeting& meeting, const Race& race) {
  Record record(kRaceCardSize);
  record.Text(0, 8, DateText(scenario.year, scenario.month, scenario.day));
  record.Utf8(8, 4, CourseNameOf(meeting.course_code));
  MeetingField(record, 12, meeting);
  record.Text(20, 2, TwoDigits(race.number));
  record.Text(22, 4, HhMmText(race.post_time.seconds));
  // Shown right before the distance ("芝1600m"), so padded with NUL, not blanks.
  record.Utf8(26, 4, race.surface, '\0');
  char distance[16];
  std::snprintf(distance, sizeof distance, "%4d", std::clamp(race.distance_m, 0, 9999));
  record.Text(30, 4, distance);
  record.Utf8(34, 28, race.title1);
  record.Utf8(62, 28, race.title2);
  record.Text(90, 2, TwoDigits(StarterCount(race)));
  for (const Horse& horse : race.horses) {
    if (horse.number < 1 || horse.number > 18) continue;
    std::size_t at = 94 + 48 * static_cast<std::size_t>(horse.number - 1);
    char number[8];
    std::snprintf(number, sizeof number, "%2d", horse.number);
    record.Text(at, 2, number);
    record.Text(at + 2, 1, horse.scratched ? "9" : "0");
    record.Utf8(at + 4, 18, horse.name);
    record.Utf8(at + 22, 18, horse.rider);
  }
  return record.Take();
}

Bytes OddsBytes(const Race& race, const std::vector<int>& win_odds_tenths) {
  Record record(kOddsSize);
  record.Text(0, 2, TwoDigits(race.number));
  for (const Horse& horse : race.horses) {
    if (horse.number < 1 || horse.number > 18) continue;
    std::size_t i = static_cast<std::size_t>(horse.number - 1);
    std::size_t at = 145 + 18 * i;
    if (horse.scratched) {
      record.Utf8(at, 5, kScratchedOdds);
    } else if (i < win_odds_tenths.size() && win_odds_tenths[i] > 0) {
      record.Text(at, 5, OddsText(win_odds_tenths[i]));
    }
  }
  return record.Take();
}

Bytes ResultBytes(const Scenario& scenario, const Meeting& meeting, const Race& race) {
  Record record(kResultSize);
  record.Text(0, 8, DateText(scenario.year, scenario.month, scenario.day));
  record.Utf8(8, 4, CourseNameOf(meeting.course_code));
  MeetingField(record, 12, meeting);
  record.Text(20, 2, TwoDigits(race.number));
  record.Text(22, 4, HhMmText(race.post_time.seconds));
  // Goings, race time and margins are shown centred on the board: NUL-padded so that
  // no trailing blanks shift them.
  record.Utf8(26, 4, race.going_turf, '\0');
  record.Utf8(30, 4, race.going_dirt, '\0');
  for (std::size_t k = 0; k < 5 && k < race.finish_order.size(); ++k) {
    std::size_t at = 92 + 40 * k;
    int number = race.finish_order[k];
    record.Text(at, 2, TwoDigits(number));
    for (const Horse& horse : race.horses) {
      if (horse.number == number) record.Utf8(at + 2, 18, horse.name);
    }
    std::string_view time_or_margin;
    if (k == 0) {
      time_or_margin = race.race_time;
    } else if (k - 1 < race.margins.size()) {
      time_or_margin = race.margins[k - 1];
    }
    record.Utf8(at + 20, 6, time_or_margin, '\0');
  }
  if (!race.finish_order.empty()) {
    record.Text(375, 2, TwoDigits(race.finish_order.front()));
    record.Number(377, 8, race.win_payout_yen);
  }
  // Place payouts, PAT's own: horse (2) and payout (8) for finishers 1-3 from 385.
  for (std::size_t k = 0;
       k < 3 && k < race.place_payouts_yen.size() && k < race.finish_order.size(); ++k) {
    record.Text(385 + 10 * k, 2, TwoDigits(race.finish_order[k]));
    record.Number(387 + 10 * k, 8, race.place_payouts_yen[k]);
  }
  return record.Take();
}

std::string TicketLogSlot(const TicketLogEntry& entry) {
  Record record(26);
  record.Text(0, 8, entry.ticket_file.substr(0, 8));
  record.Text(8, 14, entry.detail.substr(0, 14));
  record.Text(22, 4, entry.status.substr(0, 4));
  Bytes bytes = record.Take();
  return std::string(bytes.begin(), bytes.end());
}

Bytes TicketLogBytes(const std::vector<TicketLogEntry>& entries) {
  Record record(kTicketLogSize);
  std::size_t first = entries.size() > kTicketLogCapacity ? entries.size() - kTicketLogCapacity : 0;
  std::size_t count = entries.size() - first;
  record.Number(19, 2, static_cast<long long>(count));
  for (std::size_t k = 0; k < count; ++k) {
    record.Text(23 + 26 * k, 26, TicketLogSlot(entries[first + k]));
  }
  return record.Take();
}

std::optional<std::vector<TicketLogEntry>> ReadTicketLog(std::string_view bytes) {
  if (bytes.size() < kTicketLogSize) return std::nullopt;
  std::string_view count_text = bytes.substr(19, 2);
  if (!std::all_of(count_text.begin(), count_text.end(),
                   [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::size_t count = static_cast<std::size_t>((count_text[0] - '0') * 10 + (count_text[1] - '0'));
  if (count > kTicketLogCapacity) return std::nullopt;
  std::vector<TicketLogEntry> entries;
  for (std::size_t k = 0; k < count; ++k) {
    std::string_view entry = bytes.substr(23 + 26 * k, 26);
    std::string name(entry.substr(0, 8));
    name.erase(name.find_last_not_of(' ') + 1);
    entries.push_back(
        {std::move(name), std::string(entry.substr(22, 4)), std::string(entry.substr(8, 14))});
  }
  return entries;
}

Bytes TicketFileBytes(const Ticket& ticket) {
  if (ticket.units < 0 || ticket.units > 9999 || ticket.total_units < 0 ||
      ticket.total_units > 999999 || ticket.course_code < 0 || ticket.course_code > 9 ||
      ticket.race < 1 || ticket.race > 12 || ticket.bet_type < 0 || ticket.bet_type > 9 ||
      ticket.horse < 0 || ticket.horse > 99 || ticket.first_number < 0 ||
      ticket.first_number > 99) {
    return {};
  }
  Record record(kTicketSize);
  record.Text(0, 8, DateText(ticket.year, ticket.month, ticket.day));
  record.Text(8, 8, ticket.file_name.substr(0, 8));
  record.Number(27, 1, ticket.course_code);
  record.Number(28, 2, ticket.race);
  record.Number(30, 1, ticket.bet_type);
  record.Number(31, 2, ticket.first_number);
  record.Number(33, 2, ticket.horse);
  record.Number(35, 4, ticket.units);
  record.Number(978, 6, ticket.total_units);
  return record.Take();
}

Bytes PatwinDefBytes(std::string_view subscriber) {
  Bytes bytes(10, ' ');
  bytes[0] = '"';
  bytes[9] = '"';
  for (std::size_t i = 0; i < 8 && i < subscriber.size(); ++i) {
    char c = subscriber[i];
    if (c >= '0' && c <= '9') bytes[1 + i] = static_cast<std::uint8_t>(207 - (c - '0'));
  }
  bytes.push_back('\r');
  bytes.push_back('\n');
  return bytes;
}

std::vector<PatFile> MeetingFiles(const Scenario& scenario, const platform::LocalTime& taken) {
  std::vector<PatFile> files;
  for (std::size_t i = 0; i < scenario.meetings.size() && i < 6; ++i) {
    files.push_back({MeetingFileName(static_cast<int>(i)),
                     MeetingFileBytes(scenario, scenario.meetings[i], taken)});
  }
  return files;
}

std::vector<PatFile> RaceCardFiles(const Scenario& scenario, const Meeting& meeting) {
  std::vector<PatFile> files;
  for (const Race& race : meeting.races) {
    files.push_back(
        {RaceCardFileName(meeting, race.number), RaceCardBytes(scenario, meeting, race)});
  }
  return files;
}

}  // namespace velmora::standin
