#include "sequencer/login_phase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patdata/meeting_file_fixture.h"
#include "platform/sim/sim_test_support.h"
#include "platform/window_messages.h"
#include "resources/main_form_design.h"
#include "state/run_table.h"

namespace velmora::sequencer {
namespace {

using platform::kNoWindow;
using platform::Rect;
using platform::sim::MessageRecord;
using platform::sim::WindowOptions;
using state::run_index::kRetryCount;

// What a PAT text box received by paste.
struct PastedText {
  std::string text;
  bool was_private = false;
};

class LoginPhaseTest : public testing::Test {
 public:
  LoginPhaseTest() : main(resources::MainFormDesign()) {
    state.settings = {"12345678", "4321", "C:\\Pat98"};
    phase.Register();
    main["ButInfoOK"].on_click = [this] { phase.ButInfoOKClick(); };
  }

  WindowHandle Make(WindowHandle parent, std::string class_name, std::string caption,
                    platform::sim::WindowProc proc = {}) {
    WindowOptions options;
    options.class_name = std::move(class_name);
    options.caption = std::move(caption);
    options.parent = parent;
    options.rect = parent == kNoWindow ? Rect{120, 80, 520, 380} : Rect{4, 4, 100, 30};
    options.proc = std::move(proc);
    options.owner = "PAT";
    return w.world.CreateWindow(options);
  }
  WindowHandle Form(std::string caption) { return Make(kNoWindow, "ThunderRT6FormDC", caption); }

  // A text box that keeps what is pasted into it.
  WindowHandle TextBox(WindowHandle parent, PastedText& into) {
    return Make(parent, "ThunderRT6TextBox", "",
                [this, &into](WindowHandle, unsigned message, std::uintptr_t, std::intptr_t) {
                  if (message == platform::kWmPaste) {
                    into.text += w.world.clipboard_text().value_or("");
                    into.was_private = w.world.clipboard_private();
                  }
                  return std::intptr_t{0};
                });
  }

  struct Login {
    WindowHandle window, ok;
  };
  Login MakeLogin() {
    const WindowHandle window = Form("JRA PAT  for  Win 98/95");
    const WindowHandle f1 = Make(window, "ThunderRT6Frame", "");
    const WindowHandle f2 = Make(f1, "ThunderRT6Frame", "");
    const WindowHandle f3 = Make(f2, "ThunderRT6Frame", "");
    TextBox(f3, number);
    TextBox(f3, pin);
    return {window, Make(f1, "ThunderRT6CommandButton", "ＯＫ")};
  }

  // What reached the window, once the messages posted to it have been delivered.
  std::vector<MessageRecord> MessagesTo(WindowHandle window) {
    w.world.platform().loop.ProcessPendingMessages();
    std::vector<MessageRecord> to;
    for (const MessageRecord& m : w.world.messages()) {
      if (m.window == window) to.push_back(m);
    }
    return to;
  }
  static MessageRecord Sent(WindowHandle window, unsigned message, std::uintptr_t wparam,
                            std::intptr_t lparam) {
    return {window, message, wparam, lparam, false, 0};
  }
  static MessageRecord Posted(WindowHandle window, unsigned message, std::uintptr_t wparam,
                              std::intptr_t lparam) {
    return {window, message, wparam, lparam, true, 0};
  }
  // The messages a window received, without their times.
  std::vector<MessageRecord> Received(WindowHandle window) {
    auto messages = MessagesTo(window);
    for (MessageRecord& m : messages) m.at_ms = 0;
    return messages;
  }
  bool OffScreen(WindowHandle window) {
    const auto rect = w.world.platform().desktop.GetRect(window);
    return rect && rect->left == -600 && rect->top == -600 && rect->Width() == 400 &&
           rect->Height() == 300;
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : w.world.message_boxes()) texts.push_back(box.text);
    return texts;
  }

  platform::sim::ScratchWorld w;
  ui::Form main;
  state::ProgramState state;
  Context context{w.world.platform(), main, state, "Velmora"};
  Sequencer sequencer{context};
  LoginPhase phase{sequencer};
  PastedText number, pin;
};

TEST_F(LoginPhaseTest, LogInPastesNumberAndPinPrivatelyEmptiesTheClipboardAndClicks) {
  state.run[kRetryCount] = 3;
  const Login login = MakeLogin();

  EXPECT_EQ(phase.Mtrix_InputIDPW(), 1);

  EXPECT_EQ(number.text, "12345678");
  EXPECT_EQ(pin.text, "4321");
  EXPECT_TRUE(pin.was_private);
  EXPECT_TRUE(number.was_private);
  EXPECT_EQ(w.world.clipboard_text(), std::nullopt);
  EXPECT_EQ(Received(login.ok), std::vector{Posted(login.ok, platform::kBmClick, 0, 0)});
  EXPECT_TRUE(OffScreen(login.window));
  EXPECT_EQ(sequencer.LastPatWindow, login.window);
  EXPECT_EQ(state.run[kRetryCount], 0);
  EXPECT_GE(w.world.now_ms(), 600);  // 500 ms before the move, 100 ms after it
}

TEST_F(LoginPhaseTest, LogInWaitsForItsWindowAndEveryControl) {
  EXPECT_EQ(phase.Mtrix_InputIDPW(), 0);  // no window yet

  const Login login = MakeLogin();
  sequencer.LastPatWindow = login.window;  // PAT has not replaced it yet
  EXPECT_EQ(phase.Mtrix_InputIDPW(), 0);

  // A log-in window whose PIN box is not there yet.
  w.world.DestroyWindow(login.window);
  const WindowHandle window = Form("JRA PAT  for  Win 98/95");
  const WindowHandle f1 = Make(window, "ThunderRT6Frame", "");
  TextBox(Make(Make(f1, "ThunderRT6Frame", ""), "ThunderRT6Frame", ""), number);
  Make(f1, "ThunderRT6CommandButton", "ＯＫ");
  EXPECT_EQ(phase.Mtrix_InputIDPW(), 0);
  EXPECT_EQ(number.text, "");
}

TEST_F(LoginPhaseTest, AClipboardHeldByAnotherProgramMakesLogInWaitWithoutLeavingThePin) {
  const Login login = MakeLogin();
  w.world.SetClipboardHeldByOther(true);
  EXPECT_EQ(phase.Mtrix_InputIDPW(), 0);
  EXPECT_EQ(number.text, "");
  EXPECT_TRUE(MessagesTo(login.ok).empty());
  EXPECT_NE(w.world.clipboard_text(), "4321");
  EXPECT_NE(sequencer.LastPatWindow, login.window);

  w.world.SetClipboardHeldByOther(false);
  EXPECT_EQ(phase.Mtrix_InputIDPW(), 1);
  EXPECT_EQ(pin.text, "4321");
}

TEST_F(LoginPhaseTest, APinThatCouldNotBeClearedAwayIsClearedBeforeAnythingElse) {
  // Another program takes the clipboard just after the PIN was pasted.
  const WindowHandle window = Form("JRA PAT  for  Win 98/95");
  const WindowHandle f1 = Make(window, "ThunderRT6Frame", "");
  const WindowHandle f3 = Make(Make(f1, "ThunderRT6Frame", ""), "ThunderRT6Frame", "");
  TextBox(f3, number);
  Make(f3, "ThunderRT6TextBox", "",
       [this](WindowHandle, unsigned message, std::uintptr_t, std::intptr_t) {
         if (message == platform::kWmPaste) w.world.SetClipboardHeldByOther(true);
         return std::intptr_t{0};
       });
  const WindowHandle ok = Make(f1, "ThunderRT6CommandButton", "ＯＫ");

  EXPECT_EQ(phase.Mtrix_InputIDPW(), 0);
  EXPECT_TRUE(MessagesTo(ok).empty());  // no log-in while the PIN is out there

  // Still held: the next try does nothing more to PAT.
  const std::string typed = number.text;
  EXPECT_EQ(phase.Mtrix_InputIDPW(), 0);
  EXPECT_EQ(number.text, typed);

  // Released: the PIN goes first.
  w.world.SetClipboardHeldByOther(false);
  w.world.DestroyWindow(window);
  EXPECT_EQ(phase.Mtrix_InputIDPW(), 0);
  EXPECT_EQ(w.world.clipboard_text(), std::nullopt);
}

TEST_F(LoginPhaseTest, TheMeetingDataQuestionIsAnsweredByTheCheckBox) {
  struct Case {
    bool no_download;
    std::string pressed;
    int next_step;
  };
  for (const Case& c : {Case{false, "取得する", 2}, Case{true, "取得しない", 3}}) {
    SCOPED_TRACE(c.pressed);
    main["CheckNoneGetData1"].SetChecked(c.no_download);
    const WindowHandle question = Form("JRA PAT for Win 98/95");
    const WindowHandle picture = Make(question, "ThunderRT6PictureBoxDC", "");
    const WindowHandle fetch = Make(picture, "ThunderRT6CommandButton", "取得する");
    const WindowHandle skip = Make(picture, "ThunderRT6CommandButton", "取得しない");
    const WindowHandle pressed = c.no_download ? skip : fetch;

    EXPECT_EQ(phase.Mtrix_Data1Get(), 1);
    EXPECT_EQ(Received(pressed), (std::vector{Sent(pressed, platform::kWmSetFocus, 0, 1),
                                              Posted(pressed, platform::kBmClick, 0, 0)}));
    EXPECT_TRUE(MessagesTo(c.no_download ? fetch : skip).empty());
    EXPECT_EQ(sequencer.MtrixState, c.next_step);
    EXPECT_EQ(sequencer.LastPatWindow, question);
    EXPECT_TRUE(OffScreen(question));
    // The same window again is not acted on.
    EXPECT_EQ(phase.Mtrix_Data1Get(), 0);
    w.world.DestroyWindow(question);
  }
}

TEST_F(LoginPhaseTest, TheCommunicationIsConfirmedWithEnter) {
  EXPECT_EQ(phase.Mtrix_Data2Get(), 0);
  const WindowHandle communication = Form("通信");
  const WindowHandle ok = Make(communication, "ThunderRT6CommandButton", "ＯＫ");
  EXPECT_EQ(phase.Mtrix_Data2Get(), 1);
  EXPECT_EQ(Received(ok), (std::vector{Sent(ok, platform::kWmSetFocus, 0, 1),
                                       Posted(ok, platform::kWmKeyDown, platform::kVkReturn, 0)}));
  EXPECT_EQ(sequencer.LastPatWindow, communication);
}

class MeetingGuideTest : public LoginPhaseTest {
 public:
  void WriteMeeting(char letter, char course, std::string balance = "100000") {
    patdata::testing_support::MeetingFileFixture file;
    file.course = course;
    file.balance = std::move(balance);
    const auto bytes = file.Bytes();
    w.world.WriteFile(std::string("C:\\Pat98\\Uy-") + letter + ".jra",
                      std::string(bytes.begin(), bytes.end()));
  }
};

TEST_F(MeetingGuideTest, TheGuideBringsUpThePanelWithOurWindowInFront) {
  WriteMeeting('A', '5');
  main.SetCaption("Velmora Ver1.0d");
  const WindowHandle own = Make(kNoWindow, "TMainForm", "Velmora Ver1.0d");
  const WindowHandle guide = Form("開催場案内　");
  sequencer.LastPatWindow = 777;

  EXPECT_EQ(phase.Mtrix_InfoPView(), 1);
  EXPECT_TRUE(OffScreen(guide));
  EXPECT_EQ(w.world.Foreground(), own);
  EXPECT_TRUE(main["IniDataPanel"].visible());
  EXPECT_EQ(state.kaisai_table[0].course_name, "東京");
  EXPECT_EQ(sequencer.LastPatWindow, 777u);
}

TEST_F(MeetingGuideTest, ThreeErrorBoxesSendTheRunBackAndTheFourthEndsIt) {
  state.run[kRetryCount] = 0;
  for (int box_number = 1; box_number <= 4; ++box_number) {
    SCOPED_TRACE(box_number);
    sequencer.MtrixState = 3;
    sequencer.MtrixTicks = 10;
    const WindowHandle box = Make(kNoWindow, "#32770", "ｴﾗｰﾒｯｾｰｼﾞ");
    const WindowHandle ok = Make(box, "Button", "OK");
    EXPECT_EQ(phase.Mtrix_InfoPView(), 0);
    EXPECT_EQ(Received(ok), (std::vector{Posted(ok, platform::kWmSetFocus, 0, 1),
                                         Posted(ok, platform::kBmClick, 0, 0)}));
    EXPECT_EQ(state.run[kRetryCount], box_number);
    if (box_number < 4) {
      EXPECT_EQ(sequencer.MtrixState, 1);
      EXPECT_EQ(sequencer.MtrixTicks, 15);
      EXPECT_EQ(sequencer.LastPatWindow, box);
      EXPECT_TRUE(MessageTexts().empty());
    } else {
      EXPECT_EQ(sequencer.MtrixState, 99);
      EXPECT_EQ(sequencer.MtrixTicks, 0);
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{"開催情報データが獲得できませんでした。"});
    }
    // The same box is not counted twice.
    EXPECT_EQ(phase.Mtrix_InfoPView(), 0);
    EXPECT_EQ(state.run[kRetryCount], box_number);
    w.world.DestroyWindow(box);
  }
}

TEST_F(MeetingGuideTest, TheBalanceDecidesAtTheLastTickOfTheWait) {
  struct Case {
    std::int32_t balance;
    int next_step, ticks;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {6000, 5, 60, {}},
      {5999, 99, 0, {"最低金額6000円が必要です。PAT口座に振込んでください。"}},
      {0, 99, 0, {"最低金額6000円が必要です。PAT口座に振込んでください。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    w.world.ClearMessageBoxes();
    state.bank_balance = c.balance;
    main["IniDataPanel"].Show();
    sequencer.MtrixState = 4;
    sequencer.MtrixTicks = 2;
    EXPECT_EQ(phase.Mtrix_InfoPWait(), 0);
    EXPECT_TRUE(main["IniDataPanel"].visible());
    sequencer.MtrixTicks = 1;
    EXPECT_EQ(phase.Mtrix_InfoPWait(), 1);
    EXPECT_FALSE(main["IniDataPanel"].visible());
    EXPECT_EQ(sequencer.MtrixState, c.next_step);
    EXPECT_EQ(sequencer.MtrixTicks, c.ticks);
    EXPECT_EQ(MessageTexts(), c.messages);
  }
}

TEST_F(MeetingGuideTest, TheButtonConfirmsOnlyWhileTheRunWaitsForIt) {
  ui::Timer& timer = main.GetTimer("Mtrix_Timer");
  state.bank_balance = 6000;
  main["IniDataPanel"].Show();
  sequencer.MtrixState = 4;
  sequencer.MtrixTicks = 100;
  main.Click("ButInfoOK");
  EXPECT_FALSE(main["IniDataPanel"].visible());
  EXPECT_EQ(sequencer.MtrixState, 5);
  EXPECT_EQ(sequencer.MtrixTicks, 60);
  EXPECT_TRUE(timer.enabled());

  // After a stop the panel may still be up: the button closes it and nothing more.
  timer.Disarm();
  main["IniDataPanel"].Show();
  sequencer.MtrixState = 99;
  sequencer.MtrixTicks = 0;
  main.Click("ButInfoOK");
  EXPECT_FALSE(main["IniDataPanel"].visible());
  EXPECT_EQ(sequencer.MtrixState, 99);
  EXPECT_FALSE(timer.enabled());
}

TEST_F(MeetingGuideTest, TheCourseOfTheRegionIsPressedInTheGuide) {
  state.kaisai_table = {state::KaisaiSlot{"東京", "02", "05", 12, 1},
                        state::KaisaiSlot{"京都", "03", "08", 11, 4}, state::KaisaiSlot{}};
  const WindowHandle guide = Form("開催場案内　");
  Make(guide, "ThunderRT6Frame", "案内");
  const WindowHandle frame = Make(guide, "ThunderRT6Frame", "");
  const WindowHandle tokyo = Make(frame, "ThunderRT6CommandButton", "東京");
  const WindowHandle kyoto = Make(frame, "ThunderRT6CommandButton", "京都");

  EXPECT_EQ(phase.Mtrix_Data3Get(), 1);
  EXPECT_EQ(Received(kyoto),
            std::vector{Posted(kyoto, platform::kWmKeyDown, platform::kVkReturn, 0)});
  EXPECT_TRUE(MessagesTo(tokyo).empty());
  const state::ChosenMeeting& chosen = state.meeting;
  EXPECT_EQ(chosen.keibajou_code, 8);
  EXPECT_EQ(chosen.kaisai_slot, 1);
  EXPECT_EQ(chosen.kaisai_kai, 3);
  EXPECT_EQ(chosen.kaisai_nichi, 8);
  EXPECT_EQ(chosen.race_count, 11);
  EXPECT_EQ(chosen.first_open_race, 4);
  EXPECT_EQ(sequencer.PatMenuCursor, 4);
  EXPECT_EQ(sequencer.LastPatWindow, guide);
}

TEST_F(MeetingGuideTest, WithoutACourseOfTheRegionThePreviousChoiceStands) {
  state.kaisai_table = {state::KaisaiSlot{"東京", "02", "05", 12, 1}, {}, {}};
  const WindowHandle guide = Form("開催場案内　");
  const WindowHandle frame = Make(guide, "ThunderRT6Frame", "");
  Make(frame, "ThunderRT6CommandButton", "東京");
  // A fresh program has code 0, 小倉, which this guide does not offer.
  EXPECT_EQ(phase.Mtrix_Data3Get(), 0);
  EXPECT_EQ(state.meeting.keibajou_code, 0);
  EXPECT_EQ(state.meeting.kaisai_kai, 0);
}

TEST_F(MeetingGuideTest, TheMainMenuOpensTheInformationWindow) {
  const WindowHandle menu = Form("JRA PAT for Win98/95");
  Make(menu, "ThunderRT6PictureBoxDC", "ロゴ");
  const WindowHandle picture = Make(menu, "ThunderRT6PictureBoxDC", "");
  sequencer.PatMenuCursor = 4;

  EXPECT_EQ(phase.Mtrix_MainMenu(), 1);
  const auto tab = Posted(picture, platform::kWmKeyDown, platform::kVkTab, 0);
  EXPECT_EQ(Received(picture),
            (std::vector{tab, tab, tab, tab,
                         Posted(picture, platform::kWmKeyDown, platform::kVkReturn, 0)}));
  EXPECT_EQ(sequencer.PatMenuCursor, 1);
  EXPECT_EQ(sequencer.MtrixState, 10);
  EXPECT_EQ(sequencer.LastPatWindow, menu);
  EXPECT_TRUE(OffScreen(menu));
}

TEST_F(MeetingGuideTest, AnInformationWindowAlreadyOpenIsTakenAsItIs) {
  const WindowHandle menu = Form("JRA PAT for Win98/95");
  const WindowHandle vote = Form("投票");
  const WindowHandle info = Form("パドック");
  sequencer.LastPatWindow = 555;

  EXPECT_EQ(phase.Mtrix_MainMenu(), 1);
  EXPECT_TRUE(OffScreen(menu));
  EXPECT_TRUE(OffScreen(vote));
  EXPECT_TRUE(OffScreen(info));
  EXPECT_EQ(w.world.Foreground(), info);
  EXPECT_EQ(sequencer.MtrixState, 10);
  EXPECT_EQ(sequencer.LastPatWindow, 555u);
}

}  // namespace
}  // namespace velmora::sequencer
