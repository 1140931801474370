#include "app/main_window/main_form.h"

#include <gtest/gtest.h>

#include "app/velmora_main.h"
#include "patdata/result_fixture.h"
#include "platform/sim/sim_test_support.h"
#include "platform/text_codec.h"
#include "platform/window_messages.h"
#include "resources/main_form_controls.h"

namespace velmora::app {
namespace {

using platform::LocalTime;
namespace run_index = state::run_index;
constexpr unsigned kWmClose = 0x0010;

class MainFormTest : public ::testing::Test {
 protected:
  MainFormTest() : sim_(LocalTime{2026, 3, 1, 10, 0, 0, 0}) {}
  platform::sim::ScratchWorld sim_;
};

TEST_F(MainFormTest, FormShowShowsTheClockLoadsSettingsAndResetsTheCounters) {
  sim_.world.WriteFile(
      "C:\\Velmora\\Velmora.set",
      platform::Utf8ToCp932("[Option]\r\nPat98_ID=12345678\r\nPatControlSpeed=5\r\n"
                            "[買い目]\r\n3Race=7\r\n"));
  MainForm main(sim_.world.platform(), sim_.world.form_host());
  ui::Form& form = main.form();
  main.state().run.SetChaseStep(state::LadderStep(7));
  for (int i : {run_index::kInvestedTotal, run_index::kReturnNow}) main.state().run[i] = 700;
  form["BakenPanel"].Show();
  form["KekkaPanel"].Show();
  form.GetTimer("KekkaTimer").Arm();
  EXPECT_EQ(form.caption(), "Velmora");

  form.SetVisible(true);
  EXPECT_EQ(form.caption(), "Velmora Ver1.0d");
  EXPECT_EQ(form["TimePanel"].caption(), "10:00:00");
  EXPECT_EQ(main.state().settings.pat_id, "12345678");
  EXPECT_EQ(main.state().settings.pat_password, "8147");
  EXPECT_EQ(main.state().run.RaceHorse(3), 7);
  EXPECT_EQ(form.GetTimer("Mtrix_Timer").interval_ms(), 3000);
  EXPECT_FALSE(form.GetTimer("Mtrix_Timer").enabled());
  EXPECT_TRUE(form["ConSpeed5"].checked());
  EXPECT_FALSE(form["ConSpeed3"].checked());
  EXPECT_EQ(main.state().run.ChaseStep(), state::LadderStep::First());
  for (int i : {run_index::kInvestedTotal, run_index::kReturnNow}) {
    EXPECT_EQ(main.state().run[i], 0) << i;
  }
  EXPECT_FALSE(form["BakenPanel"].visible());
  EXPECT_FALSE(form["KekkaPanel"].visible());
  EXPECT_FALSE(form.GetTimer("KekkaTimer").enabled());

  // The clock keeps going: DateTimer writes the time every 300 ms.
  sim_.world.RunFor(1200);
  EXPECT_EQ(form["TimePanel"].caption(), "10:00:01");
}

struct Paint {
  std::string form;
  std::int64_t at_ms;
  std::string caption;
  std::string clock;
  bool splash_exists;
};

TEST_F(MainFormTest, StartUpShowsTheSplashForThreeSecondsWithoutHandlingMessages) {
  platform::Desktop& desktop = sim_.world.platform().desktop;
  std::vector<Paint> paints;
  sim_.world.OnRepaint([&](const ui::Form& form) {
    paints.push_back(Paint{form.name(), sim_.world.now_ms(), form.caption(),
                           form.Has("TimePanel") ? form["TimePanel"].caption() : "",
                           desktop.FindTopLevel("TTitleForm", "Velmora") != platform::kNoWindow});
  });
  std::int64_t first_event_at = -1;
  sim_.world.After(100, [&] { first_event_at = sim_.world.now_ms(); });
  std::string clock_later;
  sim_.world.After(5000, [&] {
    const platform::WindowHandle main = desktop.FindTopLevel("TMainForm", "Velmora Ver1.0d");
    ASSERT_NE(main, platform::kNoWindow);
    clock_later = (*sim_.world.FormOf(main))["TimePanel"].caption();
    desktop.Post(main, kWmClose, 0, 0);  // the user closes the main window
  });

  EXPECT_EQ(VelmoraMain(sim_.world.platform(), sim_.world.form_host()), 0);

  EXPECT_EQ(sim_.world.application_title(), "Velmora");
  ASSERT_EQ(paints.size(), 2u);
  EXPECT_EQ(paints[0].form, "TitleForm");
  EXPECT_EQ(paints[0].at_ms, 0);
  EXPECT_TRUE(paints[0].splash_exists);
  // The main window's first paint comes after the pause, with FormShow's work done.
  EXPECT_EQ(paints[1].form, "MainForm");
  EXPECT_EQ(paints[1].at_ms, 3000);
  EXPECT_EQ(paints[1].caption, "Velmora Ver1.0d");
  EXPECT_EQ(paints[1].clock, "10:00:03");
  EXPECT_FALSE(paints[1].splash_exists);
  EXPECT_EQ(first_event_at, 3000);  // nothing was handled during the pause
  EXPECT_EQ(clock_later, "10:00:04");
  EXPECT_TRUE(sim_.world.TopLevelWindows().empty());
}

TEST_F(MainFormTest, ExitEndsTheProgramAtOnceEvenWhileAStepWaits) {
  sim_.world.InstallProgram("C:\\Progra~1\\Pat98\\Pat98.exe", [](std::string_view) {});
  platform::sim::WindowOptions options;
  options.class_name = "ThunderRT6FormDC";
  options.caption = "JRA PAT  for  Win 98/95";
  const platform::WindowHandle pat = sim_.world.CreateWindow(options);

  MainForm main(sim_.world.platform(), sim_.world.form_host());
  main.form().SetVisible(true);
  main.form().Click("AutoBut");
  // The first tick comes at 500 ms; the log-in step then waits 500 ms before it moves
  // PAT's window. The user ends the program during that wait.
  sim_.world.After(700, [&] { main.form().MenuClick("Exit1"); });

  EXPECT_EQ(sim_.world.platform().loop.Run(), 0);
  EXPECT_LT(sim_.world.now_ms(), 800);
  EXPECT_TRUE(sim_.world.messages().empty());
  for (const auto& action : sim_.world.window_actions()) EXPECT_NE(action.window, pat);
  EXPECT_FALSE(main.form().GetTimer("Mtrix_Timer").enabled());
}

TEST_F(MainFormTest, KekkaButShowsTheLastResultAgainUntilTheBoardClosesItselfAMinuteLater) {
  sim_.world.WriteFile("C:\\Velmora\\Velmora.set", "[Option]\r\nPat98_Dir=C:\\Pat98\\\r\n");
  MainForm main(sim_.world.platform(), sim_.world.form_host());
  ui::Form& form = main.form();
  form.SetVisible(true);
  const ui::Control& board = form[controls::kKekkaPanel];
  const ui::Timer& timer = form.GetTimer(controls::kKekkaTimer);
  state::ProgramState& state = main.state();
  state.meeting.keibajou_code = 5;
  state.meeting.kaisai_kai = 4;
  state.meeting.kaisai_nichi = 8;
  state.run[run_index::kResultRace] = 11;
  state.run[run_index::kChosenHorse] = 7;
  state.run[run_index::kStakeNow] = 100;

  // No result fetched yet: nothing shows and nothing is reported.
  form.Click(controls::kKekkaBut);
  EXPECT_FALSE(board.visible());
  EXPECT_FALSE(timer.enabled());

  sim_.world.WriteFile("C:\\Pat98\\Ks-5248b.jra", patdata::testing_support::ResultFixture{}.Text());
  form.Click(controls::kKekkaBut);
  EXPECT_TRUE(board.visible());
  EXPECT_TRUE(timer.enabled());
  EXPECT_EQ(state.run[run_index::kReturnNow], 560);

  // KekkaTimer drives the frames: after 43 ticks the horses have run their course.
  sim_.world.RunFor(43 * 100 + 50);
  EXPECT_EQ(state.run[run_index::kBoardFrame], 43);
  EXPECT_EQ(form[controls::kImageUma1].left(), 371 - 430);
  EXPECT_EQ(form[controls::kImageUma2].left(), 331 - 495);
  sim_.world.RunFor(600 * 100 - 43 * 100);
  EXPECT_TRUE(board.visible());
  sim_.world.RunFor(100);
  EXPECT_FALSE(board.visible());
  EXPECT_FALSE(timer.enabled());
  sim_.world.RunFor(1000);
  EXPECT_EQ(state.run[run_index::kBoardFrame], 601);
  EXPECT_TRUE(sim_.world.message_boxes().empty());

  // A result that cannot be settled is reported with its reason; the board stays closed.
  patdata::testing_support::ResultFixture garbled;
  garbled.placings[0] = "x7";
  sim_.world.WriteFile("C:\\Pat98\\Ks-5248b.jra", garbled.Text());
  form.Click(controls::kKekkaBut);
  EXPECT_FALSE(board.visible());
  ASSERT_EQ(sim_.world.message_boxes().size(), 1u);
  EXPECT_NE(sim_.world.message_boxes()[0].text.find("1着馬番"), std::string::npos);
}

}  // namespace
}  // namespace velmora::app
