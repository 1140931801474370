// Writes the fuzz targets' seed corpus: a few files of each kind as the stand-in writes
// them for a generated day, a damaged copy of each, and hand-made texts for the
// settings file, the clock and code page 932.
//
//   make_fuzz_corpus <corpus directory> <scenario files...>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "standin/pat_files.h"
#include "standin/scenario.h"
#include "standin/scenario_generator.h"
#include "standin/scenario_writer.h"
#include "state/journal_file.h"

namespace {

namespace fs = std::filesystem;
using velmora::standin::Bytes;

void WriteSeed(const fs::path& directory, const std::string& name, const Bytes& bytes) {
  fs::create_directories(directory);
  std::ofstream(directory / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

void WriteSeed(const fs::path& directory, const std::string& name, std::string_view text) {
  WriteSeed(directory, name, Bytes(text.begin(), text.end()));
}

// The file as written, and cut one byte short of what the reader needs.
void WriteWholeAndShort(const fs::path& directory, const std::string& name, const Bytes& bytes) {
  WriteSeed(directory, name, bytes);
  if (!bytes.empty()) WriteSeed(directory, name + "-short", Bytes(bytes.begin(), bytes.end() - 1));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velmora::standin;
  if (argc < 2) {
    std::cerr << "usage: make_fuzz_corpus <corpus directory> [scenario files...]\n";
    return 2;
  }
  const fs::path corpus = argv[1];

  Scenario scenario = GenerateScenario({.seed = 7, .first_post = TimeSpec{false, 10 * 3600}});
  Resolve(scenario, 9 * 3600);
  const Meeting& meeting = scenario.meetings.front();
  const Race& race = meeting.races.front();
  const velmora::platform::LocalTime taken{
      scenario.year, scenario.month, scenario.day, 9, 30, 0, 0};

  WriteWholeAndShort(corpus / "meeting_file", "meeting",
                     MeetingFileBytes(scenario, meeting, taken));
  WriteWholeAndShort(corpus / "race_card", "race_card", RaceCardBytes(scenario, meeting, race));
  WriteWholeAndShort(corpus / "odds", "odds", OddsBytes(race, race.odds.back().win_odds_tenths));
  WriteWholeAndShort(corpus / "result", "result", ResultBytes(scenario, meeting, race));
  WriteWholeAndShort(corpus / "patwin_def", "patwin", PatwinDefBytes("12345678"));
  WriteWholeAndShort(corpus / "ticket_log", "one_accepted",
                     TicketLogBytes({{TicketFileName(1), "0000", "100000R01"}}));
  std::vector<TicketLogEntry> full_log;
  for (int serial = 1; serial <= kTicketLogCapacity; ++serial) {
    full_log.push_back({TicketFileName(serial), serial % 2 ? "0000" : "0001", ""});
  }
  WriteSeed(corpus / "ticket_log", "full", TicketLogBytes(full_log));
  const Ticket ticket{TicketFileName(1),
                      scenario.year,
                      scenario.month,
                      scenario.day,
                      meeting.course_code,
                      race.number,
                      1,
                      0,
                      7,
                      16,
                      16};
  WriteWholeAndShort(corpus / "ticket", "win", TicketFileBytes(ticket));
  Ticket pair = ticket;
  pair.bet_type = 4;
  pair.first_number = 3;
  pair.horse = 12;
  WriteSeed(corpus / "ticket", "pair", TicketFileBytes(pair));

  WriteSeed(corpus / "scenario", "generated", FormatScenario(scenario));
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WriteSeed(corpus / "scenario", fs::path(argv[i]).stem().string(), text);
  }

  using velmora::platform::Utf8ToCp932;
  WriteSeed(
      corpus / "settings_file", "settings",
      Utf8ToCp932("[Option]\r\nPat98_ID=12345678\r\nPat98_PW=P:1234\r\n"
                  "Pat98_Dir=C:\\Progra~1\\Pat98\\\r\nPatControlSpeed=3\r\n"
                  "[買い目]\r\n1Race=3\r\n2Race=0x10\r\n[掛け金]\r\n1Race=100\r\n12Race=$640\r\n"
                  "[買い方]\r\n購入勝式=1\r\n方法=2\r\n馬人気=0\r\n条件倍率=2\r\n"
                  "[その他]\r\n獲得時刻=6\r\n[Web]\r\nUpdatePage=https://update.example/\r\n"
                  "[通知]\r\nURL=http://[::1]:8080/hook?t=1#x\r\n"));
  WriteSeed(
      corpus / "settings_file", "nonsense",
      Utf8ToCp932("[掛け金]\r\n1Race=abc\r\n[買い目]\r\n1Race=40\r\n[その他]\r\n獲得時刻=-5\r\n"));
  {
    // A day's journal: a run, a ticket's moves, PAT's words, a crash's cut and its mending.
    using velmora::state::JournalEntry;
    using Kind = JournalEntry::Kind;
    std::string journal = velmora::state::JournalFileHeader(20261213);
    auto add = [&](JournalEntry entry) { journal += velmora::state::JournalFileLine(entry); };
    add({.kind = Kind::kProgramStarted, .time = "9:30:00"});
    add({.kind = Kind::kRunStarted, .time = "9:31:00"});
    add({.kind = Kind::kTicketMoved,
         .time = "10:00:13",
         .race = 1,
         .horse = 2,
         .bet_type = velmora::state::BetType::kWin,
         .stake_yen = 300,
         .ladder_step = velmora::state::LadderStep(1),
         .ticket = 1,
         .date = 20261213,
         .course_code = 9,
         .kaisai_kai = 2,
         .kaisai_nichi = 6,
         .stage = velmora::state::TicketStage::kSent});
    add({.kind = Kind::kPatBox,
         .time = "10:00:20",
         .step = 24,
         .caption = "ﾒｯｾｰｼﾞ",
         .text = "受付\t<PIN>\n"});
    const std::string cut = velmora::state::JournalFileLine(
        {.kind = Kind::kRunEnded, .time = "10:01:00", .message = "本日は終了しました。"});
    journal += cut.substr(0, 20);
    add({.kind = Kind::kProgramStarted, .time = "10:05:00", .mended = 20});
    WriteSeed(corpus / "journal_file", "day", journal);
  }
  WriteSeed(corpus / "clock_text", "morning", "9:05:07");
  WriteSeed(corpus / "clock_text", "afternoon", "13:40:00");
  WriteSeed(corpus / "clock_text", "no_clock", "ab:cd");
  WriteSeed(corpus / "text_codec", "kana_kanji", Utf8ToCp932("東京 ﾄﾘｹｼ レース"));
  WriteSeed(corpus / "text_codec", "lead_byte_at_end", "\x82");
  return 0;
}
