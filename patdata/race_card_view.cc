#include "patdata/race_card_view.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "patdata/horse_choice.h"
#include "patdata/odds_file.h"
#include "patdata/pat_file_start.h"
#include "patdata/race_card_file.h"
#include "patdata/race_file_names.h"
#include "platform/text_codec.h"
#include "resources/main_form_controls.h"
#include "state/money.h"

namespace velmora::patdata {
namespace {

constexpr int kRaces = state::kMaxRaces;
constexpr int kRowPitch = 16;         // the board's rows are 16 pixels apart
constexpr int kMarkCaptionDrop = 18;  // the mark's caption sits under its picture
constexpr std::string_view kUnreadPostTime = "0000";

// A race card on disk: `record` only when the file holds the whole block.
struct CardOnDisk {
  bool exists = false;
  std::optional<RaceCardRecord> record;
};

CardOnDisk ReadRaceCard(platform::FileSystem& files, const state::ProgramState& state, int race,
                        const platform::LocalTime& today) {
  const std::string path = RaceCardFilePath(state.settings.pat_dir, state.meeting.keibajou_code,
                                            state.meeting.kaisai_nichi, race);
  const auto bytes =
      ReadThisDaysFileStart(files, path, kRaceCardBlock, "出馬表ファイル", FileDay{today, {}});
  if (!bytes) return {};
  return {true, ReadRaceCardFile(*bytes).record};
}

OddsInput ReadOdds(platform::FileSystem& files, const state::ProgramState& state, int race,
                   const FileDay& day) {
  const std::string path = OddsFilePath(state.settings.pat_dir, state.meeting.keibajou_code,
                                        state.meeting.kaisai_nichi, race);
  const auto bytes = ReadThisDaysFileStart(files, path, kOddsFileBlock, "オッズファイル", day);
  if (!bytes) return std::nullopt;
  return ReadOddsFile(*bytes);
}

void ShowRaceCard(ui::Form& main, const RaceCardRecord& card) {
  main[controls::kLabelGTime].SetCaption(kStatusNoData);
  for (int row = 1; row <= controls::kBoardRows; ++row) {
    for (const std::string& label : {controls::LabelUmaB(row), controls::LabelName(row),
                                     controls::LabelRMan(row), controls::LabelPays(row)}) {
      main[label].SetCaption("");
    }
  }

  const RaceCardHeader header = HeaderTexts(card);
  main[controls::kLabelDate].SetCaption(header.date);
  main[controls::kLabelCorse].SetCaption(header.course);
  main[controls::kLabelLeng].SetCaption(header.distance);
  main[controls::kLabelMName].SetCaption(header.title1);
  main[controls::kLabelRName].SetCaption(header.title2);
  main[controls::kLabelRace].SetCaption(header.race);
  main[controls::kLabelGOpen].SetCaption(header.post_time);

  for (int row = 1; row <= controls::kBoardRows; ++row) {
    const HorseRecord& horse = card.horses[static_cast<std::size_t>(row - 1)];
    main[controls::LabelUmaB(row)].SetCaption(platform::Cp932ToUtf8(horse.number));
    main[controls::LabelName(row)].SetCaption(platform::Cp932ToUtf8(horse.name));
    main[controls::LabelRMan(row)].SetCaption(platform::Cp932ToUtf8(horse.rider));
    // A horse out of the race is drawn greyed.
    const bool running = !IsOutOfRace(horse);
    for (const std::string& label : {controls::LabelUmaB(row), controls::LabelName(row),
                                     controls::LabelRMan(row), controls::LabelPays(row)}) {
      main[label].SetEnabled(running);
    }
  }
}

void ShowOdds(ui::Form& main, const OddsInput& odds) {
  if (!odds) {
    main[controls::kLabelGTime].SetCaption(kStatusOddsMissing);
    return;
  }
  if (!odds->record) return;  // short: the status stays "no data", the column empty
  main[controls::kLabelGTime].SetCaption(kStatusOddsRead);
  for (int row = 1; row <= controls::kBoardRows; ++row) {
    main[controls::LabelPays(row)].SetCaption(
        platform::Cp932ToUtf8(odds->record->texts[static_cast<std::size_t>(row - 1)]));
  }
}

void HideMark(ui::Form& main) {
  main[controls::kImageMark].Hide();
  main[controls::kLabelMark].Hide();
}

void ShowMark(ui::Form& main, std::int32_t horse) {
  const int top = main[controls::LabelPays(1)].top() + kRowPitch * (horse - 1);
  main[controls::kImageMark].SetTop(top);
  main[controls::kLabelMark].SetTop(top + kMarkCaptionDrop);
  main[controls::kImageMark].Show();
  main[controls::kLabelMark].Show();
}

// The chosen horse's rank and odds as the odds file gave them, for the day's report.
void NoteLook(const RaceCardRecord& card, const OddsInput& odds, const BetRule& rule,
              const HorseChoice& choice, state::JournalEntry& look) {
  look.kind = state::JournalEntry::Kind::kRaceLooked;
  look.post_time = card.post_time;
  look.buy_method = rule.buy_method;
  look.horse = choice.horse;
  look.reason = choice.reason;
  if (choice.horse < 1 || choice.horse > kHorseRecords || !odds || !odds->record) return;
  const OddsValue value =
      ReadOddsText(odds->record->texts[static_cast<std::size_t>(choice.horse - 1)]);
  if (value.kind == OddsKind::kNumber) look.odds_tenths = value.tenths;
  const std::vector<std::int32_t> order =
      PopularityOrder(*odds->record, StarterCount(card).value_or(kHorseRecords));
  const auto at = std::find(order.begin(), order.end(), choice.horse);
  if (at != order.end()) look.popularity_rank = static_cast<std::int32_t>(at - order.begin()) + 1;
}

BetRule RuleOf(const state::RunTable& run, int race) {
  BetRule rule;
  rule.buy_method = run[state::run_index::kBuyMethod];
  rule.race_horse = run.RaceHorse(race);
  rule.popularity_rank = run[state::run_index::kPopularityRank];
  rule.min_odds = run[state::run_index::kMinOdds];
  return rule;
}

}  // namespace

std::int32_t Syutuba(platform::FileSystem& files, ui::Form& main, const state::ProgramState& state,
                     const FileDay& odds_day, state::JournalEntry* look) {
  HideMark(main);
  const std::int32_t race = state.run[state::run_index::kBetRace];
  if (race < 1 || race > kRaces) {
    // No race to read: asking again would only ask for the same race again.
    main[controls::kLabelGTime].SetCaption("レース番号が不正です(" + std::to_string(race) + ")");
    return 0;
  }

  const CardOnDisk card = ReadRaceCard(files, state, race, odds_day.today);
  if (!card.record) return kChoiceUnreadable;
  const OddsInput odds = ReadOdds(files, state, race, odds_day);

  ShowRaceCard(main, *card.record);
  ShowOdds(main, odds);
  const HorseChoice choice = ChooseHorse(*card.record, odds, RuleOf(state.run, race));
  if (!choice.reason.empty()) main[controls::kLabelGTime].SetCaption(choice.reason);
  if (choice.horse >= 1 && choice.horse <= kHorseRecords) ShowMark(main, choice.horse);
  if (look) NoteLook(*card.record, odds, RuleOf(state.run, race), choice, *look);
  return choice.horse;
}

std::int32_t GetStartTime(platform::FileSystem& files, state::ProgramState& state,
                          const platform::LocalTime& today) {
  for (int race = 1; race <= kRaces; ++race) {
    const CardOnDisk card = ReadRaceCard(files, state, race, today);
    if (!card.exists) return race - 1;
    if (!card.record) {
      state.post_time[static_cast<std::size_t>(race)] = kUnreadPostTime;
      return race - 1;
    }
    state.post_time[static_cast<std::size_t>(race)] = card.record->post_time;
  }
  return kRaces;
}

}  // namespace velmora::patdata
