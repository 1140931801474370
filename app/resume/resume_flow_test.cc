// The unattended day on the simulated machine: a run that PAT's failure stopped starts
// again by itself and buys what the day without the fault buys; a stop only the user can
// settle, or one resume too many, still ends with its box; a day's limit stops the day at
// the purchase that would pass it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/resume/auto_resume.h"
#include "harness/program_on_sim_test_support.h"
#include "platform/text_codec.h"
#include "sequencer/step_numbers.h"
#include "standin/ledger.h"

namespace velmora::app {
namespace {

// 阪神, eleven races thirty minutes apart: a result is read before the next race's odds.
constexpr char kDay[] = R"(
date 2026-03-01
account subscriber=12345678 pin=8147 balance=20000
timing communication=3s window=300ms
meeting 阪神 kai=2 nichi=6
  fill races=11 seed=11 first-post=10:00 every=30m
)";

constexpr std::int64_t kDayBound = 9LL * 60 * 60 * 1000;

// The favourite of every race at any odds, on a ladder of one stake.
std::string Settings(const std::string& more) {
  std::string text = "[買い方]\r\n方法=2\r\n購入勝式=1\r\n馬人気=0\r\n条件倍率=0\r\n[掛け金]\r\n";
  for (int step = 1; step <= 12; ++step) text += std::to_string(step) + "Race=100\r\n";
  return std::string(testing_support::kPatSettings) + platform::Utf8ToCp932(text + more);
}
constexpr char kResumeOn[] = "[自動再開]\r\n有効=1\r\n回数=2\r\n";

using Bought = std::tuple<int, int, int>;  // race, horse, yen

class ResumeFlowTest : public testing_support::ProgramOnSim {
 public:
  // Plays the day with `faults` and `settings` to its end; the tickets PAT accepted.
  std::vector<Bought> PlayDay(const std::string& faults, const std::string& settings) {
    Install(std::string(kDay) + faults, Settings(settings));
    form().Click("AutoBut");
    EXPECT_TRUE(
        RunUntil([&] { return !sequencer().Running() && !program().ResumePending(); }, kDayBound))
        << "at step " << sequencer().MtrixState();
    std::vector<Bought> bought;
    for (const standin::LedgerEntry& entry : pat_->Ledger().entries) {
      if (entry.kind == standin::LedgerKind::kTicket && entry.status == "0000") {
        bought.emplace_back(entry.race, entry.horse, entry.amount_yen);
      }
    }
    return bought;
  }
  // The boxes that showed `stop`.
  long Shown(const state::Stop& stop) {
    const std::vector<std::string> texts = MessageTexts();
    return std::count(texts.begin(), texts.end(), stop.Text());
  }
  // The runs the program started again by itself.
  std::vector<state::RunNote> Resumes() {
    std::vector<state::RunNote> resumes;
    for (const state::RunNote& run : state().journal.Runs()) {
      if (!run.resumed_from.empty()) resumes.push_back(run);
    }
    return resumes;
  }
  std::string Report() {
    const std::vector<unsigned char> bytes =
        world().platform().files.ReadPrefix("C:\\Velmora\\Velmora-report.html", 1 << 20).bytes;
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(ResumeFlowTest, PatClosingDuringTheOddsIsResumedAndBuysWhatTheDayWithoutItBuys) {
  const std::vector<Bought> plain = PlayDay("", kResumeOn);
  ASSERT_EQ(plain.size(), 11u);
  const std::vector<std::string> plain_boxes = MessageTexts();
  ASSERT_FALSE(plain_boxes.empty());
  EXPECT_EQ(plain_boxes.back(), StopText(state::StopId::kDayOver));

  const std::vector<Bought> faulted = PlayDay("fault pat-closes phase=odds count=1\n", kResumeOn);
  EXPECT_EQ(faulted, plain);
  // No box waited for anyone: the stop went to the report, with its resume.
  EXPECT_EQ(MessageTexts(), plain_boxes);
  const std::vector<state::RunNote> resumes = Resumes();
  ASSERT_EQ(resumes.size(), 1u);
  // PAT gone, the odds' check times out at its next tick.
  EXPECT_EQ(resumes[0].resumed_from, state::TimeOut(sequencer::step::kOddsDataCheck).Text());
  EXPECT_EQ(state().journal.StopRecords().size(), 1u);
  const std::string report = Report();
  EXPECT_NE(report.find("id=\"resumes\""), std::string::npos);
  EXPECT_NE(report.find(resumes[0].resumed_from), std::string::npos);
  // The run that PAT's failure stopped had started PAT itself; it was ended only after
  // PAT was gone on its own, so no process had to be ended.
  EXPECT_TRUE(world().ended_processes().empty());
}

TEST_F(ResumeFlowTest, WithoutTheSettingOrPastItsCountTheStopWaitsForTheUser) {
  const struct {
    const char* settings;
    const char* faults;
    std::size_t resumes;
  } cases[] = {
      {"", "fault pat-closes phase=odds count=1\n", 0},
      // Two resumes allowed, PAT closes three times: the third stop is shown.
      {kResumeOn, "fault pat-closes phase=odds count=3\n", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.faults);
    PlayDay(c.faults, c.settings);
    const state::Stop time_out = state::TimeOut(sequencer::step::kOddsDataCheck);
    EXPECT_EQ(state().journal.stop, time_out);
    EXPECT_EQ(Shown(time_out), 1);
    EXPECT_EQ(MessageTexts().back(), time_out.Text());
    EXPECT_EQ(Resumes().size(), c.resumes);
  }
}

TEST_F(ResumeFlowTest, TurnedOffWhileItWaitsTheResumeIsDropped) {
  Install(std::string(kDay) + "fault pat-closes phase=odds count=1\n", Settings(kResumeOn));
  form().Click("AutoBut");
  ASSERT_TRUE(RunUntil([&] { return program().ResumePending(); }, kDayBound));
  form().MenuClick("SetUnattended");
  form()["CheckAutoResume"].UserSetChecked(false);
  form().Click("BitLimitSetOK");
  EXPECT_TRUE(RunUntil([&] { return !program().ResumePending(); }, 60'000));
  EXPECT_FALSE(sequencer().Running());
  EXPECT_TRUE(Resumes().empty());
}

// The user's own start, then their stop, while a resume waits: the resume is dropped, and
// no run follows that nobody asked for.
TEST_F(ResumeFlowTest, TheUsersStartAndStopDropAResumeThatIsWaiting) {
  Install(std::string(kDay) + "fault pat-closes phase=odds count=1\n", Settings(kResumeOn));
  form().Click("AutoBut");
  ASSERT_TRUE(RunUntil([&] { return program().ResumePending(); }, kDayBound));
  form().Click("AutoBut");  // the user's start
  ASSERT_TRUE(sequencer().Running());
  form().Click("AutoBut");  // and stop
  world().RunFor(60'000);
  EXPECT_FALSE(sequencer().Running());
  EXPECT_FALSE(program().ResumePending());
  EXPECT_TRUE(Resumes().empty());
  EXPECT_EQ(state().journal.Runs().size(), 2u);
}

TEST_F(ResumeFlowTest, TheInvestmentLimitStopsTheDayAtThePurchaseThatWouldPassIt) {
  // 100 yen a race: races 1 and 2 make 200; race 3's 100 would make 300.
  const std::vector<Bought> bought = PlayDay("", "[上限]\r\n投資=250\r\n");
  ASSERT_EQ(bought.size(), 2u);
  EXPECT_EQ(std::get<0>(bought[1]), 2);
  const state::Stop limit(state::StopId::kInvestLimit, {"250", "3", "100", "200"});
  EXPECT_EQ(state().journal.stop, limit);
  EXPECT_EQ(Shown(limit), 1);
  EXPECT_EQ(MessageTexts().back(), limit.Text());
  // No resume after a limit, even when it is on.
  PlayDay("", std::string(kResumeOn) + "[上限]\r\n投資=250\r\n");
  EXPECT_TRUE(Resumes().empty());
}

TEST_F(ResumeFlowTest, PatIsAskedToCloseThenOnlyItsOwnProcessIsEndedAndTheRunWaitsBeforeItStarts) {
  // A PAT that stays up with a box no step takes: the odds step times out with PAT there.
  // Its windows answer WM_CLOSE, or are deaf to it (hung).
  for (const bool deaf : {false, true}) {
    SCOPED_TRACE(deaf ? "PAT deaf to WM_CLOSE" : "PAT closes when asked");
    Install(std::string(kDay) + "fault unknown-box phase=odds count=1\n", Settings(kResumeOn));
    form().Click("AutoBut");
    ASSERT_TRUE(RunUntil([&] { return program().ResumePending(); }, kDayBound));
    const std::int64_t stopped_ms = world().now_ms();
    const std::size_t before = world().messages().size();
    std::vector<platform::WindowHandle> pat_windows;
    for (platform::WindowHandle window : world().TopLevelWindows()) {
      const auto facts = world().platform().desktop.Facts(window);
      if (facts && facts->class_name != "TMainForm") pat_windows.push_back(window);
    }
    ASSERT_FALSE(pat_windows.empty());
    if (deaf) {
      for (platform::WindowHandle window : pat_windows) world().SetHung(window, true);
    }
    const platform::ProcessId pat = sequencer().pat_process();
    ASSERT_TRUE(RunUntil([&] { return sequencer().Running(); }, 60'000));
    const std::int64_t waited_ms = world().now_ms() - stopped_ms;

    if (deaf) {
      // After the bound only the process this run started is ended; then the wait.
      EXPECT_EQ(world().ended_processes(), std::vector<platform::ProcessId>{pat});
      EXPECT_GE(waited_ms, kPatCloseBoundMs + kResumeWaitMs);
      EXPECT_LT(waited_ms, kPatCloseBoundMs + kResumeWaitMs + 2'000);
    } else {
      // WM_CLOSE posted, never sent, to each of PAT's windows; nothing ended; the wait.
      std::vector<platform::WindowHandle> closed;
      for (std::size_t i = before; i < world().messages().size(); ++i) {
        const platform::sim::MessageRecord& m = world().messages()[i];
        if (m.message != 0x0010) continue;
        EXPECT_TRUE(m.posted);
        closed.push_back(m.window);
      }
      EXPECT_EQ(closed, pat_windows);
      EXPECT_TRUE(world().ended_processes().empty());
      EXPECT_GE(waited_ms, kResumeWaitMs);
      EXPECT_LT(waited_ms, kResumeWaitMs + 2'000);
    }
  }
}

}  // namespace
}  // namespace velmora::app
