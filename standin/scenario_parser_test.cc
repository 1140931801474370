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
  fill races=11 seed=7 first-post=+12m
  race 1 post=+12m surface=ダ distance=1200 title1=サラ系３歳未勝利
    horse 1 キタノカゼ 北村友一
    horse 2 "ソラ ノ ユメ" 松本大輔 scratched
    horse 3 ハヤテ 岩田亮
    odds +0s 3.5 - 1.8
    odds 09:40 4 - 1.6
    result order=3,1 time=1.12.3 margins=クビ turf=良 dirt=稍重
meeting 6 year=2025
  fill races=12 seed=3 first-post=09:35
  race 2 post=10:05
    horse 1 ツキ 森誠
    result order=1 win=120 place=

fault reject-ticket race=1 count=2 status=0102
fault short-file file=odds race=1 delay=5s
behaviour vote-form=kept log-wrap=restart grease=on
ticket-log entries=99
vote-window without=grid,units-7
fault login-refused count=3 text="暗証番号が 違います。"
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
  EXPECT_EQ(kyoto.open_flags, "111111111110");  // left out: every race held is open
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
  EXPECT_EQ(s.meetings[1].races[1].post_time, (TimeSpec{false, 36300}));
  EXPECT_TRUE(s.meetings[1].races[1].place_payouts_yen.empty());

  ASSERT_EQ(s.faults.size(), 3u);
  EXPECT_EQ(s.faults[2].kind, FaultKind::kLoginRefused);
  EXPECT_EQ(s.faults[2].count, 3);
  EXPECT_EQ(s.faults[2].text, "暗証番号が 違います。");
  EXPECT_EQ(s.faults[0].kind, FaultKind::kRejectTicket);
  EXPECT_EQ(s.faults[0].count, 2);
  EXPECT_EQ(s.faults[0].status, "0102");
  EXPECT_EQ(s.faults[1].file, PatFileKind::kOdds);
  EXPECT_EQ(s.faults[1].delay_ms, 5000);
  EXPECT_EQ(s.behaviour, (Behaviour{true, true, true}));
  EXPECT_EQ(s.ticket_log_at_start, 99);
  EXPECT_EQ(s.vote_window_without, (std::vector<std::string>{"grid", "units-7"}));
}

TEST(ScenarioParserTest, EachBehaviourKeyStandsAlone) {
  const std::string head = "date 2026-04-12\nmeeting 東京\nfill races=12 seed=1 first-post=10:00\n";
  struct Case {
    const char* line;
    Behaviour behaviour;
  };
  const Case cases[] = {
      {"behaviour vote-form=kept", {true, false, false}},
      {"behaviour log-wrap=restart", {false, true, false}},
      {"behaviour grease=on", {false, false, true}},
      {"behaviour ticket-names=cyclic", {false, false, false, true}},
      {"behaviour vote-form=cleared log-wrap=shift grease=off ticket-names=serial", {}},
  };
  for (const Case& c : cases) {
    ScenarioParseResult result = ParseScenario(head + c.line + "\n");
    ASSERT_TRUE(result.ok()) << c.line << ": " << result.error;
    EXPECT_EQ(result.scenario->behaviour, c.behaviour) << c.line;
    EXPECT_FALSE(result.scenario->ticket_log_at_start);
    EXPECT_FALSE(result.scenario->stale_files);
  }
  // Last year's files, and the user's ticket bought by hand: sold unless refused.
  ScenarioParseResult result = ParseScenario(
      head + "stale-files\nfault hand-ticket\nfault hand-ticket race=4 status=0031\n");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_TRUE(result.scenario->stale_files);
  ASSERT_EQ(result.scenario->faults.size(), 2u);
  EXPECT_EQ(result.scenario->faults[0].status, "0000");
  EXPECT_EQ(result.scenario->faults[1].status, "0031");
  // Written out and read again, the same day.
  const ScenarioParseResult again = ParseScenario(FormatScenario(*result.scenario));
  ASSERT_TRUE(again.ok()) << again.error;
  EXPECT_EQ(*again.scenario, *result.scenario);
  ScenarioParseResult empty_log = ParseScenario(head + "ticket-log entries=0\n");
  ASSERT_TRUE(empty_log.ok()) << empty_log.error;
  EXPECT_EQ(empty_log.scenario->ticket_log_at_start, 0);
}

TEST(ScenarioParserTest, ErrorsNameTheLine) {
  struct Case {
    std::string text;
    int line;
    const char* message_part;
  };
  // Lines 1-4; race 1 at 10:00, the made-up races 2-12 every 30 minutes from it.
  const std::string head =
      "date 2026-04-12\nmeeting 東京\nfill races=12 seed=1 first-post=10:00\nrace 1 post=10:00\n";
  const std::string other = "horse 1 A B\nmeeting 中山\n";  // a second meeting from line 6
  const Case cases[] = {
      {"hosre 1 A B\n", 5, "unknown keyword \"hosre\""},
      {"horse 1 A\n", 5, "number, name and rider"},
      {"horse 19 A B\n", 5, "horse number"},
      {"horse 1 A B\nhorse 1 C D\n", 6, "already in this race"},
      {"horse 1 A B fast\n", 5, "scratched"},
      {"horse 1 アイウエオカキクケコ B\n", 5, "20 bytes"},
      {"horse 1 A B\nodds 10:00 3.5 2.0\n", 6, "needs 1 values"},
      {"horse 1 A B\nodds 10:00 3.55\n", 6, "odds of horse 1"},
      {"horse 1 A B\nodds 10:00 3.5\nodds 9:00 3.5\n", 7, "time order"},
      {"horse 1 A B scratched\nodds 10:00 3.5\n", 6, "scratched"},
      {"horse 1 A B scratched\nodds 10:00 0\n", 6, "scratched: its odds must be -"},
      {"horse 1 A B\nresult order=2\n", 6, "not in the race"},
      {"horse 1 A B\nresult order=1\n", 6, "win="},
      {"horse 1 A B\nresult order=1 win=200 speed=3\n", 6, "unknown key \"speed\""},
      {"horse 1 A B\nresult order=1 win=200 win=300\n", 6, "given twice"},
      {"horse 1 \"A B\n", 5, "not closed"},
      {"race 1 post=10:30\n", 4, "race 1 has no horses"},
      {"horse 1 A B\nrace 2 post=25:00\n", 6, "post must be a time"},
      {"horse 1 A B\nfault missing-file race=3\n", 6, "needs file="},
      {"horse 1 A B\nfault reject-ticket status=0000\n", 6, "other than 0000"},
      {"horse 1 A B\nfault power-cut\n", 6, "unknown fault"},
      {"horse 1 A B\nfault unknown-box text=x\n", 6, "unknown-box needs phase="},
      {"horse 1 A B\nfault login-error text=x\n", 6, "text= is for login-refused"},
      {"horse 1 A B\nmeeting 東京\n", 6, "two meetings"},
      {"horse 1 A B\nmeeting 大井\n", 6, "unknown racecourse"},
      {"horse 1 A B\naccount pin=81470\n", 6, "pin must be four digits"},
      {"behaviour\n", 5, "behaviour needs vote-form=, log-wrap=, grease= or ticket-names="},
      {"behaviour ticket-names=random\n", 5, "ticket-names must be cyclic or serial"},
      {"stale-files now\n", 5, "stale-files takes nothing"},
      {"fault hand-ticket status=0000\n", 5, "status must be four characters other than 0000"},
      {"behaviour vote-form=open\n", 5, "vote-form must be kept or cleared, not \"open\""},
      {"behaviour grease=yes\n", 5, "grease must be on or off"},
      {"behaviour speed=fast\n", 5, "unknown key \"speed\" for behaviour"},
      {"behaviour kept\n", 5, "only key=value pairs"},
      {"behaviour grease=on\nbehaviour log-wrap=restart\n", 6, "one behaviour line only (line 5"},
      {"ticket-log entries=100\n", 5, "entries must be a number from 0 to 99"},
      {"ticket-log\n", 5, "ticket-log needs entries="},
      {"ticket-log entries=3\nticket-log entries=4\n", 6, "one ticket-log line only"},
      {"vote-window\n", 5, "vote-window needs without="},
      {"vote-window without=\n", 5, "vote-window needs without="},
      {"vote-window without=grid,units-10\n", 5,
       "unknown vote window control \"units-10\" (course race"},
      {"vote-window without=grid,grid\n", 5, "\"grid\" is named twice"},
      {"vote-window without=vote\nvote-window without=grid\n", 6,
       "one vote-window line only (line 5"},
      {"vote-window grid\n", 5, "vote-window takes only without="},
      // Days PAT cannot produce. A gap among the horses is found once they are all
      // written (at the first odds or result line, or at the race's end) and named at
      // the race's line.
      {"horse 1 A B\nhorse 3 C D\nodds 10:00 2 - 3\n", 4, "no horse 2"},
      {"horse 3 C D\nhorse 1 A B\nresult order=1,3 win=200\n", 4, "no horse 2"},
      {"horse 1 A B\nhorse 3 C D\n", 4, "no horse 2"},
      {"horse 1 A B\nhorse 2 C D\nodds 09:00 2.5 -\n", 7, "horse 2 runs"},
      {"horse 1 A B\nodds 09:00 0.9\n", 6, "at least 1.0"},
      {"horse 1 A B\nodds 09:00 0\n", 6, "at least 1.0"},
      // Post times rise with the race number: named at the written race's line.
      {"horse 1 A B\nrace 2 post=10:00\nhorse 1 A B\n", 6,
       "race 2 goes at 10:00, not after race 1"},
      {"horse 1 A B\nrace 3 post=11:45\nhorse 1 A B\n", 6,
       "race 4 goes at 11:30, not after race 3"},
      {other + "fill races=12 seed=1 first-post=+10m\nrace 5 post=+5m\nhorse 1 A B\n", 8,
       "race 5 goes at +5m, not after race 4 at +1h40m"},
      // Race numbers run 1..n, n 11 or 12: named at the meeting's line.
      {other + "race 1 post=10:00\nhorse 1 A B\nrace 3 post=11:00\nhorse 1 A B\n", 6, "no race 2"},
      {other + "race 1 post=10:00\nhorse 1 A B\n", 6, "ends at race 1"},
      {other + "fill races=10 seed=1 first-post=10:00\n", 7, "races must be a number from 11"},
      // A fill that runs past midnight; a relative time too long for an int of seconds.
      {other + "fill races=12 seed=1 first-post=19:00\n", 7, "race 12 at 24:30, past midnight"},
      {other + "fill races=11 seed=1 first-post=+19h every=60m\n", 7, "race 11 at +29h00m"},
      {"horse 1 A B\nrace 2 post=+1234567h\n", 6, "under 24 hours"},
      {"horse 1 A B\nodds +24h 2\n", 6, "under 24 hours"},
  };
  for (const Case& c : cases) {
    ScenarioParseResult result = ParseScenario(head + c.text);
    ASSERT_FALSE(result.ok()) << c.text;
    EXPECT_EQ(result.error_line, c.line) << c.text << " -> " << result.error;
    EXPECT_NE(result.error.find(c.message_part), std::string::npos) << result.error;
    EXPECT_TRUE(result.error.starts_with("line " + std::to_string(c.line) + ": ")) << result.error;
  }
  EXPECT_NE(
      ParseScenario("meeting 東京\nfill races=12 seed=1 first-post=10:00\n").error.find("no date"),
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
  // Started by the README's demo clock at 09:30, the first race goes at 10:05: its odds
  // are due at 9:59, well after the log-in (from 9:35) and the race cards are done.
  Scenario resolved = s;
  Resolve(resolved, 9 * 3600 + 30 * 60);
  EXPECT_EQ(resolved.meetings[0].races[0].post_time.seconds, 10 * 3600 + 5 * 60);
}

}  // namespace
}  // namespace velmora::standin
