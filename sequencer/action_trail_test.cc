// The trail of actions on PAT: what is kept, how repeats and waits fold into one line, that
// a paste of the account is noted by name only, and that PAT's captions are masked and its
// edit boxes' text never noted.
#include "sequencer/action_trail.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_test_support.h"
#include "platform/window_messages.h"
#include "sequencer/traced_platform.h"

namespace velmora::sequencer {
namespace {

TEST(ActionTrailTest, RepeatsFoldAndWaitsJoinTheActionBeforeThem) {
  ActionTrail trail;
  trail.Enter(11);
  for (int i = 0; i < 14; ++i) {
    trail.Enter(11);
    trail.Record("find", "通信", "なし", true);
  }
  trail.Enter(10);
  for (int i = 0; i < 4; ++i) {
    trail.Record("send", "VK_UP", "応答あり", false);
    trail.RecordWait(100);
  }
  trail.RecordWait(1000);  // a wait with no action before it in its call stands alone
  trail.Enter(10);
  trail.RecordWait(500);

  const auto& entries = trail.entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].repeats, 14);
  EXPECT_TRUE(entries[0].failed);
  EXPECT_EQ(entries[1].action, "send");
  EXPECT_EQ(entries[1].repeats, 4);
  EXPECT_EQ(entries[1].waited_ms, 100);
  EXPECT_EQ(entries[2].action, "wait");
  EXPECT_EQ(entries[2].target, "1000ms");
  EXPECT_EQ(entries[3].target, "500ms");
}

TEST(ActionTrailTest, KeepsTheLastFiftyAndMarksWhatTheStopDid) {
  ActionTrail trail;
  for (int i = 0; i < 60; ++i) trail.Record("find", std::to_string(i), "なし", true);
  trail.SetStopping(true);
  trail.Record("find", "ｴﾗｰﾒｯｾｰｼﾞ", "なし", true);
  ASSERT_EQ(trail.entries().size(), ActionTrail::kKept);
  EXPECT_EQ(trail.entries().front().target, "11");
  EXPECT_TRUE(trail.entries().back().at_stop);
  EXPECT_FALSE(trail.entries().front().at_stop);
}

TEST(ClipboardLabelTest, ASecretIsNamedByItsPasterNeverRecognisedByItsText) {
  using platform::ClipboardContent;
  const struct {
    const char* text;
    ClipboardContent content;
    const char* name;
    const char* label;
  } cases[] = {
      {"12345678", ClipboardContent::kPrivate, "<subscriber number>", "<subscriber number>"},
      {"8147", ClipboardContent::kPrivate, "<PIN>", "<PIN>"},
      {"other secret", ClipboardContent::kPrivate, "", "<private>"},
      {"300", ClipboardContent::kOrdinary, "", "\"300\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClipboardLabel(c.text, c.content, c.name), c.label) << c.text;
  }
}

TEST(TracedDesktopTest, PatsCaptionsAreMaskedAndItsEditBoxesTextNeverNoted) {
  platform::sim::ScratchWorld sim;
  state::Settings settings{"20260301", "2026", "C:\\Pat98"};
  TracedPlatform traced(sim.world.platform(), settings);
  platform::sim::WindowOptions box;
  box.class_name = "#32770";
  box.caption = "ｴﾗｰ 2026";
  const platform::WindowHandle window = sim.world.CreateWindow(box);
  platform::sim::WindowOptions typed;
  typed.class_name = "ThunderRT6TextBox";
  typed.caption = "20260301";
  typed.parent = window;
  const platform::WindowHandle edit = sim.world.CreateWindow(typed);
  traced.platform().desktop.Post(edit, platform::kWmSetFocus, 0, 1);
  traced.platform().desktop.Post(window, platform::kWmSetFocus, 0, 1);
  ASSERT_EQ(traced.trail().entries().size(), 2u);
  EXPECT_EQ(traced.trail().entries()[0].target.find("WM_SETFOCUS → ThunderRT6TextBox「」 "), 0u)
      << traced.trail().entries()[0].target;
  EXPECT_NE(traced.trail().entries()[0].target.find("in 「ｴﾗｰ <PIN>」"), std::string::npos)
      << traced.trail().entries()[0].target;
  EXPECT_EQ(traced.trail().entries()[0].window, "ｴﾗｰ <PIN>");
  EXPECT_EQ(traced.trail().entries()[1].target.find("WM_SETFOCUS → #32770「ｴﾗｰ <PIN>」"), 0u)
      << traced.trail().entries()[1].target;
}

}  // namespace
}  // namespace velmora::sequencer
