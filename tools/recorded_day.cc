#include "tools/recorded_day.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "patdata/decimal_field.h"
#include "patdata/meeting_file.h"
#include "patdata/odds_file.h"
#include "patdata/race_card_file.h"
#include "patdata/race_file_names.h"
#include "patdata/result_file.h"
#include "patdata/text_field.h"
#include "platform/text_codec.h"
#include "state/ticket.h"

namespace velmora::tools {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::optional<Bytes> ReadWhole(const std::filesystem::path& folder, const std::string& name) {
  // PAT's names are matched without regard to case, as Windows does.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::string found = entry.path().filename().string();
    std::string wanted = name;
    for (std::string* text : {&found, &wanted}) {
      for (char& c : *text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (found != wanted) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return std::nullopt;
}

std::string Shown(std::string_view cp932) {
  return platform::Cp932ToUtf8(patdata::TrimControls(cp932));
}

int Number(std::string_view text) { return patdata::ParseDecimalField(text).value_or(0); }

// The race from its card, odds and result; nullopt without a readable card.
std::optional<standin::Race> RecordedRace(const std::filesystem::path& folder,
                                          const patdata::MeetingRecord& meeting, int number,
                                          std::string& error) {
  const std::string card_name =
      patdata::RaceCardFileName(meeting.course_code, Number(meeting.nichi), number);
  const std::optional<Bytes> card_bytes = ReadWhole(folder, card_name);
  if (!card_bytes) return std::nullopt;
  const patdata::RaceCardRead card = patdata::ReadRaceCardFile(*card_bytes);
  if (!card.record) {
    error = card_name + ": " + card.reason;
    return std::nullopt;
  }
  standin::Race race;
  race.number = number;
  const int hhmm = Number(card.record->post_time);
  race.post_time = standin::TimeSpec{false, (hhmm / 100) * 3600 + (hhmm % 100) * 60};
  race.surface = Shown(card.record->distance_prefix);
  race.distance_m = Number(patdata::TrimControls(card.record->distance));
  race.title1 = Shown(card.record->title1);
  race.title2 = Shown(card.record->title2);
  for (int k = 1; k <= patdata::kHorseRecords; ++k) {
    const patdata::HorseRecord& record = card.record->horses[static_cast<std::size_t>(k - 1)];
    if (Number(record.number) != k) break;  // horses run 1..n without a gap
    race.horses.push_back(
        {k, Shown(record.name), Shown(record.rider), patdata::IsOutOfRace(record)});
  }

  const std::string odds_name =
      patdata::OddsFileName(meeting.course_code, Number(meeting.nichi), number);
  if (const std::optional<Bytes> odds_bytes = ReadWhole(folder, odds_name)) {
    const patdata::OddsRead odds = patdata::ReadOddsFile(*odds_bytes);
    if (odds.record) {
      standin::OddsSnapshot snapshot;  // from the day's start
      for (const standin::Horse& horse : race.horses) {
        const patdata::OddsValue value =
            patdata::ReadOddsText(odds.record->texts[static_cast<std::size_t>(horse.number - 1)]);
        snapshot.win_odds_tenths.push_back(value.kind == patdata::OddsKind::kNumber ? value.tenths
                                                                                    : 0);
      }
      race.odds.push_back(std::move(snapshot));
    }
  }

  const std::string result_name = patdata::ResultFileName(meeting.course_code, Number(meeting.kai),
                                                          Number(meeting.nichi), number);
  if (const std::optional<Bytes> result_bytes = ReadWhole(folder, result_name)) {
    const patdata::ResultRead result = patdata::ReadResultFile(*result_bytes);
    if (!result.record) {
      error = result_name + ": " + result.reason;
      return std::nullopt;
    }
    for (const std::string& placing : result.record->placings) {
      race.finish_order.push_back(Number(placing));
    }
    for (const std::string& margin : result.record->margins) race.margins.push_back(margin);
    race.race_time = result.record->race_time;
    race.going_turf = Shown(result.record->going_turf);
    race.going_dirt = Shown(result.record->going_dirt);
    if (result.record->payout_horse == result.record->winner) {
      race.win_payout_yen = result.record->payout_per_100;
    }
  }
  return race;
}

}  // namespace

RecordedDay ReadRecordedDay(const std::filesystem::path& folder) {
  RecordedDay day;
  standin::Scenario scenario;
  scenario.title = "recorded: " + folder.filename().string();
  scenario.recorded_folder = folder.string();
  for (char letter = 'A'; letter <= 'F'; ++letter) {
    const std::string name = std::string("Uy-") + letter + ".jra";
    const std::optional<Bytes> bytes = ReadWhole(folder, name);
    if (!bytes) continue;
    const patdata::MeetingRead read = patdata::ReadMeetingFile(*bytes, scenario.meetings.empty());
    if (!read.record) {
      day.error = name + ": " + read.reason;
      return day;
    }
    const patdata::MeetingRecord& record = *read.record;
    if (scenario.meetings.empty()) {
      scenario.year = Number(record.taken_year);
      scenario.month = Number(record.taken_month);
      scenario.day = Number(record.taken_day);
      scenario.account.balance_yen = record.bank_balance;
      scenario.account.second_amount_yen = record.second_amount;
    }
    standin::Meeting meeting;
    meeting.course_code = record.course_code;
    meeting.year = Number(record.year);
    meeting.kai = Number(record.kai);
    meeting.nichi = Number(record.nichi);
    for (int race = 1; race <= state::kMaxRaces; ++race) {
      meeting.open_flags[static_cast<std::size_t>(race - 1)] =
          record.first_open_race > 0 && race >= record.first_open_race ? '1' : '0';
    }
    for (int number = 1; number <= record.race_count; ++number) {
      std::optional<standin::Race> race = RecordedRace(folder, record, number, day.error);
      if (!day.error.empty()) return day;
      if (!race) break;
      meeting.races.push_back(std::move(*race));
    }
    scenario.meetings.push_back(std::move(meeting));
  }
  if (scenario.meetings.empty()) {
    day.error = folder.string() + ": no meeting file (Uy-A.jra .. Uy-F.jra)";
    return day;
  }
  day.scenario = std::move(scenario);
  return day;
}

}  // namespace velmora::tools
