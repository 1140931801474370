#include "patdata/race_card_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "patdata/race_card_fixture.h"
#include "platform/sim/sim_test_support.h"
#include "resources/main_form_controls.h"
#include "resources/main_form_design.h"

namespace velmora::patdata {
namespace {

using testing_support::OddsFixture;
using testing_support::RaceCardFixture;
namespace idx = state::run_index;

// What the board shows, control by control, except the mark's visibility.
struct BoardControl {
  std::string name, caption;
  bool enabled;
  int top;
  friend bool operator==(const BoardControl&, const BoardControl&) = default;
};
std::vector<BoardControl> Board(const ui::Form& form) {
  std::vector<BoardControl> board;
  for (const auto& control : form.controls()) {
    if (control->parent() != controls::kSyutubaPanel) continue;
    board.push_back({control->name(), control->caption(), control->enabled(), control->top()});
  }
  return board;
}

class RaceCardViewTest : public testing::Test {
 public:
  RaceCardViewTest() : main(resources::MainFormDesign()) {
    state.settings.pat_dir = "C:\\Pat98\\";
    state.meeting.keibajou_code = 9;
    state.meeting.kaisai_nichi = 4;
    state.run[idx::kBetRace] = 11;
    state.run[idx::kBuyMethod] = 0;
  }

  static std::string CardPath(int race) {
    return "C:\\Pat98\\De-94" + std::string(1, "0123456789abc"[race]) + ".jra";
  }
  static std::string OddsPath(int race) {
    return "C:\\Pat98\\Zo-94" + std::string(1, "0123456789abc"[race]) + ".jra";
  }
  void WriteCard(const RaceCardFixture& card, int race = 11) {
    w.world.WriteFile(CardPath(race), card.Text());
  }
  void WriteOdds(const OddsFixture& odds, int race = 11) {
    w.world.WriteFile(OddsPath(race), odds.Text());
  }
  void Remove(const std::string& path) { std::filesystem::remove(w.world.HostPath(path)); }

  std::int32_t View() {
    return Syutuba(w.world.platform().files, main, state, FileDay{w.world.Now(), odds_ordered});
  }
  std::int32_t StartTimes() { return GetStartTime(w.world.platform().files, state, w.world.Now()); }

  const std::string& Caption(std::string_view name) { return main[name].caption(); }
  const std::string& Status() { return Caption(controls::kLabelGTime); }
  bool MarkShown() {
    EXPECT_EQ(main[controls::kImageMark].visible(), main[controls::kLabelMark].visible());
    return main[controls::kImageMark].visible();
  }
  bool RowEnabled(int row) {
    const bool enabled = main[controls::LabelUmaB(row)].enabled();
    EXPECT_EQ(main[controls::LabelName(row)].enabled(), enabled) << row;
    EXPECT_EQ(main[controls::LabelRMan(row)].enabled(), enabled) << row;
    EXPECT_EQ(main[controls::LabelPays(row)].enabled(), enabled) << row;
    return enabled;
  }

  platform::sim::ScratchWorld w;
  ui::Form main;
  state::ProgramState state;
  std::optional<platform::LocalTime> odds_ordered;
};

// A 16-horse 阪神 card with Japanese names; horse 4 is out of the race.
RaceCardFixture RealisticCard() {
  RaceCardFixture card(16);
  card.title1 = "  第８３回　桜花賞　";
  card.title2 = "サラ系３歳オープン\t";
  card.horse(4).status = "9";
  card.horse(7).name = "キタサンブラック";
  card.horse(7).rider = "武豊";
  return card;
}
OddsFixture RealisticOdds() {
  OddsFixture odds({35, 125, 41, 0, 10, 88, 64, 999, 150, 230, 72, 56, 1203, 97, 310, 45});
  odds.odds(4) = testing_support::kScratched;
  return odds;
}

TEST_F(RaceCardViewTest, ARealisticCardFillsTheBoardAndMarksTheChosenHorse) {
  WriteCard(RealisticCard());
  WriteOdds(RealisticOdds());
  state.run[idx::kPopularityRank] = 1;  // rank 2: horse 1 at 3.5

  EXPECT_EQ(View(), 1);

  EXPECT_EQ(Caption(controls::kLabelDate), "2026年04月12日");
  EXPECT_EQ(Caption(controls::kLabelCorse), "第03回阪神競馬04日目");
  EXPECT_EQ(Caption(controls::kLabelRace), "11レース");
  EXPECT_EQ(Caption(controls::kLabelGOpen), "15時40分 発走");
  EXPECT_EQ(Caption(controls::kLabelMName), "第８３回　桜花賞　");
  EXPECT_EQ(Caption(controls::kLabelRName), "サラ系３歳オープン");
  EXPECT_EQ(Caption(controls::kLabelLeng), "芝1600m");
  EXPECT_EQ(Status(), "オッズデータ取得完了");

  // Rows as stored, blanks and all.
  EXPECT_EQ(Caption(controls::LabelUmaB(1)), " 1");
  EXPECT_EQ(Caption(controls::LabelUmaB(16)), "16");
  EXPECT_EQ(Caption(controls::LabelName(7)), "キタサンブラック  ");
  EXPECT_EQ(Caption(controls::LabelRMan(7)), "武豊" + std::string(14, ' '));
  EXPECT_EQ(Caption(controls::LabelPays(1)), "  3.5");
  EXPECT_EQ(Caption(controls::LabelPays(4)), " ﾄﾘｹｼ");
  EXPECT_EQ(Caption(controls::LabelPays(13)), "120.3");
  EXPECT_EQ(Caption(controls::LabelUmaB(17)), "  ");
  EXPECT_EQ(Caption(controls::LabelName(18)), std::string(18, ' '));
  EXPECT_EQ(Caption(controls::LabelPays(18)), "     ");
  for (int row = 1; row <= 18; ++row) EXPECT_EQ(RowEnabled(row), row != 4) << row;

  EXPECT_TRUE(MarkShown());
  EXPECT_EQ(main[controls::kImageMark].top(), main[controls::LabelPays(1)].top());
  EXPECT_EQ(Caption(controls::kLabelMark), "購入 単勝馬券");
}

TEST_F(RaceCardViewTest, TheMarkMovesSixteenPixelsARowAndHidesWithoutAHorse) {
  WriteCard(RaceCardFixture(18));
  state.run[idx::kBuyMethod] = 1;
  const int first_row = main[controls::LabelPays(1)].top();
  ASSERT_EQ(first_row, 72);
  for (int horse : {1, 2, 9, 18}) {
    SCOPED_TRACE(horse);
    state.run.RaceHorse(11) = horse;
    EXPECT_EQ(View(), horse);
    EXPECT_TRUE(MarkShown());
    EXPECT_EQ(main[controls::kImageMark].top(), first_row + 16 * (horse - 1));
    EXPECT_EQ(main[controls::kLabelMark].top(), first_row + 16 * (horse - 1) + 18);
  }

  state.run.RaceHorse(11) = 0;
  EXPECT_EQ(View(), 0);
  EXPECT_FALSE(MarkShown());

  state.run.RaceHorse(11) = 3;
  EXPECT_EQ(View(), 3);
  state.run[idx::kBuyMethod] = 0;  // popularity without odds: ask again
  EXPECT_EQ(View(), 99);
  EXPECT_FALSE(MarkShown());
}

TEST_F(RaceCardViewTest, AMissingOrShortRaceCardAsksAgainAndLeavesTheBoardAsItWas) {
  WriteCard(RealisticCard());
  WriteOdds(RealisticOdds());
  ASSERT_EQ(View(), 5);  // the favourite at 1.0
  ASSERT_TRUE(MarkShown());
  const std::vector<BoardControl> before = Board(main);

  RaceCardFixture other(8);
  other.race = "12";
  other.size = kRaceCardBlock - 1;
  WriteCard(other);
  EXPECT_EQ(View(), 99);
  EXPECT_EQ(Board(main), before);
  EXPECT_FALSE(MarkShown());

  Remove(CardPath(11));
  EXPECT_EQ(View(), 99);
  EXPECT_EQ(Board(main), before);

  other.size = kRaceCardBlock;  // exactly the block is a whole card
  WriteCard(other);
  EXPECT_EQ(View(), 5);
  EXPECT_EQ(Caption(controls::kLabelRace), "12レース");
}

TEST_F(RaceCardViewTest, MissingOddsLeaveTheColumnEmptyAndOnlyPopularityAsksAgain) {
  WriteCard(RealisticCard());
  WriteOdds(RealisticOdds());
  ASSERT_EQ(View(), 5);
  Remove(OddsPath(11));

  EXPECT_EQ(View(), 99);
  EXPECT_EQ(Status(), "オッズデータ未取得");
  for (int row = 1; row <= 18; ++row) EXPECT_EQ(Caption(controls::LabelPays(row)), "") << row;
  EXPECT_EQ(Caption(controls::LabelName(7)), "キタサンブラック  ");
  EXPECT_FALSE(MarkShown());

  state.run[idx::kBuyMethod] = 1;
  state.run.RaceHorse(11) = 7;
  EXPECT_EQ(View(), 7);
  EXPECT_EQ(Status(), "オッズデータ未取得");
  EXPECT_TRUE(MarkShown());
}

TEST_F(RaceCardViewTest, AFileOfAnotherDayOrOddsFromBeforeTheirOrderAreTakenAsMissing) {
  // PAT's names hold no year: last year's meeting of the same day number left files of
  // the same names.
  auto last_year = [&](const std::string& path) {
    platform::LocalTime when = w.world.Now();
    when.year -= 1;
    std::string error;
    ASSERT_TRUE(w.world.platform().files.SetWrittenAt(path, when, error)) << error;
  };
  WriteCard(RealisticCard());
  WriteCard(RealisticCard(), 1);
  WriteOdds(RealisticOdds());
  ASSERT_EQ(View(), 5);
  ASSERT_EQ(StartTimes(), 1);

  last_year(OddsPath(11));
  EXPECT_EQ(View(), 99);  // the popularity rule has no odds of today
  EXPECT_EQ(Status(), "オッズデータ未取得");

  // Today's odds, but from before the program ordered them.
  WriteOdds(RealisticOdds());
  w.world.RunFor(1000);
  odds_ordered = w.world.Now();
  EXPECT_EQ(View(), 99);
  EXPECT_EQ(Status(), "オッズデータ未取得");
  WriteOdds(RealisticOdds());  // brought by the order
  EXPECT_EQ(View(), 5);

  // Last year's card: the race cannot be read, and the day's count does not start.
  last_year(CardPath(11));
  EXPECT_EQ(View(), 99);
  last_year(CardPath(1));
  EXPECT_EQ(StartTimes(), 0);
}

TEST_F(RaceCardViewTest, AShortOddsFileIsNeverRanked) {
  WriteCard(RealisticCard());
  WriteOdds(RealisticOdds());
  ASSERT_EQ(View(), 5);
  OddsFixture short_odds = RealisticOdds();
  short_odds.size = kOddsFileBlock - 1;
  WriteOdds(short_odds);

  EXPECT_EQ(View(), 99);
  EXPECT_EQ(Status(), "オッズデータ不完全");
  for (int row = 1; row <= 18; ++row) EXPECT_EQ(Caption(controls::LabelPays(row)), "") << row;
  EXPECT_FALSE(MarkShown());

  // The designated rule needs no odds: the status line keeps "no data".
  state.run[idx::kBuyMethod] = 1;
  state.run.RaceHorse(11) = 2;
  EXPECT_EQ(View(), 2);
  EXPECT_EQ(Status(), "未データ");
}

TEST_F(RaceCardViewTest, AHorseOutOfTheRaceAtTheTargetRankMeansNoPurchase) {
  RaceCardFixture card = RealisticCard();
  card.horse(5).status = "9";  // the favourite, still priced at 1.0
  WriteCard(card);
  WriteOdds(RealisticOdds());
  EXPECT_EQ(View(), 0);
  EXPECT_FALSE(RowEnabled(5));
  EXPECT_FALSE(RowEnabled(4));
  EXPECT_TRUE(RowEnabled(6));
  EXPECT_FALSE(MarkShown());
  EXPECT_EQ(Status(), "オッズデータ取得完了");

  // The next race's card enables the rows again.
  WriteCard(RaceCardFixture(16));
  EXPECT_EQ(View(), 5);
  for (int row = 1; row <= 18; ++row) EXPECT_TRUE(RowEnabled(row)) << row;
}

TEST_F(RaceCardViewTest, RefusedRacesShowTheirReasonInTheStatusLine) {
  WriteCard(RealisticCard());
  WriteOdds(RealisticOdds());
  struct Case {
    const char* what;
    int bet_race, buy_method, race_horse;
    std::string starters;
    std::string status;
  };
  const Case cases[] = {
      {"starters past 18, popularity", 11, 0, 0, "19", "出走頭数が不正です(19)"},
      {"starters past 18, designated", 11, 1, 2, "19", "出走頭数が不正です(19)"},
      {"starters no number", 11, 0, 0, "x ", "出走頭数が不正です(x )"},
      {"registered horse past 18", 11, 1, 19, "16", "指定馬番が不正です(19)"},
      {"no race 0", 0, 0, 0, "16", "レース番号が不正です(0)"},
      {"no race 13", 13, 1, 0, "16", "レース番号が不正です(13)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaceCardFixture card = RealisticCard();
    card.starters = c.starters;
    WriteCard(card);
    state.run[idx::kBetRace] = c.bet_race;
    state.run[idx::kBuyMethod] = c.buy_method;
    if (c.bet_race == 11) state.run.RaceHorse(11) = c.race_horse;
    EXPECT_EQ(View(), 0);
    EXPECT_EQ(Status(), c.status);
    EXPECT_FALSE(MarkShown());
  }
}

TEST_F(RaceCardViewTest, AFileThatCannotBeOpenedIsAnErrorNamingItAndChangesNothing) {
  WriteCard(RealisticCard());
  WriteOdds(RealisticOdds());
  ASSERT_EQ(View(), 5);
  const std::vector<BoardControl> before = Board(main);
  WriteCard(RaceCardFixture(8));

  for (const std::string& path : {CardPath(11), OddsPath(11)}) {
    SCOPED_TRACE(path);
    w.world.SetUnreadable(path, true);
    try {
      View();
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("開けません"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Board(main), before);
    w.world.SetUnreadable(path, false);
  }
}

TEST_F(RaceCardViewTest, PostTimesOfTheConsecutiveRacesFromRaceOne) {
  auto card_at = [](const char* post_time) {
    RaceCardFixture card;
    card.post_time = post_time;
    return card;
  };
  for (int race = 1; race <= 11; ++race) {
    char post[16];
    std::snprintf(post, sizeof post, "%02d%02d", 9 + race / 2, 30 * (race % 2));
    WriteCard(card_at(post), race);
  }
  state.post_time[12] = "1630";

  EXPECT_EQ(StartTimes(), 11);
  EXPECT_EQ(state.post_time[1], "0930");
  EXPECT_EQ(state.post_time[2], "1000");
  EXPECT_EQ(state.post_time[11], "1430");
  EXPECT_EQ(state.post_time[12], "1630");  // not reached: kept

  WriteCard(card_at("1500"), 12);
  EXPECT_EQ(StartTimes(), 12);
  EXPECT_EQ(state.post_time[12], "1500");

  // A short card counts as unread, gives "0000" and ends the count.
  RaceCardFixture short_card = card_at("1100");
  short_card.size = kRaceCardBlock - 1;
  WriteCard(short_card, 5);
  RaceCardFixture whole_card = card_at("1030");
  whole_card.size = kRaceCardBlock;
  WriteCard(whole_card, 4);
  EXPECT_EQ(StartTimes(), 4);
  EXPECT_EQ(state.post_time[4], "1030");
  EXPECT_EQ(state.post_time[5], "0000");
  EXPECT_EQ(state.post_time[6], "1200");

  // Without race 1 nothing counts, whatever follows.
  Remove(CardPath(1));
  EXPECT_EQ(StartTimes(), 0);
  EXPECT_EQ(state.post_time[1], "0930");
}

TEST_F(RaceCardViewTest, PostTimesStopAtACardThatCannotBeOpenedWithAnError) {
  WriteCard(RaceCardFixture(), 1);
  WriteCard(RaceCardFixture(), 2);
  w.world.SetUnreadable(CardPath(2), true);
  try {
    StartTimes();
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(CardPath(2)), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace velmora::patdata
