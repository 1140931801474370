// The notifications of whole racing days, as the program sends them on the simulated
// machine: every purchase proved and every result as it happens, the stop or the day's
// end, in order; nothing of the account in any body; and a failing or refused address
// that changes nothing of the run but is said in the day's report.

#include "app/notifications/notifier.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "harness/program_on_sim_test_support.h"
#include "platform/text_codec.h"

namespace velmora::app {
namespace {

constexpr std::int64_t kDayBound = 14LL * 60 * 60 * 1000;
constexpr char kReport[] = "C:\\Velmora\\Velmora-report.html";
constexpr char kAddress[] = "http://127.0.0.1:8080/velmora?token=t0";

// 阪神 from 10:05, thirty minutes apart, horse 3 written out in races 1-3: it finishes
// second in race 1, wins race 2 (450 per 100 yen) and finishes third in race 3.
std::string ThreeRaceDay(std::string_view faults = {}) {
  std::string day = R"(
date 2026-03-01
account subscriber=12345678 pin=8147 balance=100000
timing communication=3s window=300ms
meeting 阪神 kai=2 nichi=6
  fill races=12 seed=11 first-post=10:05 every=30m
)";
  const char* const orders[3] = {"1,3,2,4,5", "3,1,2,4,5", "2,1,3,4,5"};
  for (int race = 1; race <= 3; ++race) {
    const int minutes = 10 * 60 + 5 + 30 * (race - 1);
    char post[8];
    std::snprintf(post, sizeof post, "%d:%02d", minutes / 60, minutes % 60);
    day += "  race " + std::to_string(race) + " post=" + post + "\n";
    const char* const names[5] = {"アサヒ", "ハヤテ", "ミライ", "カゼノ", "サクラ"};
    for (int horse = 1; horse <= 5; ++horse) {
      day += "    horse " + std::to_string(horse) + " " + names[horse - 1] + " 騎手\n";
    }
    day += "    odds 9:00 3.0 4.0 4.5 8.0 12.0\n";
    day +=
        std::string("    result order=") + orders[race - 1] + (race == 2 ? " win=450" : "") + "\n";
  }
  return day + std::string(faults);
}

// The designated rule, horse 3 in races 1-3, win tickets, the default ladder, and the
// notification address `url`.
std::string Settings(std::string_view url = kAddress) {
  return std::string(testing_support::kPatSettings) +
         platform::Utf8ToCp932(
             "[買い方]\r\n方法=1\r\n購入勝式=1\r\n[買い目]\r\n1Race=3\r\n2Race=3\r\n"
             "3Race=3\r\n[通知]\r\nURL=" +
             std::string(url) + "\r\n");
}

// The raw value of member `key` of a flat JSON object ("purchase" of "event", "3" of
// "race"), "" when it is not there.
std::string Member(const std::string& body, std::string_view key) {
  const std::string name = "\"" + std::string(key) + "\":";
  const std::size_t at = body.find(name);
  if (at == std::string::npos) return "";
  std::size_t from = at + name.size();
  std::size_t to;
  if (body[from] == '"') {
    to = body.find('"', ++from);
  } else {
    to = body.find_first_of(",}", from);
  }
  return body.substr(from, to - from);
}

class NotifierTest : public testing_support::ProgramOnSim {
 public:
  // Each post as "event race", "event" for the events of no race.
  std::vector<std::string> Events() {
    std::vector<std::string> events;
    for (const auto& post : world().web_posts()) {
      const std::string race = Member(post.body, "race");
      events.push_back(Member(post.body, "event") + (race.empty() ? "" : " " + race));
    }
    return events;
  }
  std::string Report() {
    const platform::ReadResult read = world().platform().files.ReadPrefix(kReport, 1 << 20);
    return std::string(read.bytes.begin(), read.bytes.end());
  }
  void ExpectNoSecret() {
    for (const auto& post : world().web_posts()) {
      EXPECT_EQ(post.body.find("12345678"), std::string::npos) << post.body;
      EXPECT_EQ(post.body.find("8147"), std::string::npos) << post.body;
    }
  }
};

TEST_F(NotifierTest, ADaysEventsGoOutAsTheyHappenAndInOrder) {
  Install(ThreeRaceDay(), Settings());
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();
  const state::Stop day_over(state::StopId::kDayOver);
  ASSERT_EQ(state().journal.stop, day_over);

  EXPECT_EQ(Events(), (std::vector<std::string>{"purchase 1", "result 1", "purchase 2", "result 2",
                                                "purchase 3", "result 3", "day_end"}));
  const auto& posts = world().web_posts();
  ASSERT_EQ(posts.size(), 7u);
  for (const auto& post : posts) {
    EXPECT_EQ(post.address, (platform::WebAddress{false, "127.0.0.1", 8080, "/velmora?token=t0"}));
  }
  // The tickets and results as the journal noted them.
  EXPECT_EQ(Member(posts[0].body, "stake_yen"), "100");
  EXPECT_EQ(Member(posts[0].body, "horse"), "3");
  EXPECT_EQ(Member(posts[1].body, "hit"), "false");
  EXPECT_EQ(Member(posts[2].body, "ladder_step"), "2");
  EXPECT_EQ(Member(posts[3].body, "hit"), "true");
  EXPECT_EQ(Member(posts[3].body, "return_yen"), "450");
  EXPECT_EQ(Member(posts[6].body, "message"), day_over.Text());
  EXPECT_EQ(Member(posts[6].body, "invested_yen"), "300");
  EXPECT_EQ(Member(posts[6].body, "returned_yen"), "450");
  EXPECT_EQ(Member(posts[6].body, "meeting"), "阪神 第02回06日");
  // Sent as they happened, not gathered at the end: race 1's purchase went out more than
  // an hour before the day's end.
  EXPECT_LT(posts[0].at_ms + 3'600'000, posts[6].at_ms);
  ExpectNoSecret();
  // Every post was delivered, and the report says so.
  EXPECT_NE(Report().find("起動してから送った通知 7件、届いたもの 7件、届かなかったもの 0件"),
            std::string::npos);
}

TEST_F(NotifierTest, AStopIsToldWhileItsBoxIsUpAndAResumeWithItsReason) {
  // Four refusals of race 2's ticket end the run with a message.
  Install(ThreeRaceDay("fault reject-ticket race=2 count=4 status=0051\n"), Settings());
  // On an unattended day the box waits for hours: the stop must be out while it is up.
  std::vector<std::string> told_while_up;
  std::string clock_while_up;
  world().OnMessageBox([&](const platform::sim::ShownMessageBox&) {
    told_while_up = Events();
    clock_while_up = form()["TimePanel"].caption();
  });
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();
  EXPECT_EQ(Events(), (std::vector<std::string>{"purchase 1", "result 1", "stop"}));
  EXPECT_EQ(told_while_up, Events());
  const std::string stop = world().web_posts().back().body;
  EXPECT_EQ(Member(stop, "message"), MessageTexts().back());
  EXPECT_EQ(Member(stop, "by_user"), "false");
  EXPECT_EQ(Member(stop, "time"), clock_while_up);
  // The record written for this stop is named.
  ASSERT_EQ(state().journal.StopRecords().size(), 1u);
  EXPECT_EQ(Member(stop, "stop_record"), state().journal.StopRecords()[0]);

  // The entry point of a resume by the program itself.
  program().NotifyResume(state::TimeOut(15));
  const std::string resume = world().web_posts().back().body;
  EXPECT_EQ(Member(resume, "event"), "resume");
  EXPECT_EQ(Member(resume, "reason"), state::TimeOut(15).Text());
  EXPECT_EQ(Member(resume, "time"), form()["TimePanel"].caption());
  ExpectNoSecret();
}

TEST_F(NotifierTest, TheUsersStopAndTheNextRunCarryOnTheEvents) {
  Install(ThreeRaceDay(), Settings());
  form().Click("AutoBut");
  ASSERT_TRUE(RunUntil([&] { return Events().size() == 2; }, kDayBound));
  ASSERT_TRUE(RunToStep(13, kDayBound));
  form().Click("AutoBut");  // stop
  // PAT is closed and the run started again: it logs in anew and goes on.
  pat_->standin()->Quit();
  world().RunFor(1000);
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound)) << "stopped at " << sequencer().MtrixState();
  EXPECT_EQ(Events(), (std::vector<std::string>{"purchase 1", "result 1", "stop", "purchase 2",
                                                "result 2", "purchase 3", "result 3", "day_end"}));
  const std::string stop = world().web_posts()[2].body;
  EXPECT_EQ(Member(stop, "by_user"), "true");
  EXPECT_EQ(Member(stop, "message"), state::Stop(state::StopId::kByUser).Text());
  // The day's end has the day's totals: both runs' tickets.
  EXPECT_EQ(Member(world().web_posts().back().body, "invested_yen"), "300");
}

TEST_F(NotifierTest, AFailingServerChangesNothingOfTheRunAndIsInTheReport) {
  Install(ThreeRaceDay(), Settings());
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound));
  const std::vector<std::string> delivered_day = MessageTexts();
  const std::size_t posts = world().web_posts().size();

  Install(ThreeRaceDay(), Settings());
  world().SetWebPostProblem("HTTP 503");
  world().SetWebPostDelay(2000);
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound));
  EXPECT_EQ(MessageTexts(), delivered_day);
  EXPECT_EQ(world().web_posts().size(), posts);
  // The day's end is told to have failed after the report was written: it is written
  // again with it.
  EXPECT_EQ(Report().find(" 本日の終了：HTTP 503</li>"), std::string::npos);
  world().RunFor(3000);
  const std::string report = Report();
  EXPECT_NE(report.find("届かなかったもの 7件"), std::string::npos) << report;
  EXPECT_NE(report.find(" 購入 1R：HTTP 503</li>"), std::string::npos);
  EXPECT_NE(report.find(" 本日の終了：HTTP 503</li>"), std::string::npos);
}

TEST_F(NotifierTest, AnAddressThatIsNotHttpIsNeverSentToAndTheReportSaysWhy) {
  for (const char* url : {"ftp://127.0.0.1/velmora", "C:\\Windows\\notepad.exe"}) {
    SCOPED_TRACE(url);
    Install(ThreeRaceDay(), Settings(url));
    form().Click("AutoBut");
    ASSERT_TRUE(RunToStop(kDayBound));
    EXPECT_TRUE(world().web_posts().empty());
    EXPECT_NE(Report().find("設定 [通知] URL の「" + std::string(url) +
                            "」は使えません（http:// か https:// で始まるアドレスではありません）"),
              std::string::npos);
  }
  // No setting: nothing sent, nothing said.
  Install(ThreeRaceDay(), testing_support::kPatSettings);
  form().Click("AutoBut");
  ASSERT_TRUE(RunToStop(kDayBound));
  EXPECT_TRUE(world().web_posts().empty());
  EXPECT_EQ(Report().find("<h2>通知</h2>"), std::string::npos);
}

}  // namespace
}  // namespace velmora::app
