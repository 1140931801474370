#include "platform/win32/win32_desktop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/win32/win32_test_support.h"
#include "platform/win32/window_handle.h"
#include "platform/window_messages.h"

namespace velmora::platform::win32 {
namespace {

using testing::ReceivedMessage;
using testing::RecordingWindow;

TEST(Win32DesktopTest, FindsTopLevelWindowsByClassAndExactCaption) {
  // Captions that differ only in width or in blanks, as PAT's do.
  RecordingWindow half("VelmoraTestDialog", "ﾒｯｾｰｼﾞ");
  RecordingWindow full("VelmoraTestDialog", "メッセージ");
  RecordingWindow login("VelmoraTestForm", "JRA PAT  for  Win 98/95");
  RecordingWindow question("VelmoraTestForm", "JRA PAT for Win 98/95");
  Win32Desktop desktop;
  struct Case {
    const char* class_name;
    const char* caption;
    WindowHandle expected;
  };
  const Case cases[] = {
      {"VelmoraTestDialog", "ﾒｯｾｰｼﾞ", half.window()},
      {"VelmoraTestDialog", "メッセージ", full.window()},
      {"", "ﾒｯｾｰｼﾞ", half.window()},  // any class
      {"VelmoraTestForm", "JRA PAT  for  Win 98/95", login.window()},
      {"VelmoraTestForm", "JRA PAT for Win 98/95", question.window()},
      {"VelmoraTestForm", "JRA PAT for Win98/95", kNoWindow},
      {"VelmoraTestForm", "JRA PAT for Win 98/9", kNoWindow},    // a prefix
      {"VelmoraTestForm", "JRA PAT for Win 98/955", kNoWindow},  // one character more
      {"VelmoraTestForm", "ﾒｯｾｰｼﾞ", kNoWindow},                  // right caption, wrong class
      {"VelmoraTestDialog", "ｴﾗｰﾒｯｾｰｼﾞ", kNoWindow},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(desktop.FindTopLevel(c.class_name, c.caption), c.expected)
        << c.class_name << " / " << c.caption;
  }
  EXPECT_EQ(desktop.GetCaption(full.window()), "メッセージ");
  EXPECT_EQ(desktop.GetClassName(full.window()), "VelmoraTestDialog");
}

// The system's own caption search ignores letter case (also of full-width letters), so
// of two windows that differ only there it would give the same one for both captions,
// whichever lies on top.
TEST(Win32DesktopTest, TopLevelCaptionsDifferInLetterCase) {
  RecordingWindow upper("VelmoraTestDialog", "OK");
  RecordingWindow lower("VelmoraTestDialog", "ok");
  RecordingWindow full_upper("VelmoraTestDialog", "ＯＫ");
  RecordingWindow full_lower("VelmoraTestDialog", "ｏｋ");
  RecordingWindow mixed("VelmoraTestForm", "Pat Menu");
  Win32Desktop desktop;
  struct Case {
    const char* class_name;
    const char* caption;
    WindowHandle expected;
  };
  const Case cases[] = {
      {"VelmoraTestDialog", "OK", upper.window()},
      {"VelmoraTestDialog", "ok", lower.window()},
      {"", "OK", upper.window()},
      {"", "ok", lower.window()},
      {"", "ＯＫ", full_upper.window()},
      {"", "ｏｋ", full_lower.window()},
      {"VelmoraTestDialog", "Ok", kNoWindow},  // matches both, but only ignoring case
      {"", "ｏＫ", kNoWindow},
      {"VelmoraTestForm", "Pat Menu", mixed.window()},
      {"VelmoraTestForm", "PAT MENU", kNoWindow},
      {"", "pat menu", kNoWindow},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(desktop.FindTopLevel(c.class_name, c.caption), c.expected)
        << c.class_name << " / " << c.caption;
  }
}

TEST(Win32DesktopTest, FindsChildrenInOrderAfterAGivenSibling) {
  RecordingWindow parent("VelmoraTestForm", "親",
                         {{"Static", "一"},
                          {"Button", "ok"},
                          {"Static", "二"},
                          {"Button", ""},
                          {"Button", "OK"},
                          {"Button", "ＯＫ"}});
  const auto& child = parent.children();
  WindowHandle p = parent.window();
  Win32Desktop desktop;
  struct Case {
    WindowHandle after;
    const char* class_name;
    std::optional<std::string_view> caption;
    WindowHandle expected;
  };
  const Case cases[] = {
      {kNoWindow, "Static", std::nullopt, child[0]},  // children come in creation order
      {child[0], "Static", std::nullopt, child[2]},   // "the next one of that class"
      {child[2], "Static", std::nullopt, kNoWindow},
      {kNoWindow, "Static", "二", child[2]},
      {kNoWindow, "Button", "OK", child[4]},  // not the "ok" before it
      {kNoWindow, "Button", "ok", child[1]},
      {child[1], "Button", "ok", kNoWindow},  // nor the "OK" after it
      {kNoWindow, "Button", "Ok", kNoWindow},
      {kNoWindow, "Button", "ＯＫ", child[5]},
      {kNoWindow, "Button", "ｏｋ", kNoWindow},
      {kNoWindow, "Button", "", child[3]},  // empty caption: only a captionless child
      {child[3], "Button", "", kNoWindow},
      {kNoWindow, "", "二", child[2]},
      {kNoWindow, "", "OK", child[4]},
      {kNoWindow, "Edit", std::nullopt, kNoWindow},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(desktop.FindChild(p, c.after, c.class_name, c.caption), c.expected)
        << c.class_name << " / " << (c.caption ? *c.caption : "(any)");
  }
  EXPECT_EQ(desktop.FindChild(kNoWindow, kNoWindow, "Static", std::nullopt), kNoWindow);
}

TEST(Win32DesktopTest, SendWaitsForTheAnswerAndPostQueues) {
  RecordingWindow target("VelmoraTestForm", "宛先");
  Win32Desktop desktop;
  EXPECT_EQ(desktop.Send(target.window(), kWmSetFocus, 0, 1), 1);
  EXPECT_TRUE(desktop.Post(target.window(), kWmKeyDown, kVkReturn, 0));
  EXPECT_EQ(desktop.Send(target.window(), kBmClick, 0, 0), 0);
  EXPECT_TRUE(desktop.Post(target.window(), kWmKeyDown, kVkTab, 1));
  EXPECT_EQ(desktop.Send(target.window(), kWmPaste, 0, 0), 0);
  ASSERT_TRUE(target.WaitForMessages(5, 5000));
  // Sends and posts each keep their order; where a posted message lands among the
  // later sends depends on when the target's thread fetches it.
  std::vector<ReceivedMessage> sent, posted;
  for (const ReceivedMessage& m : target.received()) (m.sent ? sent : posted).push_back(m);
  EXPECT_EQ(sent, (std::vector<ReceivedMessage>{
                      {kWmSetFocus, 0, 1, true}, {kBmClick, 0, 0, true}, {kWmPaste, 0, 0, true}}));
  EXPECT_EQ(posted, (std::vector<ReceivedMessage>{{kWmKeyDown, kVkReturn, 0, false},
                                                  {kWmKeyDown, kVkTab, 1, false}}));
}

TEST(Win32DesktopTest, SendToAHungWindowTimesOut) {
  RecordingWindow target("VelmoraTestForm", "応答なし");
  Win32Desktop desktop(/*send_timeout_ms=*/300);
  target.Hang();
  EXPECT_EQ(desktop.Send(target.window(), kBmClick, 0, 0), std::nullopt);
  target.Unhang();
  EXPECT_EQ(desktop.Send(target.window(), kBmClick, 2, 3), 5);
}

TEST(Win32DesktopTest, MovingAndRaisingAHungWindowDoNotWaitForIt) {
  RecordingWindow target("VelmoraTestForm", "応答なし");
  Win32Desktop desktop;
  const std::optional<Rect> before = desktop.GetRect(target.window());
  ASSERT_TRUE(before);
  target.Hang();
  // On a thread of its own, so that a call that waits for the hung window holds up
  // only that thread until the window answers again.
  std::atomic<int> done{0};
  std::thread actor([&] {
    desktop.Move(target.window(), -600, -600, before->Width(), before->Height(), true);
    done = 1;
    desktop.BringToForeground(target.window());
    done = 2;
  });
  const bool in_time = testing::PumpUntil([&] { return done == 2; }, 3000);
  const int finished = done;
  target.Unhang();
  actor.join();
  EXPECT_TRUE(in_time) << (finished == 0 ? "Move" : "BringToForeground")
                       << " waited for the hung window";
  // Once the window answers again, it is where it was asked to be.
  const Rect moved{-600, -600, -600 + before->Width(), -600 + before->Height()};
  EXPECT_TRUE(testing::PumpUntil([&] { return desktop.GetRect(target.window()) == moved; }, 3000));
}

TEST(Win32DesktopTest, ReadsAHungWindowsCaptionWithinTheSendBound) {
  RecordingWindow target("VelmoraTestForm", "応答なし");
  Win32Desktop desktop(/*send_timeout_ms=*/300);
  target.Hang();
  std::string caption;
  std::atomic<bool> done{false};
  std::thread reader([&] {
    caption = desktop.GetCaption(target.window());
    done = true;
  });
  const bool in_time = testing::PumpUntil([&] { return done.load(); }, 3000);
  target.Unhang();
  reader.join();
  EXPECT_TRUE(in_time) << "GetCaption waited for the hung window beyond the bound";
  EXPECT_EQ(caption, "応答なし");
}

// PAT's window holds the foreground when PAT stops answering; raising another window
// then must not tie our thread to PAT's.
TEST(Win32DesktopTest, RaisingAWindowWhileTheForegroundThreadHangsDoesNotWaitForIt) {
  RecordingWindow hung("VelmoraTestForm", "応答なし");
  RecordingWindow next("VelmoraTestForm", "次の窓");
  Win32Desktop desktop;
  for (const RecordingWindow* window : {&hung, &next}) {
    ShowWindow(ToHwnd(window->window()), SW_SHOWNORMAL);
  }
  if (!testing::PumpUntil(
          [&] {
            desktop.BringToForeground(hung.window());
            return GetForegroundWindow() == ToHwnd(hung.window());
          },
          3000)) {
    GTEST_SKIP() << "the window system would not give the first window the foreground";
  }
  hung.Hang();
  std::atomic<bool> done{false};
  std::thread actor([&] {
    desktop.BringToForeground(next.window());
    done = true;
  });
  const bool in_time = testing::PumpUntil([&] { return done.load(); }, 3000);
  hung.Unhang();
  actor.join();
  EXPECT_TRUE(in_time) << "BringToForeground waited for the hung foreground thread";
}

TEST(Win32DesktopTest, MovesWindowsAndForgetsDestroyedOnes) {
  WindowHandle gone;
  Win32Desktop desktop;
  {
    RecordingWindow target("VelmoraTestForm", "移動");
    gone = target.window();
    std::optional<Rect> before = desktop.GetRect(gone);
    ASSERT_TRUE(before);
    ASSERT_TRUE(desktop.Move(gone, -600, -600, before->Width(), before->Height(), true));
    // The window's own thread moves it, a moment later.
    const Rect moved{-600, -600, -600 + before->Width(), -600 + before->Height()};
    EXPECT_TRUE(testing::PumpUntil([&] { return desktop.GetRect(gone) == moved; }, 3000));
    EXPECT_TRUE(desktop.IsWindow(gone));
  }
  EXPECT_FALSE(desktop.IsWindow(gone));
  EXPECT_FALSE(desktop.Post(gone, kWmKeyDown, kVkReturn, 0));
  EXPECT_EQ(desktop.Send(gone, kBmClick, 0, 0), std::nullopt);
  EXPECT_EQ(desktop.GetRect(gone), std::nullopt);
}

}  // namespace
}  // namespace velmora::platform::win32
