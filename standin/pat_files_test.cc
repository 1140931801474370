#include "standin/pat_files.h"

#include <gtest/gtest.h>

#include <algorithm>

// Offsets below are written out as plain numbers on purpose: they restate the file
// layouts independently of the writer's code.

namespace velmora::standin {
namespace {

std::string At(const Bytes& bytes, std::size_t offset, std::size_t length) {
  if (offset + length > bytes.size()) return "<past the end>";
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                     bytes.begin() + static_cast<std::ptrdiff_t>(offset + length));
}

// A meeting at 京都 (code 8), 3rd meeting, 4th day, with race 11 written out.
struct PatFilesFixture : ::testing::Test {
  PatFilesFixture() {
    scenario.year = 2026;
    scenario.month = 4;
    scenario.day = 12;
    scenario.account.balance_yen = 12000;
    scenario.account.second_amount_yen = 500;
    meeting.course_code = 8;
    meeting.year = 2026;
    meeting.kai = 3;
    meeting.nichi = 4;
    race.number = 11;
    race.post_time = {.relative = false, .seconds = 15 * 3600 + 35 * 60};
    race.surface = "芝";
    race.distance_m = 1600;
    race.title1 = "サラ系４歳以上オープン";
    race.title2 = "嵐山ステークス";
    race.horses = {{1, "キタノカゼ", "北村友一", false},
                   {2, "ソラノユメ", "松本大輔", true},
                   {3, "アイウエオカキクケコ", "ｱアイウエオカキクケ", false}};
    race.finish_order = {3, 1};
    race.margins = {"ハナ"};
    race.race_time = "1.34.5";
    race.going_turf = "良";
    race.going_dirt = "稍重";
    race.win_payout_yen = 560;
    race.place_payouts_yen = {180, 130};
    for (int number = 1; number <= 12; ++number) {
      Race r = race;
      r.number = number;
      meeting.races.push_back(r);
    }
  }
  Scenario scenario;
  Meeting meeting;
  Race race;
};

TEST_F(PatFilesFixture, MeetingFile) {
  platform::LocalTime taken{1999, 5, 8, 9, 30, 15, 0};
  Bytes bytes = MeetingFileBytes(scenario, meeting, taken);
  ASSERT_EQ(bytes.size(), 652u);
  EXPECT_EQ(At(bytes, 0, 8), "19990508");
  EXPECT_EQ(At(bytes, 8, 4), "0930");
  EXPECT_EQ(At(bytes, 20, 6), "000500");
  EXPECT_EQ(At(bytes, 26, 6), "012000");
  EXPECT_EQ(At(bytes, 59, 1), "8");
  EXPECT_EQ(At(bytes, 60, 8), "20260304");
  EXPECT_EQ(At(bytes, 91, 2), "31");
  EXPECT_EQ(std::count(bytes.begin() + 69, bytes.begin() + 91, 0), 0);
  EXPECT_EQ(At(bytes, 573, 12), "111111111111");

  // An 11-race day with races 1-3 closed; a balance beyond the six digits is capped.
  meeting.races.pop_back();
  meeting.open_flags = "000111111110";
  scenario.account.balance_yen = 1234567;
  bytes = MeetingFileBytes(scenario, meeting, taken);
  EXPECT_NE(At(bytes, 91, 2), "31");
  EXPECT_EQ(std::count(bytes.begin() + 69, bytes.begin() + 91, 0), 0);
  EXPECT_EQ(At(bytes, 573, 12), "000111111110");
  EXPECT_EQ(At(bytes, 26, 6), "999999");
}

TEST_F(PatFilesFixture, RaceCard) {
  Bytes bytes = RaceCardBytes(scenario, meeting, race);
  ASSERT_EQ(bytes.size(), 958u);
  EXPECT_EQ(At(bytes, 0, 8), "20260412");
  EXPECT_EQ(At(bytes, 8, 4), "\x8b\x9e\x93\x73");  // 京都
  EXPECT_EQ(At(bytes, 16, 4), "0304");             // meeting 03, day 04
  EXPECT_EQ(At(bytes, 20, 2), "11");
  EXPECT_EQ(At(bytes, 22, 4), "1535");
  EXPECT_EQ(At(bytes, 26, 2), "\x8e\xc5");  // 芝
  EXPECT_EQ(At(bytes, 30, 4), "1600");
  EXPECT_EQ(At(bytes, 34, 22),
            "\x83\x54\x83\x89\x8c\x6e\x82\x53\x8d\xce\x88\xc8\x8f\xe3\x83\x49\x81\x5b\x83\x76"
            "\x83\x93");  // サラ系４歳以上オープン
  EXPECT_EQ(At(bytes, 56, 6), "      ");
  EXPECT_EQ(At(bytes, 62, 14), "\x97\x92\x8e\x52\x83\x58\x83\x65\x81\x5b\x83\x4e\x83\x58");
  EXPECT_EQ(At(bytes, 90, 2), "03");

  // Horse 1 at 94, horse 2 (scratched) at 142, horse 3 at 190, horse 18 (none) at 910.
  EXPECT_EQ(At(bytes, 94, 2), " 1");
  EXPECT_NE(At(bytes, 96, 1), "9");
  EXPECT_NE(At(bytes, 96, 1), " ");
  EXPECT_EQ(At(bytes, 98, 18), "\x83\x4c\x83\x5e\x83\x6d\x83\x4a\x83\x5b        ");
  EXPECT_EQ(At(bytes, 116, 8), "\x96\x6b\x91\xba\x97\x46\x88\xea");  // 北村友一
  EXPECT_EQ(At(bytes, 144, 1), "9");
  // Too long for 18 bytes: cut after nine characters; with a half-width first
  // character, cut before the double-byte character that would straddle the end.
  EXPECT_EQ(At(bytes, 194, 18),
            "\x83\x41\x83\x43\x83\x45\x83\x47\x83\x49\x83\x4a\x83\x4c\x83\x4e\x83\x50");
  EXPECT_EQ(At(bytes, 212, 18),
            "\xb1\x83\x41\x83\x43\x83\x45\x83\x47\x83\x49\x83\x4a\x83\x4c\x83\x4e ");
  EXPECT_EQ(At(bytes, 910, 48), std::string(48, ' '));
}

TEST_F(PatFilesFixture, OddsFile) {
  race.horses.push_back({4, "ハナ", "原亮", false});
  race.horses.push_back({5, "ツキ", "森誠", false});
  Bytes bytes = OddsBytes(race, {35, 0, 1234, 12000, 0});
  ASSERT_EQ(bytes.size(), 827u);
  EXPECT_EQ(At(bytes, 145, 5), "  3.5");
  EXPECT_EQ(At(bytes, 163, 5), " \xc4\xd8\xb9\xbc");  // " ﾄﾘｹｼ"
  EXPECT_EQ(At(bytes, 181, 5), "123.4");
  EXPECT_EQ(At(bytes, 199, 5), "999.9");  // capped
  EXPECT_EQ(At(bytes, 217, 5), "     ");  // running, no odds yet
  EXPECT_EQ(At(bytes, 235, 5), "     ");  // no horse 6
}

TEST_F(PatFilesFixture, ResultFile) {
  Bytes bytes = ResultBytes(scenario, meeting, race);
  ASSERT_EQ(bytes.size(), 711u);
  EXPECT_EQ(At(bytes, 8, 4), "\x8b\x9e\x93\x73");
  EXPECT_EQ(At(bytes, 20, 2), "11");
  EXPECT_EQ(At(bytes, 26, 4), std::string("\x97\xc7\0\0", 4));  // 良
  EXPECT_EQ(At(bytes, 30, 4), "\xe2\x63\x8f\x64");              // 稍重
  EXPECT_EQ(At(bytes, 92, 2), "03");
  EXPECT_EQ(At(bytes, 112, 6), "1.34.5");
  EXPECT_EQ(At(bytes, 132, 2), "01");
  EXPECT_EQ(At(bytes, 152, 6), std::string("\x83\x6e\x83\x69\0\0", 6));  // ハナ
  EXPECT_EQ(At(bytes, 375, 2), "03");
  EXPECT_EQ(At(bytes, 377, 8), "00000560");
}

TEST(PatFilesTest, TicketLogLatestEntry) {
  auto log_of = [](int n) {
    std::vector<TicketLogEntry> entries;
    for (int k = 1; k <= n; ++k) {
      entries.push_back({TicketFileName(k), k == n ? "0000" : "0001", ""});
    }
    return TicketLogBytes(entries);
  };
  Bytes one = log_of(1);
  ASSERT_EQ(one.size(), 2624u);
  EXPECT_EQ(At(one, 19, 2), "01");
  EXPECT_EQ(At(one, 23, 8), "Tk000001");
  EXPECT_EQ(At(one, 45, 4), "0000");

  Bytes full = log_of(99);
  ASSERT_EQ(full.size(), 2624u);
  EXPECT_EQ(At(full, 19, 2), "99");
  EXPECT_EQ(At(full, 2571, 8), "Tk000099");
  EXPECT_EQ(At(full, 2593, 4), "0000");

  // Past 99 entries the log keeps the latest 99.
  Bytes over = log_of(120);
  EXPECT_EQ(At(over, 19, 2), "99");
  EXPECT_EQ(At(over, 23, 8), "Tk000022");
  EXPECT_EQ(At(over, 2571, 8), "Tk000120");
  EXPECT_EQ(At(over, 2593, 4), "0000");

  // A short name is padded with blanks.
  Bytes short_name = TicketLogBytes({{"AB12", "0000", ""}});
  EXPECT_EQ(At(short_name, 23, 8), "AB12    ");
}

// A log found in PAT's directory is taken up as it stands, so that the next write keeps
// every entry byte for byte; bytes that do not read as a log are left alone.
TEST(PatFilesTest, TicketLogReadsBackAsItWasWritten) {
  std::vector<TicketLogEntry> entries;
  for (int k = 1; k <= 99; ++k) {
    std::string detail = "1005" + std::to_string(k);
    detail.push_back('\0');
    entries.push_back(
        {k == 7 ? std::string("AB12") : TicketFileName(k), k % 3 ? "0000" : "0042", detail});
  }
  for (std::size_t n : {std::size_t{1}, std::size_t{99}}) {
    SCOPED_TRACE(n);
    Bytes log = TicketLogBytes({entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(n)});
    std::string text(log.begin(), log.end());
    std::optional<std::vector<TicketLogEntry>> read = ReadTicketLog(text);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), n);
    EXPECT_EQ(read->back().ticket_file, TicketFileName(static_cast<int>(n)));
    EXPECT_EQ(TicketLogBytes(*read), log);
    // PAT may keep more after the bytes the program reads.
    read = ReadTicketLog(text + std::string(100, 'z'));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(TicketLogBytes(*read), log);
    // Every length short of the log is no log.
    for (std::size_t length = 0; length < log.size(); ++length) {
      ASSERT_FALSE(ReadTicketLog(std::string_view(text).substr(0, length))) << length;
    }
  }
  std::string log = [&] {
    Bytes bytes = TicketLogBytes({entries.front()});
    return std::string(bytes.begin(), bytes.end());
  }();
  for (const char* count : {" 1", "1 ", "ab", "A0"}) {
    SCOPED_TRACE(count);
    EXPECT_FALSE(ReadTicketLog(log.replace(19, 2, count)));
  }
  // A count of 00 is an empty log.
  std::optional<std::vector<TicketLogEntry>> empty = ReadTicketLog(log.replace(19, 2, "00"));
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
}

TEST(PatFilesTest, TicketSerialOfItsName) {
  EXPECT_EQ(TicketSerialOf("Tk000042"), 42);
  EXPECT_EQ(TicketSerialOf(TicketFileName(999999)), 999999);
  for (const char* other : {"Tk00004", "Tk0000042", "TK000042", "Tk00004x", "AB12", ""}) {
    EXPECT_EQ(TicketSerialOf(other), std::nullopt) << other;
  }
}

TEST(PatFilesTest, TicketFile) {
  Ticket ticket;
  ticket.file_name = "Tk000007";
  ticket.year = 2001;
  ticket.month = 10;
  ticket.day = 21;
  ticket.course_code = 0;
  ticket.race = 5;
  ticket.bet_type = 2;
  ticket.horse = 7;
  ticket.units = 16;
  ticket.total_units = 120;
  Bytes bytes = TicketFileBytes(ticket);
  ASSERT_EQ(bytes.size(), 1009u);
  EXPECT_EQ(At(bytes, 0, 8), "20011021");
  EXPECT_EQ(At(bytes, 27, 1), "0");
  EXPECT_EQ(At(bytes, 28, 2), "05");
  EXPECT_EQ(At(bytes, 30, 1), "2");
  EXPECT_EQ(At(bytes, 31, 2), "00");
  EXPECT_EQ(At(bytes, 33, 2), "07");
  EXPECT_EQ(At(bytes, 35, 4), "0016");
  EXPECT_EQ(At(bytes, 978, 6), "000120");

  // A stake the fields cannot hold is refused, never written with another amount.
  ticket.units = 10000;
  EXPECT_TRUE(TicketFileBytes(ticket).empty());
}

TEST(PatFilesTest, PatwinDefDigits) {
  Bytes bytes = PatwinDefBytes("12345678");
  ASSERT_GE(bytes.size(), 10u);
  EXPECT_EQ(At(bytes, 0, 10), "\"\xce\xcd\xcc\xcb\xca\xc9\xc8\xc7\"");
  EXPECT_EQ(At(PatwinDefBytes("09000000"), 1, 2), "\xcf\xc6");
}

TEST(PatFilesTest, FileNamesFollowTheCodeTables) {
  struct Case {
    int course, kai, nichi, race;
    const char* card;
    const char* result;
  };
  const Case cases[] = {
      {0, 1, 1, 10, "De-a1a.jra", "Ks-a211a.jra"},  {9, 2, 2, 12, "De-92c.jra", "Ks-9222c.jra"},
      {5, 4, 8, 11, "De-58b.jra", "Ks-5248b.jra"},  {5, 4, 10, 11, "De-510b.jra", "Ks-52410b.jra"},
      {3, 12, 1, 1, "De-311.jra", "Ks-321211.jra"},
  };
  for (const Case& c : cases) {
    Meeting meeting;
    meeting.course_code = c.course;
    meeting.kai = c.kai;
    meeting.nichi = c.nichi;
    EXPECT_EQ(RaceCardFileName(meeting, c.race), c.card);
    EXPECT_EQ(OddsFileName(meeting, c.race), "Zo-" + std::string(c.card + 3));
    EXPECT_EQ(ResultFileName(meeting, c.race), c.result);
  }
  EXPECT_EQ(MeetingFileName(0), "Uy-A.jra");
  EXPECT_EQ(MeetingFileName(5), "Uy-F.jra");
  EXPECT_EQ(MeetingFileName(6), "");
}

}  // namespace
}  // namespace velmora::standin
