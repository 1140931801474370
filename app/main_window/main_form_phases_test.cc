// The log-in and meeting phase as the program runs it: the main window's start button,
// its timer and the sequencer against the PAT stand-in in the simulated machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_window/main_form.h"
#include "harness/program_on_sim_test_support.h"
#include "platform/sim/sim_test_support.h"
#include "platform/text_codec.h"
#include "standin/pat_files.h"
#include "standin/scenario_parser.h"
#include "standin/sim/sim_pat.h"

namespace velmora::app {
namespace {

using platform::kNoWindow;
using platform::LocalTime;

// 京都 (slot 0, races from 3 open) and 東京 (slot 1), 20000 yen in the account.
constexpr char kDay[] = R"(
date 2026-03-01
account subscriber=12345678 pin=8147 balance=20000 second=300
timing communication=3s window=300ms
meeting 京都 kai=3 nichi=4 open=001111111111
  fill races=12 seed=7 first-post=10:30 every=30m
meeting 東京 kai=2 nichi=1
  fill races=11 seed=3 first-post=10:40
)";

// Generous bounds in virtual time: the steps' own time-outs end a run long before.
constexpr std::int64_t kRunBound = 10 * 60 * 1000;

class LoginFlowTest : public testing_support::ProgramOnSim {
 public:
  LoginFlowTest() {
    on_enter = [this](std::int32_t step) {
      if (step == 4) {
        panel_seen_ = form()["IniDataPanel"].visible();
        foreground_at_panel_ = world().Foreground();
      }
    };
  }
  void Install(const std::string& day = kDay) { ProgramOnSim::Install(day); }
  bool RunToStep(int step) { return ProgramOnSim::RunToStep(step, kRunBound); }
  bool RunToStop() { return ProgramOnSim::RunToStop(kRunBound); }

  bool panel_seen_ = false;
  platform::WindowHandle foreground_at_panel_ = kNoWindow;
};

TEST_F(LoginFlowTest, ARunLogsInShowsTheMeetingsChoosesTheCourseAndOpensTheInformation) {
  Install();
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStep(10)) << "stopped at " << sequencer().MtrixState();

  EXPECT_EQ(steps_, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 10}));
  EXPECT_EQ(TicksOnEntering(3), 120);
  EXPECT_TRUE(MessageTexts().empty());

  // The panel came up with our own window in front, showing what PAT fetched.
  EXPECT_TRUE(panel_seen_);
  EXPECT_EQ(foreground_at_panel_, world().form_host().Handle(form()));
  EXPECT_EQ(form()["LabelPatDataMany"].caption(), "20000円(300円)");
  EXPECT_EQ(form()["LabelKaisai1"].caption(), "京都競馬 2026年 第03回04日");
  EXPECT_EQ(form()["LabelKaisai2"].caption(), "東京競馬 2026年 第02回01日");
  EXPECT_FALSE(form()["IniDataPanel"].visible());
  EXPECT_EQ(state().bank_balance, 20000);
  EXPECT_EQ(state().settings.pat_dir, "C:\\Pat98");

  // The western region (the check box's start state) chose 京都.
  const state::ChosenMeeting& chosen = state().meeting;
  EXPECT_EQ(chosen.keibajou_code, 8);
  EXPECT_EQ(chosen.kaisai_slot, 0);
  EXPECT_EQ(chosen.kaisai_kai, 3);
  EXPECT_EQ(chosen.kaisai_nichi, 4);
  EXPECT_EQ(chosen.race_count, 12);
  EXPECT_EQ(chosen.first_open_race, 3);

  // PAT opens its information window, and nothing of the log-in is left on the clipboard.
  platform::Desktop& desktop = world().platform().desktop;
  EXPECT_TRUE(world().RunUntil(
      [&] { return desktop.FindTopLevel("ThunderRT6FormDC", "パドック") != kNoWindow; }, 2000));
  EXPECT_EQ(sequencer().PatMenuCursor, 1);
  EXPECT_EQ(world().clipboard_text(), std::nullopt);
  // PAT's main menu was worked off-screen.
  const auto menu =
      desktop.GetRect(desktop.FindTopLevel("ThunderRT6FormDC", "JRA PAT for Win98/95"));
  ASSERT_TRUE(menu.has_value());
  EXPECT_EQ(menu->left, -600);
  EXPECT_EQ(menu->top, -600);
}

TEST_F(LoginFlowTest, WithoutADownloadTheGuideMustComeWithinFifteenTicks) {
  Install();
  // The meeting files of an earlier download are still in PAT's directory.
  standin::ScenarioParseResult parsed = standin::ParseScenario(kDay);
  const standin::Scenario& day = *parsed.scenario;
  for (std::size_t i = 0; i < day.meetings.size(); ++i) {
    const auto bytes = standin::MeetingFileBytes(day, day.meetings[i], LocalTime{2026, 3, 1, 9, 0});
    world().WriteFile("C:\\Pat98\\" + standin::MeetingFileName(static_cast<int>(i)),
                      std::string(bytes.begin(), bytes.end()));
  }
  form()["CheckNoneGetData1"].SetChecked(true);
  form()["CheckKaisaiBox1"].SetChecked(false);

  form().Click("AutoBut");
  ASSERT_TRUE(RunToStep(10)) << "stopped at " << sequencer().MtrixState();
  EXPECT_EQ(steps_, (std::vector<int>{0, 1, 3, 4, 5, 6, 10}));
  EXPECT_EQ(TicksOnEntering(3), 15);
  // The eastern region: 東京 in slot 1.
  EXPECT_EQ(state().meeting.keibajou_code, 5);
  EXPECT_EQ(state().meeting.kaisai_slot, 1);
  EXPECT_EQ(state().meeting.race_count, 11);
}

TEST_F(LoginFlowTest, ThreeErrorBoxesAreRetriedAndTheFourthEndsTheRun) {
  struct Case {
    int failures;
    bool reaches_panel;
  };
  for (const Case& c : {Case{3, true}, Case{4, false}}) {
    SCOPED_TRACE(c.failures);
    Install(std::string(kDay) + "fault meeting-fetch-error count=" + std::to_string(c.failures) +
            "\n");
    form().Click("AutoBut");
    if (c.reaches_panel) {
      ASSERT_TRUE(RunToStep(4)) << "stopped at " << sequencer().MtrixState();
      EXPECT_EQ(state().run[state::run_index::kRetryCount], 3);
      EXPECT_TRUE(MessageTexts().empty());
      EXPECT_EQ(std::count(steps_.begin(), steps_.end(), 1), 4);
    } else {
      ASSERT_TRUE(RunToStop());
      EXPECT_EQ(MessageTexts(),
                std::vector<std::string>{StopText(state::StopId::kMeetingDataNotFetched)});
      EXPECT_EQ(std::count(steps_.begin(), steps_.end(), 1), 4);
      EXPECT_TRUE(form().Menu("SetPatIDPass").enabled());
    }
  }
}

TEST_F(LoginFlowTest, TheBalanceAtTheEndOfTheWaitDecidesWhetherTheRunGoesOn) {
  struct Case {
    int balance;
    bool goes_on;
  };
  for (const Case& c : {Case{6000, true}, Case{5999, false}}) {
    SCOPED_TRACE(c.balance);
    std::string day = kDay;
    day.replace(day.find("balance=20000"), 13, "balance=" + std::to_string(c.balance));
    Install(day);

    form().Click("AutoBut");
    ASSERT_TRUE(RunToStep(4));
    const std::int64_t panel_at = world().now_ms();
    if (c.goes_on) {
      ASSERT_TRUE(RunToStep(5));
      EXPECT_TRUE(MessageTexts().empty());
    } else {
      ASSERT_TRUE(RunToStop());
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{StopText(state::StopId::kBalanceTooLow)});
    }
    // Nobody pressed the button: the panel stayed for 119 ticks of 500 ms.
    EXPECT_GE(world().now_ms() - panel_at, 118 * 500);
    EXPECT_FALSE(form()["IniDataPanel"].visible());
  }
}

TEST_F(LoginFlowTest, TheButtonConfirmsThePanelAtOnce) {
  Install();
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStep(4));
  world().RunFor(2000);
  const std::int64_t clicked_at = world().now_ms();
  form().Click("ButInfoOK");
  EXPECT_FALSE(form()["IniDataPanel"].visible());
  EXPECT_EQ(sequencer().MtrixState(), 5);
  ASSERT_TRUE(RunToStep(10));
  EXPECT_LT(world().now_ms() - clicked_at, 60 * 1000);
}

TEST_F(LoginFlowTest, AMeetingFileThatCannotBeReadEndsTheRunWithItsReason) {
  Install();
  world().SetUnreadable("C:\\Pat98\\Uy-B.jra", true);
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop());
  ASSERT_EQ(MessageTexts().size(), 1u);
  EXPECT_NE(MessageTexts()[0].find("C:\\Pat98\\Uy-B.jra"), std::string::npos) << MessageTexts()[0];
  EXPECT_NE(MessageTexts()[0].find("開けません"), std::string::npos) << MessageTexts()[0];
  // Nothing of the unfinished reading was shown or kept.
  EXPECT_FALSE(form()["IniDataPanel"].visible());
  EXPECT_FALSE(form()["LabelKaisai1"].visible());
  EXPECT_EQ(state().bank_balance, 0);
  EXPECT_EQ(steps_.back(), 99);
  EXPECT_EQ(std::count(steps_.begin(), steps_.end(), 4), 0);
}

}  // namespace
}  // namespace velmora::app
