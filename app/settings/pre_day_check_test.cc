// The check before the day: each check's line for the facts that matter, and the whole
// check from the menu on the simulated machine, with the stand-in as PAT.
#include "app/settings/pre_day_check.h"

#include <gtest/gtest.h>

#include "harness/program_on_sim_test_support.h"

namespace velmora::app {
namespace {

// A machine ready for the day.
PreDayFacts Ready() {
  PreDayFacts facts;
  facts.pat_dir = "C:\\Pat98";
  facts.pat_dir_exists = true;
  facts.pat_program = "C:\\Pat98\\Pat98.Exe";
  facts.pat_program_is = StandInProof::kNotOurs;
  facts.patwin_exists = true;
  facts.patwin_number = "12345678";
  facts.subscriber = "12345678";
  facts.pin = "8147";
  facts.buy_method = 1;
  facts.horses[0] = 2;
  facts.stakes.fill(100);
  facts.clock_text = "9:20:05";
  facts.trial_passed = true;
  return facts;
}

std::string Marks(const std::vector<CheckLine>& lines) {
  std::string marks;
  for (const CheckLine& line : lines) {
    marks += line.mark == CheckMark::kGood ? 'o' : line.mark == CheckMark::kWarning ? '^' : 'x';
  }
  return marks;
}

TEST(PreDayCheckTest, OneLinePerCheckMarkedByWhatItFound) {
  // Lines: folder, program, trial, patwin.def, subscriber, PIN, stakes, bets, clock, PAT
  // running, the control speed.
  const struct {
    const char* what;
    void (*change)(PreDayFacts&);
    const char* marks;
    std::string says;  // in the line that changed
  } cases[] = {
      {"ready", [](PreDayFacts&) {}, "ooooooooooo", "9時35分になるとログインします"},
      {"no folder", [](PreDayFacts& f) { f.pat_dir_exists = false; }, "xooooooo",
       "C:\\Pat98 がありません"},
      {"no program", [](PreDayFacts& f) { f.pat_program_is = StandInProof::kMissing; },
       "oxoooooooo", "Pat98.Exe がありません"},
      {"the stand-in as PAT", [](PreDayFacts& f) { f.pat_program_is = StandInProof::kOurs; },
       "oxooooooooo", "練習用プログラム"},
      {"a rehearsal's stand-in",
       [](PreDayFacts& f) {
         f.rehearsal = true;
         f.pat_program_is = StandInProof::kOurs;
       },
       "ooooooooooo", "練習用プログラムです"},
      {"a rehearsal's real PAT", [](PreDayFacts& f) { f.rehearsal = true; }, "oxooooooooo",
       "リハーサルでは起動しません"},
      {"no patwin.def",
       [](PreDayFacts& f) {
         f.patwin_exists = false;
         f.patwin_number.reset();
       },
       "ooo^ooooooo", "patwin.def がありません"},
      {"numbers differ", [](PreDayFacts& f) { f.patwin_number = "87654321"; }, "oooo^oooooo",
       "patwin.def の番号と違います"},
      {"number unset", [](PreDayFacts& f) { f.subscriber = "00000000"; }, "ooooxoooooo",
       "加入者番号が設定されていません"},
      {"no PIN", [](PreDayFacts& f) { f.pin.clear(); }, "oooooxooooo", "暗証番号が入っていません"},
      // The stake rule's one message, named for its step.
      {"a stake PAT cannot key", [](PreDayFacts& f) { f.stakes[6] = 150; }, "ooooooxoooo",
       "7段目の" + state::Stop(state::StopId::kStakeRefused, {"150"}).Text()},
      {"a first stake of 0", [](PreDayFacts& f) { f.stakes[0] = 0; }, "oooooo^oooo",
       "何も買いません"},
      {"no horse", [](PreDayFacts& f) { f.horses.fill(0); }, "oooooooxooo", "馬番が一つも"},
      {"the popularity rule", [](PreDayFacts& f) { f.buy_method = 2; }, "ooooooooooo", "1番人気"},
      {"an unreadable clock", [](PreDayFacts& f) { f.clock_text = "午前9時"; }, "ooooooooxoo",
       "時刻を読めません"},
      {"past the gate", [](PreDayFacts& f) { f.clock_text = "10:00:00"; }, "ooooooooooo",
       "すぐにログインします"},
      {"PAT at its log-in", [](PreDayFacts& f) { f.pat_windows = {"JRA PAT  for  Win 98/95"}; },
       "ooooooooooo", "ログイン画面で待っています"},
      {"PAT past its log-in", [](PreDayFacts& f) { f.pat_windows = {"JRA PAT for Win98/95"}; },
       "ooooooooo^o", "PAT を終了してから"},
      {"no trial passed since PAT's program changed",
       [](PreDayFacts& f) { f.trial_passed = false; }, "oo^oooooooo",
       "「PAT試走（購入しない）」がまだ違いなく終わっていません"},
      // What each speed does, and that the waits for the clock last the same at any.
      {"the fastest speed", [](PreDayFacts& f) { f.interval_ms = 20; }, "ooooooooooo",
       "制御速度 1：手順を 0.02 秒ごとに進め、PAT の画面を 15 回（0.3 秒）まで待ちます。時刻を待つ"
       "手順（オッズと結果の時刻待ち）は、どの速さでも 1 時間まで待ちます。"},
      {"the slowest speed", [](PreDayFacts& f) { f.interval_ms = 3000; }, "ooooooooooo",
       "制御速度 5：手順を 3 秒ごとに進め、PAT の画面を 15 回（45 秒）まで待ちます。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PreDayFacts facts = Ready();
    c.change(facts);
    const std::vector<CheckLine> lines = PreDayCheck(facts);
    EXPECT_EQ(Marks(lines), c.marks);
    const std::string text = PreDayCheckText(lines);
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    // The account is never shown.
    EXPECT_EQ(text.find("12345678"), std::string::npos);
    EXPECT_EQ(text.find("8147"), std::string::npos);
  }
}

class PreDayCheckOnSimTest : public testing_support::ProgramOnSim {};

TEST_F(PreDayCheckOnSimTest, FromTheMenuWithTheStandInAsPatAndPatRunning) {
  Install(
      "date 2026-03-01\naccount subscriber=12345678 pin=8147\nmeeting 阪神 kai=2 nichi=6\n"
      "  fill races=12 seed=11 first-post=10:05\n");
  form().MenuClick("PatCheck");
  ASSERT_EQ(world().message_boxes().size(), 1u);
  const std::string before = world().message_boxes()[0].text;
  // The stand-in is no PAT to buy with; it is not running yet.
  EXPECT_NE(before.find("× C:\\Pat98\\Pat98.Exe は Velmora の練習用プログラム"), std::string::npos)
      << before;
  EXPECT_NE(before.find("○ PAT は起動していません。"), std::string::npos) << before;
  EXPECT_NE(before.find("○ 時計 9:40:00"), std::string::npos) << before;

  // A run past its log-in: the check says PAT is running, and it changes nothing.
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStep(4, 10 * 60 * 1000));
  form().MenuClick("PatCheck");
  const std::string during = world().message_boxes().back().text;
  EXPECT_NE(during.find("△ PAT がすでに起動しています"), std::string::npos) << during;
  EXPECT_TRUE(sequencer().Running());
  EXPECT_FALSE(state().journal.stop) << state().journal.stop->Text();
}

}  // namespace
}  // namespace velmora::app
