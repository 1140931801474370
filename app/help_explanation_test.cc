// help.html's explanations as the program quotes them: a <dd> taken out as plain text, and
// the one built into the program explaining every step of a racing day and the stops.
#include "app/help_explanation.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_test_support.h"
#include "resources/help_document.h"
#include "resources/main_form_design.h"
#include "sequencer/clock_text.h"
#include "sequencer/login_phase.h"
#include "sequencer/racing_day.h"
#include "sequencer/stop_messages.h"

namespace velmora::app {
namespace {

TEST(HelpExplanationTest, TheDdAfterItsDtAsPlainText) {
  const std::string_view page =
      "<dl>\n<dt>A</dt>\n<dd>first <code>x &lt;y&gt;</code> &amp; <a href=\"#z\">z</a></dd>\n"
      "<dt>B</dt><dd>second</dd>\n<dt>C</dt>\n<p>no dd</p>\n<dt>D</dt>\n<dd>never closed\n";
  const struct {
    const char* entry;
    const char* explanation;
  } cases[] = {
      {"A", "first x <y> & z"},
      {"B", "second"},
      {"C", ""},  // a dt without its dd
      {"D", ""},  // a dd that does not end
      {"E", ""},  // no such dt
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(HelpExplanation(page, c.entry), c.explanation);
  }
}

TEST(HelpExplanationTest, TheEntryOfAMessageIsItsHelpText) {
  EXPECT_EQ(HelpEntryOf(sequencer::TimeOutMessage(21)),
            "ウインドウ間通信異常(エラーコードNo.0021)");
  EXPECT_EQ(HelpEntryOf(sequencer::UnreadableClockMessage("午前9時")),
            "時計の表示「…」から時刻を読み取れないため、自動実行を終了しました。");
  EXPECT_EQ(HelpEntryOf(sequencer::kBalanceTooLow), sequencer::kBalanceTooLow);
  EXPECT_EQ(HelpEntryOf("ほかの言葉"), "ほかの言葉");
}

// The page built into the program explains every step's time-out and every stop message,
// as the page beside the program does.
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
    EXPECT_FALSE(HelpExplanation(help, HelpEntryOf(sequencer::TimeOutMessage(number))).empty());
  }
  EXPECT_EQ(HelpExplanation(help, HelpEntryOf(sequencer::TimeOutMessage(21))),
            "手順 21。投票の画面「投票」（場名、レース、式別、馬番、口数、「投  票」）が来ませんで"
            "した。");
  for (const sequencer::StopMessage& message : sequencer::StopMessages()) {
    if (message.day_over) continue;  // the day's end: no stop to explain
    SCOPED_TRACE(message.pattern);
    EXPECT_FALSE(HelpExplanation(help, sequencer::HelpText(message)).empty());
  }
}

}  // namespace
}  // namespace velmora::app
