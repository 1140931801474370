#include "standin/scenario_parser.h"

#include <gtest/gtest.h>

#include "standin/scenario_generator.h"
#include "standin/scenario_writer.h"

namespace velmora::standin {
namespace {

constexpr std::string_view kSmallDay = R"(# a small day
title "小さな 開催日"
date 2026-04-12
account subscriber=12345678 pin=8147 balance=100000 second=500
timing communication=2s window=150ms

meeting 京都 kai=3 nichi=4          # year from the date
  race 1 post=+12m surface=ダ distance=1200 title1=サラ系３歳未勝利
    horse 1 キタノカゼ 北村友一
    horse 2 "ソラ ノ ユメ" 松本大輔 scratched
    horse 3 ハヤテ 岩田亮
    odds +0s 3.5 - 1.8
    odds 09:40 4 - 1.6
    result order=3,1 time=1.12.3 margins=クビ turf=良 dirt=稍重
meeting 6 year=2025
  race 2 post=10:05
    horse 1 ツキ 森誠
    result order=1 win=120 place=

fault reject-ticket race=1 count=2 status=0102
fault short-file file=odds race=1
)";

TEST(ScenarioParserTest, ReadsEveryPartOfADay) {
  ScenarioParseResult result = ParseScenario(kSmallDay);
  ASSERT_TRUE(result.ok()) << result.error;
  const Scenario& s = *result.scenario;
  EXPECT_EQ(s.title, "小さな 開催日");
  EXPECT_EQ(s.year * 10000 + s.month * 100 + s.day, 20260412);
  EXPECT_EQ(s.account, (Account{"12345678", "8147", 100000, 500}));
  EXPECT_EQ(s.communication_ms, 2000);
  EXPECT_EQ(s.window_delay_ms, 150);
  ASSERT_EQ(s.meetings.size(), 2u);

  const Meeting& kyoto = s.meetings[0];
  EXPECT_EQ(kyoto.course_code, 8);
  EXPECT_EQ(kyoto.year, 2026);
  EXPECT_EQ(kyoto.open_flags, "100000000000");
  const Race& race = kyoto.races[0];
  EXPECT_EQ(race.post_time, (TimeSpec{true, 720}));
  EXPECT_EQ(race.surface, "ダ");
  EXPECT_EQ(race.horses[1], (Horse{2, "ソラ ノ ユメ", "松本大輔", true}));
  ASSERT_EQ(race.odds.size(), 2u);
  EXPECT_EQ(race.odds[1].at, (TimeSpec{false, 34800}));
  EXPECT_EQ(race.odds[1].win_odds_tenths, (std::vector<int>{40, 0, 16}));
  EXPECT_EQ(race.finish_order, (std::vector<int>{3, 1}));
  EXPECT_EQ(race.margins, std::vector<std::string>{"クビ"});
  // Payouts left out follow the final odds: 1.6 pays 160 to win.
  EXPECT_EQ(race.win_payout_yen, 160);
  EXPECT_EQ(race.place_payouts_yen.size(), 2u);  // three runners: two places pay

  EXPECT_EQ(s.meetings[1].course_code, 6);
  EXPECT_EQ(s.meetings[1].year, 2025);
  EXPECT_EQ(s.meetings[1].open_flags, "010000000000");
  EXPECT_TRUE(s.meetings[1].races[0].place_payouts_yen.empty());

  ASSERT_EQ(s.faults.size(), 2u);
  EXPECT_EQ(s.faults[0].kind, FaultKind::kRejectTicket);
  EXPECT_EQ(s.faults[0].count, 2);
  EXPECT_EQ(s.faults[0].status, "0102");
  EXPECT_EQ(s.faults[1].file, PatFileKind::kOdds);
}

TEST(ScenarioParserTest, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    int line;
    const char* message_part;
  };
  const std::string head = "date 2026-04-12\nmeeting 東京\nrace 1 post=10:00\n";  // lines 1-3
  const Case cases[] = {
      {"hosre 1 A B\n", 4, "unknown keyword \"hosre\""},
      {"horse 1 A\n", 4, "number, name and rider"},
      {"horse 19 A B\n", 4, "horse number"},
      {"horse 1 A B\nhorse 1 C D\n", 5, "already in this race"},
      {"horse 1 A B fast\n", 4, "scratched"},
      {"horse 1 アイウエオカキクケコ B\n", 4, "20 bytes"},
      {"horse 1 A B\nodds 10:00 3.5 2.0\n", 5, "needs 1 values"},
      {"horse 1 A B\nodds 10:00 3.55\n", 5, "odds of horse 1"},
      {"horse 1 A B\nodds 10:00 3.5\nodds 9:00 3.5\n", 6, "time order"},
      {"horse 1 A B scratched\nodds 10:00 3.5\n", 5, "scratched"},
      {"horse 1 A B\nresult order=2\n", 5, "not in the race"},
      {"horse 1 A B\nresult order=1\n", 5, "win="},
      {"horse 1 A B\nresult order=1 win=200 speed=3\n", 5, "unknown key \"speed\""},
      {"horse 1 A B\nresult order=1 win=200 win=300\n", 5, "given twice"},
      {"horse 1 \"A B\n", 4, "not closed"},
      {"race 1 post=10:30\n", 3, "race 1 has no horses"},
      {"horse 1 A B\nrace 2 post=25:00\n", 5, "post must be a time"},
      {"horse 1 A B\nfault missing-file race=3\n", 5, "needs file="},
      {"horse 1 A B\nfault reject-ticket status=0000\n", 5, "other than 0000"},
      {"horse 1 A B\nfault power-cut\n", 5, "unknown fault"},
      {"horse 1 A B\nmeeting 東京\n", 5, "two meetings"},
      {"horse 1 A B\nmeeting 大井\n", 5, "unknown racecourse"},
      {"horse 1 A B\naccount pin=81470\n", 5, "pin must be four digits"},
  };
  for (const Case& c : cases) {
    ScenarioParseResult result = ParseScenario(head + c.text);
    ASSERT_FALSE(result.ok()) << c.text;
    EXPECT_EQ(result.error_line, c.line) << c.text << " -> " << result.error;
    EXPECT_NE(result.error.find(c.message_part), std::string::npos) << result.error;
    EXPECT_TRUE(result.error.starts_with("line " + std::to_string(c.line) + ": ")) << result.error;
  }
  EXPECT_NE(ParseScenario("meeting 東京\nrace 1 post=10:00\nhorse 1 A B\n").error.find("no date"),
            std::string::npos);
  EXPECT_NE(ParseScenario("horse 1 A B\n").error.find("before any race"), std::string::npos);
}

TEST(ScenarioParserTest, FillCompletesAMeetingAroundWrittenRaces) {
  ScenarioParseResult result = ParseScenario(
      "date 2026-04-12\n"
      "meeting 阪神 kai=1 nichi=10\n"
      "fill races=11 seed=7 first-post=10:00 every=35m\n"
      "race 3 post=11:20 distance=2000\n"
      "horse 1 ハヤテ 岩田亮\n"
      "result order=1 win=150\n");
  ASSERT_TRUE(result.ok()) << result.error;
  const Meeting& meeting = result.scenario->meetings[0];
  ASSERT_EQ(meeting.races.size(), 11u);
  EXPECT_EQ(meeting.open_flags, "111111111110");
  EXPECT_EQ(meeting.races[2].distance_m, 2000);  // written out: kept
  EXPECT_EQ(meeting.races[2].horses.size(), 1u);
  EXPECT_EQ(meeting.races[3].post_time, (TimeSpec{false, 10 * 3600 + 3 * 35 * 60}));
  EXPECT_GE(meeting.races[3].horses.size(), 8u);
}

GeneratorOptions Options(std::uint64_t seed, std::optional<TimeSpec> first_post, int meetings) {
  GeneratorOptions options;
  options.seed = seed;
  options.first_post = first_post;
  options.meetings = meetings;
  return options;
}

TEST(ScenarioParserTest, WriterRoundTrips) {
  ScenarioParseResult small = ParseScenario(kSmallDay);
  ASSERT_TRUE(small.ok()) << small.error;
  for (const Scenario& scenario : {*small.scenario, GenerateScenario(Options(11, std::nullopt, 3)),
                                   GenerateScenario(Options(12, TimeSpec{false, 36000}, 0))}) {
    std::string text = FormatScenario(scenario);
    ScenarioParseResult again = ParseScenario(text);
    ASSERT_TRUE(again.ok()) << again.error << "\n" << text;
    EXPECT_EQ(*again.scenario, scenario) << text;
  }
}

TEST(ScenarioParserTest, HandWrittenScenariosLoad) {
  for (const char* name : {"demo.scn", "low-balance.scn", "faults.scn", "kanto-only.scn"}) {
    ScenarioParseResult result =
        LoadScenarioFile(std::filesystem::path(VELMORA_SCENARIO_DIR) / name);
    ASSERT_TRUE(result.ok()) << result.error;
  }
  ScenarioParseResult demo =
      LoadScenarioFile(std::filesystem::path(VELMORA_SCENARIO_DIR) / "demo.scn");
  ASSERT_TRUE(demo.ok());
  const Scenario& s = *demo.scenario;
  EXPECT_EQ(s.account, (Account{"12345678", "8147", 100000, s.account.second_amount_yen}));
  bool kansai = false, kanto = false;
  for (const Meeting& meeting : s.meetings) {
    (IsKansaiCourse(meeting.course_code) ? kansai : kanto) = true;
  }
  EXPECT_TRUE(kansai && kanto);
  // Started by the demo clock at 09:30, the first race goes shortly after 09:40.
  Scenario resolved = s;
  Resolve(resolved, 9 * 3600 + 30 * 60);
  int first = resolved.meetings[0].races[0].post_time.seconds;
  EXPECT_GT(first, 9 * 3600 + 40 * 60);
  EXPECT_LT(first, 9 * 3600 + 50 * 60);
}

}  // namespace
}  // namespace velmora::standin
