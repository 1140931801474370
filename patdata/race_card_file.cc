#include "patdata/race_card_file.h"

#include "patdata/decimal_field.h"
#include "patdata/text_field.h"
#include "platform/text_codec.h"

namespace velmora::patdata {
namespace {

constexpr std::size_t kFirstHorse = 94;
constexpr std::size_t kHorseRecordSize = 48;

std::string Shown(std::string_view cp932) { return platform::Cp932ToUtf8(cp932); }

}  // namespace

RaceCardRead ReadRaceCardFile(std::span<const std::uint8_t> bytes) {
  RaceCardRead read;
  if (bytes.size() < kRaceCardBlock) {
    read.problem = RaceCardProblem::kShort;
    read.reason = "ファイルが" + std::to_string(kRaceCardBlock) + "バイトに満たない（" +
                  std::to_string(bytes.size()) + "バイト）";
    return read;
  }
  const auto block = bytes.first(kRaceCardBlock);

  RaceCardRecord card;
  card.date = TextField(block, 0, 8);
  card.course_name = TextField(block, 8, 4);
  card.meeting = TextField(block, 12, 8);
  card.race_number = TextField(block, 20, 2);
  card.post_time = TextField(block, 22, 4);
  card.distance_prefix = TextField(block, 26, 4);
  card.distance = TextField(block, 30, 4);
  card.title1 = TextField(block, 34, 28);
  card.title2 = TextField(block, 62, 28);
  card.starters = TextField(block, 90, 2);
  for (std::size_t k = 0; k < card.horses.size(); ++k) {
    const std::size_t at = kFirstHorse + kHorseRecordSize * k;
    HorseRecord& horse = card.horses[k];
    horse.number = TextField(block, at, 2);
    horse.status = TextField(block, at + 2, 1);
    horse.name = TextField(block, at + 4, 18);
    horse.rider = TextField(block, at + 22, 18);
  }
  read.record = std::move(card);
  return read;
}

bool IsOutOfRace(const HorseRecord& horse) { return horse.status == "9"; }

std::optional<std::int32_t> StarterCount(const RaceCardRecord& card) {
  return ParseDecimalField(card.starters);
}

RaceCardHeader HeaderTexts(const RaceCardRecord& card) {
  RaceCardHeader header;
  const std::string_view date = card.date;
  header.date = Shown(Characters(date, 1, 4)) + "年" + Shown(Characters(date, 5, 2)) + "月" +
                Shown(Characters(date, 7, 2)) + "日";
  const std::string_view meeting = card.meeting;
  header.course = "第" + Shown(Characters(meeting, 5, 2)) + "回" + Shown(card.course_name) +
                  "競馬" + Shown(Characters(meeting, 7, 2)) + "日目";
  header.race = Shown(card.race_number) + "レース";
  const std::string_view post = card.post_time;
  header.post_time =
      Shown(Characters(post, 1, 2)) + "時" + Shown(Characters(post, 3, 2)) + "分 発走";
  header.title1 = Shown(TrimControls(card.title1));
  header.title2 = Shown(TrimControls(card.title2));
  header.distance = Shown(card.distance_prefix) + Shown(card.distance) + "m";
  return header;
}

}  // namespace velmora::patdata
