#include "sequencer/login_phase.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "patdata/meeting_file_fixture.h"
#include "platform/window_messages.h"
#include "sequencer/phase_test_support.h"
#include "state/run_table.h"

namespace velmora::sequencer {
namespace {

using platform::kNoWindow;
using platform::sim::MessageRecord;
using state::Stop;
using state::StopId;
using state::run_index::kRetryCount;
using testing_support::Expected;

// What a PAT text box received by paste.
struct PastedText {
  std::string text;
  bool was_private = false;
};

class LoginPhaseTest : public testing_support::PhaseTest {
 public:
  LoginPhaseTest() {
    state.settings = {"12345678", "4321", "C:\\Pat98"};
    main["ButInfoOK"].on_click = [this] { phase.ButInfoOKClick(); };
  }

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
    WindowHandle window, number_box, pin_box, ok;
  };
  // The log-in window; `number_proc` replaces the number box's own handling.
  Login MakeLogin(platform::sim::WindowProc number_proc = {}) {
    const WindowHandle window = Form("JRA PAT  for  Win 98/95");
    const WindowHandle f1 = Make(window, "ThunderRT6Frame", "");
    const WindowHandle f2 = Make(f1, "ThunderRT6Frame", "");
    const WindowHandle f3 = Make(f2, "ThunderRT6Frame", "");
    const WindowHandle number_box =
        number_proc ? Make(f3, "ThunderRT6TextBox", "", number_proc) : TextBox(f3, number);
    const WindowHandle pin_box = TextBox(f3, pin);
    return {window, number_box, pin_box, Make(f1, "ThunderRT6CommandButton", "ＯＫ")};
  }
  std::map<WindowHandle, std::string> Names(const Login& login) {
    return {{login.window, "login"},
            {login.number_box, "number"},
            {login.pin_box, "pin"},
            {login.ok, "ok"}};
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
  LoginPhase& phase{sequencer.GetPhase<LoginPhase>()};
  PastedText number, pin;
};

TEST_F(LoginPhaseTest, LogInPastesNumberAndPinPrivatelyEmptiesTheClipboardAndClicks) {
  state.run[kRetryCount] = 3;
  const Login login = MakeLogin();

  EXPECT_EQ(phase.Mtrix_InputIDPW(), StepResult::Done());

  EXPECT_EQ(Since(0, Names(login)), Expected()
                                        .Wait(500)
                                        .Then("move login to -600,-600")
                                        .Wait(100)
                                        .Then("foreground login")
                                        .Then("send number paste")
                                        .Then("send pin paste")
                                        .Then("post ok click")
                                        .lines());
  EXPECT_EQ(number.text, "12345678");
  EXPECT_EQ(pin.text, "4321");
  EXPECT_TRUE(pin.was_private);
  EXPECT_TRUE(number.was_private);
  EXPECT_EQ(w.world.clipboard_text(), std::nullopt);
  EXPECT_TRUE(OffScreen(login.window));
  EXPECT_EQ(sequencer.LastPatWindow, login.window);
  EXPECT_EQ(state.run[kRetryCount], 0);
}

TEST_F(LoginPhaseTest, LogInWaitsForItsWindowAndEveryControl) {
  EXPECT_EQ(phase.Mtrix_InputIDPW(), StepResult::NotYet());  // no window yet

  const Login login = MakeLogin();
  sequencer.LastPatWindow = login.window;  // PAT has not replaced it yet
  EXPECT_EQ(phase.Mtrix_InputIDPW(), StepResult::NotYet());

  // A log-in window whose PIN box is not there yet.
  w.world.DestroyWindow(login.window);
  const WindowHandle window = Form("JRA PAT  for  Win 98/95");
  const WindowHandle f1 = Make(window, "ThunderRT6Frame", "");
  TextBox(Make(Make(f1, "ThunderRT6Frame", ""), "ThunderRT6Frame", ""), number);
  Make(f1, "ThunderRT6CommandButton", "ＯＫ");
  EXPECT_EQ(phase.Mtrix_InputIDPW(), StepResult::NotYet());
  EXPECT_EQ(number.text, "");
}

TEST_F(LoginPhaseTest, AClipboardHeldByAnotherProgramMakesLogInWaitWithoutLeavingThePin) {
  const Login login = MakeLogin();
  w.world.SetClipboardHeldByOther(true);
  EXPECT_EQ(phase.Mtrix_InputIDPW(), StepResult::NotYet());
  EXPECT_EQ(number.text, "");
  EXPECT_TRUE(MessagesTo(login.ok).empty());
  EXPECT_NE(w.world.clipboard_text(), "4321");
  EXPECT_NE(sequencer.LastPatWindow, login.window);

  // Nothing reached PAT: the next try types from the start, once.
  w.world.SetClipboardHeldByOther(false);
  EXPECT_EQ(phase.Mtrix_InputIDPW(), StepResult::Done());
  EXPECT_EQ(number.text, "12345678");
  EXPECT_EQ(pin.text, "4321");
}

TEST_F(LoginPhaseTest, APinThatCouldNotBeClearedAwayIsClearedBeforeTheButtonIsPressed) {
  // Another program takes the clipboard just after the PIN was pasted.
  const WindowHandle window = Form("JRA PAT  for  Win 98/95");
  const WindowHandle f1 = Make(window, "ThunderRT6Frame", "");
  const WindowHandle f3 = Make(Make(f1, "ThunderRT6Frame", ""), "ThunderRT6Frame", "");
  TextBox(f3, number);
  Make(f3, "ThunderRT6TextBox", "",
       [this](WindowHandle, unsigned message, std::uintptr_t, std::intptr_t) {
         if (message == platform::kWmPaste) {
           pin.text += w.world.clipboard_text().value_or("");
           w.world.SetClipboardHeldByOther(true);
         }
         return std::intptr_t{0};
       });
  const WindowHandle ok = Make(f1, "ThunderRT6CommandButton", "ＯＫ");

  EXPECT_EQ(phase.Mtrix_InputIDPW(), StepResult::NotYet());
  EXPECT_TRUE(MessagesTo(ok).empty());  // no log-in while the PIN is out there

  // Still held: the next try does nothing more to PAT.
  EXPECT_EQ(phase.Mtrix_InputIDPW(), StepResult::NotYet());
  EXPECT_EQ(number.text, "12345678");

  // Released: the PIN goes first, then only the button is pressed; nothing is pasted
  // again into boxes that hold the number and the PIN.
  w.world.SetClipboardHeldByOther(false);
  EXPECT_EQ(phase.Mtrix_InputIDPW(), StepResult::Done());
  EXPECT_EQ(w.world.clipboard_text(), std::nullopt);
  EXPECT_EQ(number.text, "12345678");
  EXPECT_EQ(pin.text, "4321");
  EXPECT_EQ(Received(ok), std::vector{Posted(ok, platform::kBmClick, 0, 0)});
}

TEST_F(LoginPhaseTest, ALogInWindowHoldingPartOfAPasteIsNeverPastedIntoAgain) {
  struct Case {
    const char* name;
    // The number box: hangs (its paste may land later), or takes the clipboard away
    // once the number is in (the PIN cannot follow).
    bool number_box_hangs;
  };
  for (const Case& c : {Case{"number not answered", true}, Case{"PIN not pasted", false}}) {
    SCOPED_TRACE(c.name);
    w.world.ClearMessageBoxes();
    w.world.SetClipboardHeldByOther(false);
    number = {};
    pin = {};
    const Login login =
        MakeLogin([this](WindowHandle, unsigned message, std::uintptr_t, std::intptr_t) {
          if (message == platform::kWmPaste) {
            number.text += w.world.clipboard_text().value_or("");
            w.world.SetClipboardHeldByOther(true);
          }
          return std::intptr_t{0};
        });
    if (c.number_box_hangs) w.world.SetHung(login.number_box, true);

    EXPECT_EQ(phase.Mtrix_InputIDPW(), StepResult::EndRun(Stop(StopId::kLoginInterrupted)));
    EXPECT_EQ(pin.text, "");
    EXPECT_TRUE(MessagesTo(login.ok).empty());

    // The same window, in this run or the next: the message again, and nothing typed.
    w.world.SetClipboardHeldByOther(false);
    const std::string typed = number.text;
    w.world.ClearMessageBoxes();
    EXPECT_EQ(phase.Mtrix_InputIDPW(), StepResult::EndRun(Stop(StopId::kLoginInterrupted)));
    EXPECT_EQ(w.world.clipboard_text(), std::nullopt);
    EXPECT_EQ(number.text, typed);
    EXPECT_EQ(pin.text, "");
    EXPECT_TRUE(MessagesTo(login.ok).empty());
    w.world.DestroyWindow(login.window);
  }
}

// A wrong PIN may be refused in any words, and a few wrong PINs may lock the account: PAT's
// error box after the log-in ends the run at once with PAT's words, whatever they say, and
// the PIN is never typed again by the run, even with PAT's log-in window back.
TEST_F(LoginPhaseTest, PatsErrorBoxAtTheLogInEndsTheRunWhateverItSaysAndThePinGoesOnce) {
  const Login login = MakeLogin();
  ASSERT_EQ(phase.Mtrix_InputIDPW(), StepResult::Done());
  // PAT's answer, in words that say nothing of the account, comes where the next step
  // looks for its question: back to step 0, which reads it.
  const auto [box, ok] = MakeBox("ｴﾗｰﾒｯｾｰｼﾞ");
  Make(box, "Static", "ホストとの接続に失敗しました。(E0301)");
  EXPECT_EQ(phase.Mtrix_Data1Get(), StepResult::GoTo(step::kInputIDPW));
  EXPECT_EQ(phase.Mtrix_InputIDPW(), StepResult::EndRun(state::Stop(
                                         state::StopId::kLoginRefused, {},
                                         "PATの表示：「ホストとの接続に失敗しました。(E0301)」")));
  // The run's log-in window, still there or shown again: nothing typed into it.
  for (int tick = 0; tick < 5; ++tick) EXPECT_EQ(phase.Mtrix_InputIDPW(), StepResult::NotYet());
  EXPECT_EQ(number.text, "12345678");
  EXPECT_EQ(pin.text, "4321");
  EXPECT_EQ(Received(login.ok), std::vector{Posted(login.ok, platform::kBmClick, 0, 0)});
  // Never started again by the program: it would type the PIN again.
  EXPECT_FALSE(state::Resumable(state::StopId::kLoginRefused));
}

TEST_F(LoginPhaseTest, TheMeetingDataQuestionIsAnsweredByTheCheckBox) {
  struct Case {
    bool no_download;
    std::string pressed;
    std::int32_t next_step;
  };
  for (const Case& c : {Case{false, "取得する", 2}, Case{true, "取得しない", 3}}) {
    SCOPED_TRACE(c.pressed);
    main["CheckNoneGetData1"].SetChecked(c.no_download);
    const WindowHandle question = Form("JRA PAT for Win 98/95");
    const WindowHandle picture = Make(question, "ThunderRT6PictureBoxDC", "");
    const WindowHandle fetch = Make(picture, "ThunderRT6CommandButton", "取得する");
    const WindowHandle skip = Make(picture, "ThunderRT6CommandButton", "取得しない");
    const std::int64_t start = w.world.now_ms();

    EXPECT_EQ(phase.Mtrix_Data1Get(), StepResult::GoTo(c.next_step));
    EXPECT_EQ(Since(start, {{question, "question"}, {fetch, "fetch"}, {skip, "skip"}}),
              Expected()
                  .Then("move question to -600,-600")
                  .Wait(1000)
                  .Then("foreground question")
                  .Then("send " + std::string(c.no_download ? "skip" : "fetch") + " focus")
                  .Wait(500)
                  .Then("post " + std::string(c.no_download ? "skip" : "fetch") + " click")
                  .lines());
    EXPECT_EQ(sequencer.LastPatWindow, question);
    // The same window again is not acted on.
    EXPECT_EQ(phase.Mtrix_Data1Get(), StepResult::NotYet());
    w.world.DestroyWindow(question);
  }
}

TEST_F(LoginPhaseTest, TheCommunicationIsConfirmedWithEnter) {
  EXPECT_EQ(phase.Mtrix_Data2Get(), StepResult::NotYet());
  const WindowHandle communication = Form("通信");
  const WindowHandle ok = Make(communication, "ThunderRT6CommandButton", "ＯＫ");
  const std::int64_t start = w.world.now_ms();
  EXPECT_EQ(phase.Mtrix_Data2Get(), StepResult::Done());
  EXPECT_EQ(Since(start, {{communication, "communication"}, {ok, "ok"}}),
            Expected()
                .Then("move communication to -600,-600")
                .Wait(1000)
                .Then("foreground communication")
                .Then("send ok focus")
                .Wait(500)
                .Then("post ok key Enter lp0")
                .lines());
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

  EXPECT_EQ(phase.Mtrix_InfoPView(), StepResult::Done());
  EXPECT_EQ(
      Since(0, {{guide, "guide"}, {own, "own"}}),
      Expected().Then("move guide to -600,-600").Wait(1000 + 2000).Then("foreground own").lines());
  EXPECT_TRUE(main["IniDataPanel"].visible());
  EXPECT_EQ(state.kaisai_table[0].course_name, "東京");
  EXPECT_EQ(sequencer.LastPatWindow, 777u);
}

TEST_F(MeetingGuideTest, ThreeErrorBoxesSendTheRunBackAndTheFourthEndsIt) {
  state.run[kRetryCount] = 0;
  for (int box_number = 1; box_number <= 4; ++box_number) {
    SCOPED_TRACE(box_number);
    const WindowHandle box = Make(kNoWindow, "#32770", "ｴﾗｰﾒｯｾｰｼﾞ");
    const WindowHandle ok = Make(box, "Button", "OK");
    const std::int64_t start = w.world.now_ms();
    const StepResult result = phase.Mtrix_InfoPView();
    EXPECT_EQ(Since(start, {{box, "box"}, {ok, "ok"}}), Expected()
                                                            .Then("move box to -600,-600")
                                                            .Wait(1000)
                                                            .Then("foreground box")
                                                            .Then("post ok focus")
                                                            .Wait(100)
                                                            .Then("post ok click")
                                                            .lines());
    EXPECT_EQ(state.run[kRetryCount], box_number);
    if (box_number < 4) {
      EXPECT_EQ(result, StepResult::GoTo(1));
      EXPECT_EQ(w.world.now_ms() - start, 1000 + 100 + 1000);  // then a second before step 1
      EXPECT_EQ(sequencer.LastPatWindow, box);
      EXPECT_TRUE(MessageTexts().empty());
    } else {
      EXPECT_EQ(result, StepResult::EndRun(Stop(StopId::kMeetingDataNotFetched)));
    }
    // The same box is not counted twice.
    EXPECT_EQ(phase.Mtrix_InfoPView(), StepResult::NotYet());
    EXPECT_EQ(state.run[kRetryCount], box_number);
    w.world.DestroyWindow(box);
  }
}

TEST_F(MeetingGuideTest, PatsNoticesDuringTheMeetingDataAreAnsweredNotCountedAsErrors) {
  state.run[kRetryCount] = 0;
  for (int notice = 1; notice <= 3; ++notice) {
    SCOPED_TRACE(notice);
    const WindowHandle box = Make(kNoWindow, "#32770", "ﾒｯｾｰｼﾞ");
    const WindowHandle ok = Make(box, "Button", "OK");
    const std::int64_t start = w.world.now_ms();
    EXPECT_EQ(phase.Mtrix_InfoPView(), StepResult::NotYet());
    EXPECT_EQ(Since(start, {{box, "box"}, {ok, "ok"}}), Expected()
                                                            .Then("move box to -600,-600")
                                                            .Wait(1000)
                                                            .Then("foreground box")
                                                            .Then("post ok focus")
                                                            .Wait(100)
                                                            .Then("post ok click")
                                                            .lines());
    EXPECT_EQ(state.run[kRetryCount], 0);
    w.world.DestroyWindow(box);
  }
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(MeetingGuideTest, TheBalanceDecidesAtTheLastTickOfTheWait) {
  struct Case {
    std::int32_t balance;
    StepResult result;
  };
  const Case cases[] = {
      {6000, StepResult::Done()},
      {5999, StepResult::EndRun(Stop(StopId::kBalanceTooLow))},
      {0, StepResult::EndRun(Stop(StopId::kBalanceTooLow))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    w.world.ClearMessageBoxes();
    state.bank_balance = c.balance;
    main["IniDataPanel"].Show();
    sequencer.SetStep(4, 2);
    EXPECT_EQ(phase.Mtrix_InfoPWait(), StepResult::NotYet());
    EXPECT_TRUE(main["IniDataPanel"].visible());
    sequencer.SetStep(4, 1);
    EXPECT_EQ(phase.Mtrix_InfoPWait(), c.result);
    EXPECT_FALSE(main["IniDataPanel"].visible());
  }
}

TEST_F(MeetingGuideTest, ARunStartedAgainByTheProgramGoesOnAtItsFirstTick) {
  state.bank_balance = 6000;
  state::JournalEntry resumed;
  resumed.kind = state::JournalEntry::Kind::kRunStarted;
  resumed.time = "9:40:00";
  resumed.reason = state::TimeOut(16).Text();
  state.journal.Add(resumed);
  main["IniDataPanel"].Show();
  sequencer.SetStep(4, 100);
  EXPECT_EQ(phase.Mtrix_InfoPWait(), StepResult::Done());
  EXPECT_FALSE(main["IniDataPanel"].visible());
  // The balance still decides.
  state.bank_balance = 5999;
  main["IniDataPanel"].Show();
  EXPECT_EQ(phase.Mtrix_InfoPWait(), StepResult::EndRun(Stop(StopId::kBalanceTooLow)));
}

TEST_F(MeetingGuideTest, TheButtonConfirmsOnlyWhileTheRunWaitsForIt) {
  ui::Timer& timer = main.GetTimer("Mtrix_Timer");
  state.bank_balance = 6000;
  main["IniDataPanel"].Show();
  sequencer.SetStep(4, 100);
  main.Click("ButInfoOK");
  EXPECT_FALSE(main["IniDataPanel"].visible());
  EXPECT_EQ(sequencer.MtrixState(), 5);
  EXPECT_EQ(sequencer.MtrixTicks(), 60);
  EXPECT_TRUE(timer.enabled());

  // Too little money: the message, and the run stops at the next tick.
  timer.Disarm();
  state.bank_balance = 5999;
  main["IniDataPanel"].Show();
  sequencer.SetStep(4, 100);
  main.Click("ButInfoOK");
  EXPECT_EQ(sequencer.MtrixState(), 99);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{Stop(StopId::kBalanceTooLow).Text()});

  // After a stop the panel may still be up: the button closes it and nothing more.
  timer.Disarm();
  main["IniDataPanel"].Show();
  sequencer.SetStep(99, 0);
  main.Click("ButInfoOK");
  EXPECT_FALSE(main["IniDataPanel"].visible());
  EXPECT_EQ(sequencer.MtrixState(), 99);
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

  EXPECT_EQ(phase.Mtrix_Data3Get(), StepResult::Done());
  EXPECT_EQ(Since(0, {{guide, "guide"}, {tokyo, "東京"}, {kyoto, "京都"}}),
            Expected()
                .Then("move guide to -600,-600")
                .Wait(1000)
                .Then("foreground guide")
                .Then("post 京都 key Enter lp0")
                .lines());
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
  EXPECT_EQ(phase.Mtrix_Data3Get(), StepResult::NotYet());
  EXPECT_EQ(state.meeting.keibajou_code, 0);
  EXPECT_EQ(state.meeting.kaisai_kai, 0);
}

TEST_F(MeetingGuideTest, TheMainMenuOpensTheInformationWindow) {
  const WindowHandle menu = Form("JRA PAT for Win98/95");
  Make(menu, "ThunderRT6PictureBoxDC", "ロゴ");
  const WindowHandle picture = Make(menu, "ThunderRT6PictureBoxDC", "");
  sequencer.PatMenuCursor = 4;

  EXPECT_EQ(phase.Mtrix_MainMenu(), StepResult::GoTo(10));
  // 4 → 5 → 6 → 0 → 1, then Enter.
  EXPECT_EQ(Since(0, {{menu, "menu"}, {picture, "picture"}}),
            Expected()
                .Then("move menu to -600,-600")
                .Then("move menu to -600,-600")
                .Wait(1000)
                .Then("foreground menu")
                .Wait(1000)
                .Repeat(4, "post picture key Tab lp0", 500)
                .Then("post picture key Enter lp0")
                .lines());
  EXPECT_EQ(w.world.now_ms(), 1000 + 1000 + 4 * 500 + 100);
  EXPECT_EQ(sequencer.PatMenuCursor, 1);
  EXPECT_EQ(sequencer.LastPatWindow, menu);
}

TEST_F(MeetingGuideTest, AnInformationWindowAlreadyOpenIsTakenAsItIs) {
  const WindowHandle menu = Form("JRA PAT for Win98/95");
  const WindowHandle vote = Form("投票");
  const WindowHandle info = Form("パドック");
  sequencer.LastPatWindow = 555;

  EXPECT_EQ(phase.Mtrix_MainMenu(), StepResult::GoTo(10));
  EXPECT_EQ(Since(0, {{menu, "menu"}, {vote, "vote"}, {info, "info"}}),
            Expected()
                .Then("move menu to -600,-600")
                .Then("move vote to -600,-600")
                .Then("move info to -600,-600")
                .Wait(1000)
                .Then("foreground info")
                .lines());
  EXPECT_EQ(sequencer.LastPatWindow, 555u);
}

}  // namespace
}  // namespace velmora::sequencer
