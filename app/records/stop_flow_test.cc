// How runs stop, as the program runs them against the stand-in on the simulated machine:
// PAT's own words in the message, the stop record beside the report (and never the
// account in it), missing meeting files that never choose a course, a box no step took.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/program_on_sim_test_support.h"
#include "platform/text_codec.h"

namespace velmora::app {
namespace {

// 京都 and 東京, the account the settings of ProgramOnSim hold (the PIN is the default).
constexpr char kDay[] = R"(
date 2026-03-01
account subscriber=12345678 pin=8147 balance=20000
timing communication=3s window=300ms
meeting 京都 kai=3 nichi=4
  fill races=12 seed=7 first-post=10:30 every=30m
meeting 東京 kai=2 nichi=1
  fill races=11 seed=3 first-post=10:40
)";

constexpr std::int64_t kRunBound = 10 * 60 * 1000;

class StopFlowTest : public testing_support::ProgramOnSim {
 public:
  void Install(const std::string& faults) { ProgramOnSim::Install(std::string(kDay) + faults); }

  // The stop records beside the settings file, by name, with their text.
  std::vector<std::pair<std::string, std::string>> Records() {
    std::vector<std::pair<std::string, std::string>> records;
    for (const auto& [name, text] : platform::sim::FilesUnder(world(), "C:\\Velmora")) {
      if (!name.starts_with("Velmora-stop-") || !name.ends_with(".txt")) continue;
      records.emplace_back(name, text);
    }
    return records;
  }
  std::string Report() { return world().ReadFile("C:\\Velmora\\Velmora-report.html").value_or(""); }
  const platform::sim::ShownMessageBox& LastBox() { return world().message_boxes().back(); }
  // PAT hangs as soon as its information window shows, before step 10 works it: every
  // window of it stops answering, as when PAT's thread stops. False when it never shows.
  bool HangPatAtItsInformationWindow() {
    platform::Desktop& desktop = world().platform().desktop;
    platform::WindowHandle information = platform::kNoWindow;
    const bool shown = RunUntil(
        [&] {
          information = desktop.FindTopLevel("ThunderRT6FormDC", "パドック");
          return information != platform::kNoWindow;
        },
        kRunBound);
    std::vector<platform::WindowHandle> windows{information};
    for (std::size_t i = 0; shown && i < windows.size(); ++i) {
      world().SetHung(windows[i], true);
      for (platform::WindowHandle child : desktop.Children(windows[i])) windows.push_back(child);
    }
    return shown;
  }

  // The record names neither the subscriber number nor the PIN, in any width.
  static void ExpectNoAccount(const std::string& text) {
    for (const char* secret : {"12345678", "8147", "１２３４５６７８", "８１４７"}) {
      EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
  }
};

bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(StopFlowTest, ARefusedPinEndsTheLogInWithPatsWordsTypedOnceAndARecordWithoutTheAccount) {
  Install("fault login-refused count=9 text=\"暗証番号が違います。(E0102)\"\n");
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kRunBound));

  // One message: ours, with PAT's words and the record below it.
  ASSERT_EQ(world().message_boxes().size(), 1u);
  EXPECT_EQ(LastBox().text, StopText(state::StopId::kLoginRefused));
  EXPECT_TRUE(Holds(LastBox().note, "PATの表示：「暗証番号が違います。(E0102)」"))
      << LastBox().note;
  EXPECT_EQ(steps_, (std::vector<int>{0, 1, 0, 99}));
  // A PIN PAT refused is not typed again: two pastes, the number and the PIN.
  EXPECT_EQ(
      std::count_if(world().messages().begin(), world().messages().end(),
                    [](const platform::sim::MessageRecord& m) { return m.message == 0x0302; }),
      2);

  const auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(Holds(LastBox().note, "停止の記録: C:\\Velmora\\" + records[0].first));
  const std::string& record = records[0].second;
  EXPECT_TRUE(Holds(record, "手順 0 (Mtrix_InputIDPW)")) << record;
  EXPECT_TRUE(Holds(record, "暗証番号が違います。(E0102)"));
  // PAT's log-in window with its controls, and the pastes by name.
  EXPECT_TRUE(Holds(record, "ThunderRT6FormDC「JRA PAT  for  Win 98/95」"));
  EXPECT_TRUE(Holds(record, "  ThunderRT6Frame"));
  EXPECT_TRUE(Holds(record, "WM_PASTE <subscriber number>"));
  EXPECT_TRUE(Holds(record, "WM_PASTE <PIN>"));
  EXPECT_TRUE(Holds(record, "patwin.def"));
  ExpectNoAccount(record);

  // The day's report leads to the record and shows PAT's words.
  const std::string report = Report();
  EXPECT_TRUE(Holds(report, "<a href=\"" + records[0].first + "\">"));
  EXPECT_TRUE(Holds(report, "暗証番号が違います。(E0102)"));
  ExpectNoAccount(report);
}

// PAT's error box after the log-in, in words that say nothing of the account: the run ends
// at once, and a run started again by the program would type the PIN again, so none is.
TEST_F(StopFlowTest, AnyErrorBoxAtTheLogInEndsTheRunAndIsNeverResumed) {
  ProgramOnSim::Install(std::string(kDay) + "fault login-error count=9\n",
                        std::string(testing_support::kPatSettings) +
                            platform::Utf8ToCp932("[自動再開]\r\n有効=1\r\n回数=3\r\n"));
  form().Click("AutoBut");
  ASSERT_TRUE(
      RunUntil([&] { return !sequencer().Running() && !program().ResumePending(); }, kRunBound));
  ASSERT_EQ(world().message_boxes().size(), 1u);
  EXPECT_EQ(LastBox().text, StopText(state::StopId::kLoginRefused));
  EXPECT_TRUE(Holds(LastBox().note, "PATの表示：「ホストとの接続に失敗しました。"))
      << LastBox().note;
  // The number and the PIN, pasted once each.
  EXPECT_EQ(
      std::count_if(world().messages().begin(), world().messages().end(),
                    [](const platform::sim::MessageRecord& m) { return m.message == 0x0302; }),
      2);
  EXPECT_EQ(state().journal.Runs().size(), 1u);
}

// PAT's box quoting the subscriber number and the PIN back: the message, the record, the
// report and the journal show it masked.
TEST_F(StopFlowTest, PatsBoxQuotingTheAccountIsMaskedEverywhere) {
  Install(
      "fault login-refused count=9 text=\"加入者番号 12345678 暗証番号 ８１４７ は使えません\"\n");
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kRunBound));
  EXPECT_TRUE(Holds(LastBox().note,
                    "PATの表示：「加入者番号 <subscriber number> 暗証番号 <PIN> は使えません」"))
      << LastBox().note;
  ExpectNoAccount(LastBox().note);
  ASSERT_EQ(Records().size(), 1u);
  ExpectNoAccount(Records()[0].second);
  const std::string report = Report();
  EXPECT_TRUE(Holds(report, "加入者番号 &lt;subscriber number&gt; 暗証番号 &lt;PIN&gt;")) << report;
  ExpectNoAccount(report);
  for (const auto& [name, text] : platform::sim::FilesUnder(world(), "C:\\Velmora")) {
    if (name.starts_with("Velmora-journal-")) ExpectNoAccount(text);
  }
}

// Meeting files not there when PAT's guide comes: read again while the step's ticks
// last; files that never come end the run with its own message, no course pressed.
TEST_F(StopFlowTest, MissingMeetingFilesAtTheGuideAreWaitedForAndNeverChooseACourse) {
  struct Case {
    const char* fault;
    bool goes_on;
  };
  for (const Case& c : {Case{"fault missing-file file=meeting count=2 delay=20s\n", true},
                        Case{"fault missing-file file=meeting count=2\n", false}}) {
    SCOPED_TRACE(c.fault);
    Install(c.fault);
    form().Click("AutoBut");
    if (c.goes_on) {
      ASSERT_TRUE(RunToStep(10, kRunBound)) << "stopped at " << sequencer().MtrixState();
      EXPECT_EQ(state().meeting.keibajou_code, 8);  // 京都
    } else {
      ASSERT_TRUE(RunToStop(kRunBound));
      EXPECT_EQ(MessageTexts(),
                std::vector<std::string>{StopText(state::StopId::kMeetingFilesUnreadable)});
      EXPECT_EQ(std::count(steps_.begin(), steps_.end(), 5), 0);
      EXPECT_EQ(state().meeting.keibajou_code, 0);
      ASSERT_EQ(Records().size(), 1u);
      EXPECT_TRUE(Holds(Records()[0].second, "exists Uy-A.jra → なし"));
    }
  }
}

// A box of words the program never met, where no step looks for one: answered when the
// step waiting behind it gives up, and quoted in the message, the record and the report.
TEST_F(StopFlowTest, ABoxNoStepTookIsAnsweredAtTheTimeOutAndQuoted) {
  Install("fault unknown-box phase=cards text=\"ただいまメンテナンス中です。\"\n");
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kRunBound));
  EXPECT_EQ(LastBox().text, state::TimeOut(11).Text());
  EXPECT_TRUE(Holds(LastBox().note, "PATの表示：「ただいまメンテナンス中です。」"))
      << LastBox().note;
  // Its "OK" was pressed: the box goes once PAT has handled the click.
  world().RunFor(1000);
  EXPECT_EQ(world().platform().desktop.FindTopLevel("", "ｴﾗｰﾒｯｾｰｼﾞ"), platform::kNoWindow);
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_TRUE(Holds(Records()[0].second, "ただいまメンテナンス中です。"));
  EXPECT_TRUE(Holds(Report(), "ただいまメンテナンス中です。"));
}

// PAT hung at its information window: the step after it waits in vain. The record names
// the step that timed out and the window it waited for, and the step whose messages PAT
// no longer answered, with PAT's window.
TEST_F(StopFlowTest, AHungPatLeavesARecordOfTheWaitAndOfWhatWentUnanswered) {
  Install("");
  form().Click("AutoBut");
  ASSERT_TRUE(HangPatAtItsInformationWindow());
  ASSERT_TRUE(RunToStop(kRunBound));

  EXPECT_EQ(LastBox().text, state::TimeOut(11).Text());
  ASSERT_EQ(Records().size(), 1u);
  const std::string record = Records()[0].second;
  EXPECT_TRUE(Holds(record, "手順 11 (Mtrix_PadocDataGet)")) << record;
  EXPECT_TRUE(Holds(record, "find ThunderRT6FormDC「通信」 → なし"));
  EXPECT_TRUE(Holds(
      record, "PATが応答しなくなったところ: 手順 10 (Mtrix_PadocGet)、ウインドウ「パドック」"))
      << record;
  EXPECT_TRUE(Holds(record, "手順 10 (Mtrix_PadocGet): "));
  EXPECT_TRUE(Holds(record, "in 「パドック」"));
  EXPECT_TRUE(Holds(record, "ThunderRT6FormDC「パドック」"));
}

// The PIN equal to the year and the subscriber number equal to the date, PAT hung at its
// information window: the record's name and its times read as they are, in the message
// and in the record, and what came from PAT holds neither secret.
TEST_F(StopFlowTest, APinEqualToTheYearLeavesTheRecordsNameAndTimesAsTheyAre) {
  ProgramOnSim::Install(
      R"(
date 2026-03-01
account subscriber=20260301 pin=2026 balance=20000
timing communication=3s window=300ms
meeting 京都 kai=3 nichi=4
  fill races=12 seed=7 first-post=10:30 every=30m
)",
      "[Option]\r\nPat98_ID=20260301\r\nPat98_PW=2026\r\nPat98_Dir=C:\\Pat98\\\r\n");
  form().Click("AutoBut");
  ASSERT_TRUE(HangPatAtItsInformationWindow());
  ASSERT_TRUE(RunToStop(kRunBound));

  const auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  const auto& [name, record] = records[0];
  EXPECT_TRUE(name.starts_with("Velmora-stop-20260301-")) << name;
  EXPECT_TRUE(Holds(LastBox().note, "停止の記録: C:\\Velmora\\" + name)) << LastBox().note;
  EXPECT_TRUE(Holds(record, "記録した時刻: 2026-03-01 ")) << record;
  EXPECT_FALSE(Holds(record, "<PIN>-")) << record;
  EXPECT_FALSE(Holds(record, "<subscriber number>-")) << record;
  EXPECT_FALSE(Holds(record, "「20260301」")) << record;
  EXPECT_FALSE(Holds(record, "「2026」")) << record;
}

// A stop by the user is no stop to record.
TEST_F(StopFlowTest, TheUsersStopWritesNoRecord) {
  Install("");
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStep(4, kRunBound));
  form().Click("AutoBut");
  EXPECT_FALSE(sequencer().Running());
  EXPECT_TRUE(Records().empty());
  EXPECT_TRUE(world().message_boxes().empty());
}

}  // namespace
}  // namespace velmora::app
