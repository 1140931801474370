// The inspector on every kind of PAT file, as the stand-in writes them, and on a damaged
// file of each kind: what is wrong must name the field and its offset.

#include "patdata/pat_file_inspection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "standin/pat_files.h"
#include "standin/scenario_generator.h"

namespace velmora::patdata {
namespace {

using standin::Bytes;

struct Day {
  standin::Scenario scenario;
  const standin::Meeting& meeting() const { return scenario.meetings.front(); }
  const standin::Race& race() const { return meeting().races.front(); }
};

Day GeneratedDay() {
  standin::GeneratorOptions options;
  options.seed = 3;
  Day day{standin::GenerateScenario(options)};
  standin::Resolve(day.scenario, 9 * 3600 + 30 * 60);
  return day;
}

Bytes TicketBytes() {
  standin::Ticket ticket;
  ticket.file_name = "Tk000001";
  ticket.year = 2026, ticket.month = 4, ticket.day = 12;
  ticket.course_code = 9, ticket.race = 11, ticket.bet_type = 2, ticket.horse = 7;
  ticket.units = 3, ticket.total_units = 3;
  return standin::TicketFileBytes(ticket);
}

struct FileCase {
  std::string name;
  PatFileKind kind;
  Bytes bytes;
  std::vector<std::pair<std::string, std::string>> expected;  // field name, value
};

std::vector<FileCase> EveryKind() {
  const Day day = GeneratedDay();
  const standin::Race& race = day.race();
  const std::string winner = std::to_string(race.finish_order.front());
  return {
      {"Uy-A.jra",
       PatFileKind::kMeeting,
       standin::MeetingFileBytes(day.scenario, day.meeting(), {2026, 4, 12, 9, 31, 0, 0}),
       {{"taken time", "0931"},
        {"bank balance (yen)", std::to_string(day.scenario.account.balance_yen)}}},
      {standin::RaceCardFileName(day.meeting(), 1),
       PatFileKind::kRaceCard,
       standin::RaceCardBytes(day.scenario, day.meeting(), race),
       {{"post time", standin::HhMmText(race.post_time.seconds)},
        {"starters", std::to_string(standin::StarterCount(race))}}},
      {standin::OddsFileName(day.meeting(), 1),
       PatFileKind::kOdds,
       standin::OddsBytes(race, {35, 125, 0}),
       {{"horse 1 win odds", "3.5"}, {"horse 2 win odds", "12.5"}}},
      {"Lg-File.jra",
       PatFileKind::kTicketLog,
       standin::TicketLogBytes({{"Tk000001", "0001", ""}, {"Tk000002", "0000", ""}}),
       {{"entry count", "2"},
        {"latest entry's ticket file", "Tk000002"},
        {"latest entry's status", "0000 (accepted)"}}},
      {"Tk000001.jra",
       PatFileKind::kTicket,
       TicketBytes(),
       {{"race", "11"}, {"bet type", "2 place"}, {"horse", "7"}, {"amount (100-yen units)", "3"}}},
      {standin::ResultFileName(day.meeting(), 1),
       PatFileKind::kResult,
       standin::ResultBytes(day.scenario, day.meeting(), race),
       {{"payout horse", winner}, {"payout per 100 yen", std::to_string(race.win_payout_yen)}}},
      {"patwin.def",
       PatFileKind::kPatwinDef,
       standin::PatwinDefBytes("12345678"),
       {{"subscriber number", "******78"}}},
  };
}

std::string ValueOf(const Inspection& inspection, const std::string& name) {
  for (const InspectedField& field : inspection.fields) {
    if (field.name == name) return field.value;
  }
  return "(no field " + name + ")";
}

TEST(PatFileInspectionTest, EveryKindReadsWithItsFieldsAndIsKnownByItsName) {
  for (const FileCase& c : EveryKind()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KindOfFile("C:\\PAT\\" + c.name), c.kind);
    const Inspection inspection = InspectPatFile(c.kind, c.bytes);
    EXPECT_EQ(inspection.problem, "");
    for (const auto& [name, value] : c.expected) EXPECT_EQ(ValueOf(inspection, name), value);
    const std::string json = InspectionJson(inspection, c.name);
    EXPECT_NE(json.find("\"readable\":true"), std::string::npos) << json;
    EXPECT_EQ(json.find("\"problem\""), std::string::npos) << json;
  }
}

TEST(PatFileInspectionTest, PatwinDefNeverShowsTheWholeSubscriberNumber) {
  const Bytes bytes = standin::PatwinDefBytes("12345678");
  const Inspection inspection = InspectPatFile(PatFileKind::kPatwinDef, bytes);
  EXPECT_EQ(InspectionText(inspection, "patwin.def").find("123456"), std::string::npos);
  EXPECT_EQ(InspectionJson(inspection, "patwin.def").find("123456"), std::string::npos);
}

void Put(Bytes& bytes, std::size_t offset, const char* text) {
  std::memcpy(bytes.data() + offset, text, std::strlen(text));
}

// A file of each kind damaged the way PAT's files go wrong: a field that is no number,
// a frame byte gone, or a file cut short in the middle of a field.
TEST(PatFileInspectionTest, ADamagedFileOfEachKindNamesTheFieldAndItsOffset) {
  std::vector<FileCase> every = EveryKind();
  auto bytes_of = [&](PatFileKind kind) {
    return std::find_if(every.begin(), every.end(), [&](auto& c) { return c.kind == kind; })->bytes;
  };
  struct Damage {
    PatFileKind kind;
    std::size_t offset;  // where the damage goes
    const char* text;    // written there; nullptr: the file is cut at `offset`
    std::vector<std::string> named;
  };
  const Damage damages[] = {
      {PatFileKind::kMeeting, 26, "12a400", {"銀行残額", "26バイト目", "12a400"}},
      {PatFileKind::kMeeting, 600, nullptr, {"600 bytes", "after the last field"}},
      {PatFileKind::kRaceCard, 300, nullptr, {"horse 5 name", "offset 290", "cut at offset 300"}},
      {PatFileKind::kOdds, 180, nullptr, {"horse 3 win odds", "offset 181", "missing"}},
      {PatFileKind::kTicketLog, 19, "x1", {"件数", "19バイト目", "x1"}},
      {PatFileKind::kTicketLog, 19, "-1", {"件数", "19バイト目", "範囲外"}},
      {PatFileKind::kTicket, 35, "1O00", {"金額", "35バイト目", "1O00"}},
      {PatFileKind::kTicket,
       980,
       nullptr,
       {"total of the purchase", "offset 978", "cut at offset 980"}},
      {PatFileKind::kResult, 377, "    12x0", {"払戻金", "377バイト目"}},
      {PatFileKind::kResult, 93, nullptr, {"finisher 1 horse", "offset 92", "cut at offset 93"}},
      {PatFileKind::kPatwinDef, 9, "'", {"closing quote", "offset 9", "0x27"}},
      {PatFileKind::kPatwinDef, 4, nullptr, {"subscriber number", "offset 1", "cut at offset 4"}},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(std::string(KindName(d.kind)) + " at " + std::to_string(d.offset));
    Bytes bytes = bytes_of(d.kind);
    if (d.text) {
      Put(bytes, d.offset, d.text);
    } else {
      bytes.resize(d.offset);
    }
    const Inspection inspection = InspectPatFile(d.kind, bytes);
    EXPECT_TRUE(inspection.fields.empty());
    for (const std::string& part : d.named) {
      EXPECT_NE(inspection.problem.find(part), std::string::npos) << inspection.problem;
    }
    EXPECT_NE(InspectionText(inspection, "f").find("UNREADABLE: " + inspection.problem),
              std::string::npos);
  }
}

TEST(PatFileInspectionTest, WhatTheProgramToleratesIsNotedNotRefused) {
  std::vector<FileCase> every = EveryKind();
  // A later meeting file need not hold the amounts.
  Bytes meeting = every[0].bytes;
  Put(meeting, 20, "------");
  EXPECT_NE(InspectPatFile(PatFileKind::kMeeting, meeting).problem, "");
  Inspection later = InspectPatFile(PatFileKind::kMeeting, meeting, false);
  EXPECT_EQ(later.problem, "");
  ASSERT_EQ(later.notes.size(), 1u);
  EXPECT_NE(later.notes[0].find("20バイト目"), std::string::npos) << later.notes[0];
  // Odds not there yet read as such.
  const Inspection odds = InspectPatFile(PatFileKind::kOdds, every[2].bytes);
  EXPECT_EQ(odds.problem, "");
  EXPECT_EQ(ValueOf(odds, "horse 18 win odds"), "no odds (\"     \")");
}

TEST(PatFileInspectionTest, JsonEscapesWhatTheFileHolds) {
  Inspection inspection;
  inspection.fields.push_back({"title \"1\"", 34, 28, "a\\b\x01"});
  EXPECT_NE(InspectionJson(inspection, "x").find(R"("name":"title \"1\"")"), std::string::npos);
  EXPECT_NE(InspectionJson(inspection, "x").find(R"("value":"a\\b\u0001")"), std::string::npos);
}

}  // namespace
}  // namespace velmora::patdata
