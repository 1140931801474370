// help.html's explanations as the program quotes them: a <dd> taken out as plain text, and
// the one built into the program explaining every step of a racing day and the stops.
#include "app/records/help_explanation.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_test_support.h"
#include "resources/help_document.h"
#include "resources/main_form_design.h"
#include "sequencer/racing_day.h"
#include "state/stop.h"

namespace velmora::app {
namespace {

TEST(HelpExplanationTest, TheDdAfterItsDtAsPlainText) {
  const std::string_view page =
      "<dl>\n<dt>A</dt>\n<dd>first <code>x &lt;y&gt;</code> &amp; <a href=\"#z\">z</a></dd>\n"
      "<dt id=\"b\">B</dt><dd>second</dd>\n<dt>C</dt>\n<p>no dd</p>\n<dt>D</dt>\n<dd>never "
      "closed\n";
  const struct {
    const char* dt_open;
    const char* explanation;
  } cases[] = {
      {"<dt>A</dt>", "first x <y> & z"},
      {"<dt id=\"b\">", "second"},
      {"<dt>C</dt>", ""},  // a dt without its dd
      {"<dt>D</dt>", ""},  // a dd that does not end
      {"<dt>E</dt>", ""},  // no such dt
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dt_open);
    EXPECT_EQ(HelpExplanationAfter(page, c.dt_open), c.explanation);
  }
}

TEST(HelpExplanationTest, AStopIsFoundByItsIdATimeOutByItsStep) {
  const std::string_view page =
      "<dt id=\"stop-time-out\">ウインドウ間通信異常(エラーコードNo.00…)</dt><dd>手順ごと</dd>\n"
      "<dt>ウインドウ間通信異常(エラーコードNo.0021)</dt><dd>手順 21。</dd>\n"
      "<dt id=\"stop-balance-too-low\">何とでも書ける見出し</dt><dd>残高。</dd>\n";
  EXPECT_EQ(HelpExplanation(page, state::TimeOut(21)), "手順 21。");
  EXPECT_EQ(HelpExplanation(page, state::TimeOut(22)), "");
  EXPECT_EQ(HelpExplanation(page, state::Stop(state::StopId::kBalanceTooLow)), "残高。");
  EXPECT_EQ(HelpExplanation(page, state::Stop(state::StopId::kLoginRefused)), "");
  EXPECT_EQ(HelpEntryOf(state::TimeOut(21)), "ウインドウ間通信異常(エラーコードNo.0021)");
  EXPECT_EQ(HelpEntryOf(state::Stop(state::StopId::kUnreadableClock, {"午前9時"})),
            state::HelpText(state::StopId::kUnreadableClock));
}

// The page built into the program explains every step's time-out and the stops, as the
// page beside the program does.
TEST(HelpExplanationTest, TheBuiltInPageExplainsEveryStepAndEveryStop) {
  const std::string_view help = resources::HelpDocument();
  ASSERT_TRUE(help.starts_with("<!DOCTYPE html>") || help.starts_with("<html"))
      << help.substr(0, 40);
  platform::sim::ScratchWorld sim;
  ui::Form main(resources::MainFormDesign());
  state::ProgramState state;
  sequencer::Context context{sim.world.platform(), main, state, "Velmora"};
  sequencer::Sequencer day(context);
  sequencer::AddRacingDayPhases(day);
  for (const auto& [number, step] : day.steps()) {
    SCOPED_TRACE(number);
    EXPECT_FALSE(HelpExplanation(help, state::TimeOut(number)).empty());
  }
  EXPECT_EQ(HelpExplanation(help, state::TimeOut(21)),
            "手順 21。投票の画面「投票」（場名、レース、式別、馬番、口数、「投  票」）が来ませんで"
            "した。");
  // Each stop's own entry, by its id (the stop list's table test checks every id's).
  EXPECT_FALSE(HelpExplanation(help, state::Stop(state::StopId::kLoginRefused)).empty());
}

}  // namespace
}  // namespace velmora::app
