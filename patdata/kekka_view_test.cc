#include "patdata/kekka_view.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "patdata/result_fixture.h"
#include "platform/sim/sim_test_support.h"
#include "resources/main_form_controls.h"
#include "resources/main_form_design.h"
#include "ui/pictures.h"

namespace velmora::patdata {
namespace {

using testing_support::ResultFixture;
namespace run_index = state::run_index;

constexpr const char* kResultPath = "C:\\Pat98\\Ks-5248b.jra";  // course 5, 4th, day 8, race 11
constexpr std::int32_t kBetWin = 1;
constexpr std::int32_t kBetPlace = 2;
constexpr int kUma1Start = 291 + 80;
constexpr int kUma2Start = 291 + 40;

// Everything the board shows, control by control, with its timer and frame.
struct BoardControl {
  std::string name, caption;
  bool visible;
  int left;
  std::string picture;
  friend bool operator==(const BoardControl&, const BoardControl&) = default;
};
struct Board {
  std::vector<BoardControl> controls;
  bool timer;
  std::int32_t frame;
  friend bool operator==(const Board&, const Board&) = default;
};

// Which of the labels the animation reveals are visible, as 0s and 1s: placings 1-5,
// race time, margins 1-4, lamp, "確定".
std::string Revealed(const ui::Form& form) {
  std::string shown;
  auto add = [&](std::string_view name) { shown += form[name].visible() ? '1' : '0'; };
  for (std::string_view placing : controls::kLabelChaku) add(placing);
  shown += ' ';
  add(controls::kLabelRaceTime);
  shown += ' ';
  for (std::string_view margin : controls::kLabelChakusa) add(margin);
  shown += ' ';
  add(controls::kLabelLanp);
  add(controls::kLabelKakutei);
  return shown;
}

class KekkaViewTest : public testing::Test {
 public:
  KekkaViewTest() : main(resources::MainFormDesign()) {
    state.settings.pat_dir = "C:\\Pat98\\";
    state.meeting.keibajou_code = 5;
    state.meeting.kaisai_kai = 4;
    state.meeting.kaisai_nichi = 8;
    Run(run_index::kResultRace) = 11;
    Run(run_index::kBetKind) = kBetWin;
    Run(run_index::kChosenHorse) = 7;
    Run(run_index::kStakeNow) = 300;
  }

  std::int32_t& Run(int index) { return state.run[index]; }
  void Write(const ResultFixture& result, const std::string& path = kResultPath) {
    w.world.WriteFile(path, result.Text());
  }
  void Remove(const std::string& path) { std::filesystem::remove(w.world.HostPath(path)); }

  std::int32_t View() {
    return KekkaView(w.world.platform().files, main, state, FileDay{w.world.Now(), ordered});
  }
  void Tick(int frames) {
    for (int i = 0; i < frames; ++i) KekkaTimerTimer(main, state.run);
  }

  Board Snapshot() {
    Board board{{}, Timer().enabled(), Run(run_index::kBoardFrame)};
    const ui::Control& panel = main[controls::kKekkaPanel];
    board.controls.push_back({panel.name(), "", panel.visible(), panel.left(), ""});
    for (const auto& control : main.controls()) {
      if (control->parent() != controls::kKekkaPanel) continue;
      board.controls.push_back({control->name(), control->caption(), control->visible(),
                                control->left(), control->picture()});
    }
    return board;
  }
  ui::Timer& Timer() { return main.GetTimer(controls::kKekkaTimer); }
  const std::string& Caption(std::string_view name) const { return main[name].caption(); }
  int Left(std::string_view name) const { return main[name].left(); }

  platform::sim::ScratchWorld w;
  ui::Form main;
  state::ProgramState state;
  std::optional<platform::LocalTime> ordered;  // when the result was ordered
};

TEST_F(KekkaViewTest, ShowsTheResultAsItStandsFromFrameZero) {
  ResultFixture result;
  result.race = "05";
  result.pad = ' ';  // blanks after a text are shown with it
  result.placings = {"07", " 3", "12", "01", "09"};
  Write(result);

  EXPECT_EQ(View(), kKekkaHit);

  EXPECT_TRUE(main[controls::kKekkaPanel].visible());
  EXPECT_EQ(Caption(controls::kLabelRaceNo), "05");
  EXPECT_EQ(Caption(controls::kLabelKeibajou), "京都");
  const std::array<std::string, 5> placings = {"07", " 3", "12", "01", "09"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Caption(controls::kLabelChaku[k]), placings[k]) << k;
  EXPECT_EQ(Caption(controls::kLabelRaceTime), "1.34.5");
  const std::array<std::string, 4> margins = {"クビ  ", "1/2   ", "1.1/2 ", "ハナ  "};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Caption(controls::kLabelChakusa[k]), margins[k]) << k;
  EXPECT_EQ(Caption(controls::kLabelSiba), "良  ");
  EXPECT_EQ(Caption(controls::kLabeldato), "稍重");

  // Everything the animation reveals waits for its frame; the goings show at once.
  EXPECT_EQ(Revealed(main), "00000 0 0000 00");
  EXPECT_TRUE(main[controls::kLabelSiba].visible());
  EXPECT_TRUE(main[controls::kLabeldato].visible());
  EXPECT_EQ(Left(controls::kImageUma1), 371);
  EXPECT_EQ(Left(controls::kImageUma2), 331);
  EXPECT_TRUE(Timer().enabled());
  EXPECT_EQ(Run(run_index::kBoardFrame), 0);
  EXPECT_EQ(Run(run_index::kReturnNow), 1680);
}

TEST_F(KekkaViewTest, HitOnlyWhenTheChosenHorseWonAndIsThePayoutEntrysHorse) {
  const struct {
    const char* what;
    const char* winner;
    const char* second;
    const char* payout_horse;
    const char* payout;
    std::int32_t chosen, stake, bet_kind;
    std::int32_t answer, return_yen;  // return_yen -1: ReturnNow untouched
  } cases[] = {
      {"hit", "07", "03", "07", "00000560", 7, 300, kBetWin, kKekkaHit, 1680},
      {"stake 100", "07", "03", "07", "00000120", 7, 100, kBetWin, kKekkaHit, 120},
      // A hit as for a win ticket, but the file's payout is the win payout: its return
      // is not known, and ReturnNow says nothing of it.
      {"a place ticket that won", "07", "03", "07", "00000560", 7, 300, kBetPlace, kKekkaHit, 0},
      {"a stake short of whole hundreds", "07", "03", "07", "00000560", 7, 350, kBetWin, kKekkaHit,
       1680},
      {"numbers with leading blanks", " 7", "03", " 7", "     560", 7, 300, kBetWin, kKekkaHit,
       1680},
      {"the largest return that fits", "07", "03", "07", "99999999", 7, 2100, kBetWin, kKekkaHit,
       2099999979},
      {"another horse won", "07", "03", "07", "00000560", 3, 300, kBetWin, kKekkaMiss, -1},
      {"a place ticket on the second", "07", "03", "07", "00000560", 3, 300, kBetPlace, kKekkaMiss,
       -1},
      {"won but the payout entry names another horse", "07", "03", "03", "00000560", 7, 300,
       kBetWin, kKekkaMiss, -1},
      {"the payout entry's horse did not win", "03", "07", "07", "00000560", 7, 300, kBetWin,
       kKekkaMiss, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResultFixture result;
    result.placings[0] = c.winner;
    result.placings[1] = c.second;
    result.payout_horse = c.payout_horse;
    result.payout = c.payout;
    Write(result);
    Run(run_index::kChosenHorse) = c.chosen;
    Run(run_index::kStakeNow) = c.stake;
    Run(run_index::kBetKind) = c.bet_kind;
    Run(run_index::kReturnNow) = -1;
    Run(run_index::kBoardFrame) = 77;

    EXPECT_EQ(View(), c.answer);
    EXPECT_EQ(Run(run_index::kReturnNow), c.return_yen);
    EXPECT_TRUE(main[controls::kKekkaPanel].visible());  // shown, hit or miss
    EXPECT_EQ(Run(run_index::kBoardFrame), 0);
  }
}

TEST_F(KekkaViewTest, TheFileOfTheResultRaceAtTheChosenMeeting) {
  const struct {
    std::int32_t course, race;
    const char* path;
  } cases[] = {
      {5, 11, "C:\\Pat98\\Ks-5248b.jra"},
      {5, 10, "C:\\Pat98\\Ks-5248a.jra"},
      {5, 0, "C:\\Pat98\\Ks-52480.jra"},  // before any result was fetched
      {0, 1, "C:\\Pat98\\Ks-a2481.jra"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    state.meeting.keibajou_code = c.course;
    Run(run_index::kResultRace) = c.race;
    KekkaHide(main);
    EXPECT_EQ(View(), kKekkaNone);

    Write(ResultFixture{}, c.path);
    EXPECT_EQ(View(), kKekkaHit);
    EXPECT_TRUE(main[controls::kKekkaPanel].visible());
    Remove(c.path);
  }
}

TEST_F(KekkaViewTest, WithoutAResultToReadTheBoardIsUntouched) {
  // A hidden board stays hidden.
  const Board hidden = Snapshot();
  EXPECT_EQ(View(), kKekkaNone);
  EXPECT_EQ(Snapshot(), hidden);

  // A board that is up goes on where it was.
  ResultFixture shown;
  shown.placings[0] = "03";  // a miss: ReturnNow stays 0
  Write(shown);
  ASSERT_EQ(View(), kKekkaMiss);
  Tick(30);
  const Board up = Snapshot();
  Run(run_index::kReturnNow) = 4321;

  ResultFixture cut;
  cut.size = kResultFileBlock - 1;
  ResultFixture empty;
  empty.size = 0;
  const struct {
    const char* what;
    std::function<void()> arrange;
  } cases[] = {
      {"missing", [&] { Remove(kResultPath); }},
      {"one byte short", [&] { Write(cut); }},
      {"empty", [&] { Write(empty); }},
      // The same name a year ago: last year's meeting of the same number.
      {"written last year",
       [&] {
         Write(ResultFixture{});
         std::string error;
         platform::LocalTime last_year = w.world.Now();
         last_year.year -= 1;
         ASSERT_TRUE(w.world.platform().files.SetWrittenAt(kResultPath, last_year, error));
       }},
      {"written before it was ordered",
       [&] {
         Write(ResultFixture{});
         w.world.RunFor(2000);
         ordered = w.world.Now();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ordered.reset();
    c.arrange();
    EXPECT_EQ(View(), kKekkaNone);
    EXPECT_EQ(Snapshot(), up);
    EXPECT_EQ(Run(run_index::kReturnNow), 4321);
  }
}

TEST_F(KekkaViewTest, AResultThatCannotBeSettledIsAnErrorAndChangesNothing) {
  Write(ResultFixture{});
  ASSERT_EQ(View(), kKekkaHit);
  Tick(70);
  const Board up = Snapshot();
  Run(run_index::kReturnNow) = 4321;

  ResultFixture no_winner;
  no_winner.placings[0] = "?7";
  ResultFixture no_payout;
  no_payout.payout = "56O";
  ResultFixture huge;
  huge.payout = "99999999";
  const struct {
    const char* what;
    std::function<void()> arrange, restore;
    std::string detail;
  } cases[] = {
      {"cannot be opened", [&] { w.world.SetUnreadable(kResultPath, true); },
       [&] { w.world.SetUnreadable(kResultPath, false); }, "開けません"},
      {"winner no number", [&] { Write(no_winner); }, [] {}, "1着馬番"},
      // A payout that is no number is an error even on a miss.
      {"payout no number",
       [&] {
         Write(no_payout);
         Run(run_index::kChosenHorse) = 3;
       },
       [&] { Run(run_index::kChosenHorse) = 7; }, "払戻金"},
      // 99999999 yen x 22 units does not fit 32 bits; never wrapped round.
      {"return beyond 32 bits",
       [&] {
         Write(huge);
         Run(run_index::kStakeNow) = 2200;
       },
       [&] { Run(run_index::kStakeNow) = 300; }, "2199999978円は扱える金額を超えています"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    try {
      View();
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      const std::string text = error.what();
      EXPECT_NE(text.find(kResultPath), std::string::npos) << text;
      EXPECT_NE(text.find(c.detail), std::string::npos) << text;
    }
    EXPECT_EQ(Snapshot(), up);
    EXPECT_EQ(Run(run_index::kReturnNow), 4321);
    c.restore();
  }
}

TEST_F(KekkaViewTest, TheBoardFrameByFrameUntilItClosesItself) {
  Write(ResultFixture{});
  ASSERT_EQ(View(), kKekkaHit);
  const struct {
    std::int32_t frame;    // the frame just ticked
    const char* revealed;  // placings, time, margins, lamp and "確定"
  } frames[] = {
      {0, "10000 0 0000 00"},  {8, "11111 0 0000 00"},  {10, "11111 1 0000 00"},
      {13, "11111 1 1000 00"}, {14, "00000 1 1100 00"}, {16, "00000 1 1111 00"},
      {21, "11111 1 1111 00"}, {28, "00000 1 1111 00"}, {35, "11111 1 1111 00"},
      {42, "00000 1 1111 00"}, {49, "11111 1 1111 00"}, {56, "00000 1 1111 00"},
      {59, "00000 1 1111 00"}, {60, "11111 1 1111 11"}, {599, "11111 1 1111 11"},
  };
  std::int32_t ticked = -1;
  for (const auto& f : frames) {
    SCOPED_TRACE(f.frame);
    Tick(f.frame - ticked);
    ticked = f.frame;
    EXPECT_EQ(Revealed(main), f.revealed);
    EXPECT_EQ(Run(run_index::kBoardFrame), f.frame + 1);
    EXPECT_TRUE(main[controls::kKekkaPanel].visible());
    EXPECT_TRUE(Timer().enabled());
    if (f.frame == 0) {
      EXPECT_EQ(Left(controls::kImageUma1), kUma1Start - 10);
      EXPECT_EQ(Left(controls::kImageUma2), kUma2Start - 12);
      EXPECT_EQ(main[controls::kImageUma1].picture(), ui::pictures::kHorseFrames[2]);
      EXPECT_EQ(main[controls::kImageUma2].picture(), ui::pictures::kHorseFrames[1]);
    }
    if (f.frame >= 42) {  // the horses stopped after 43 frames, off the board's left
      EXPECT_EQ(Left(controls::kImageUma1), kUma1Start - 430);
      EXPECT_EQ(Left(controls::kImageUma2), kUma2Start - 495);
    }
  }
  EXPECT_EQ(Caption(controls::kLabelKakutei), "確定");

  Tick(1);  // frame 600
  EXPECT_FALSE(main[controls::kKekkaPanel].visible());
  EXPECT_FALSE(Timer().enabled());
  EXPECT_EQ(Run(run_index::kBoardFrame), 601);
}

TEST_F(KekkaViewTest, ANewViewRestartsTheBoardWithTheFileReadAgain) {
  Write(ResultFixture{});
  ASSERT_EQ(View(), kKekkaHit);
  Tick(300);
  ASSERT_EQ(Revealed(main), "11111 1 1111 11");
  Run(run_index::kReturnNow) = 0;

  ResultFixture corrected;
  corrected.placings[1] = "05";
  corrected.payout = "00000610";
  Write(corrected);
  EXPECT_EQ(View(), kKekkaHit);
  EXPECT_EQ(Run(run_index::kReturnNow), 1830);  // the hit test ran again
  EXPECT_EQ(Run(run_index::kBoardFrame), 0);
  EXPECT_EQ(Revealed(main), "00000 0 0000 00");
  EXPECT_EQ(Left(controls::kImageUma1), kUma1Start);
  EXPECT_EQ(Left(controls::kImageUma2), kUma2Start);
  EXPECT_EQ(Caption(controls::kLabelChaku[1]), "05");
  EXPECT_TRUE(Timer().enabled());

  Tick(1);
  EXPECT_EQ(Revealed(main), "10000 0 0000 00");
  EXPECT_EQ(Left(controls::kImageUma1), kUma1Start - 10);
  EXPECT_EQ(Left(controls::kImageUma2), kUma2Start - 12);
}

}  // namespace
}  // namespace velmora::patdata
