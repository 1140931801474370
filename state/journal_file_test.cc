// The day's journal file: every kind of entry written and read back as it was; a file cut
// short at any byte keeps every whole entry and reports nothing; a damaged line is named
// and the others kept; a crash's cut closed by the next program is no damage.
#include "state/journal_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace velmora::state {
namespace {

using Kind = JournalEntry::Kind;
using Header = JournalFileReading::Header;

constexpr std::int32_t kDay = 20261213;

// One entry of every kind, each with members off their defaults, texts with the escaped
// characters and Japanese.
std::vector<JournalEntry> EveryKind() {
  std::vector<JournalEntry> entries;
  auto add = [&](Kind kind, auto fill) {
    JournalEntry entry;
    entry.kind = kind;
    entry.time = "10:12:03";
    fill(entry);
    entries.push_back(entry);
  };
  add(Kind::kProgramStarted, [](JournalEntry&) {});
  add(Kind::kRunStarted,
      [](JournalEntry& e) { e.reason = "ウインドウ間通信異常(エラーコードNo.0013)"; });
  add(Kind::kRaceLooked, [](JournalEntry& e) {
    e.race = 3;
    e.horse = 0;
    e.post_time = "1045";
    e.buy_method = 2;
    e.odds_tenths = -1;
    e.reason = "条件に合う馬なし\t(人気 1)";
  });
  add(Kind::kRaceLooked, [](JournalEntry& e) {
    e.race = 4;
    e.horse = 12;
    e.post_time = "1120";
    e.buy_method = 1;
    e.popularity_rank = 3;
    e.odds_tenths = 0;
  });
  add(Kind::kTicketMoved, [](JournalEntry& e) {
    e.ticket = 2;
    e.date = kDay;
    e.course_code = 9;
    e.kaisai_kai = 2;
    e.kaisai_nichi = 6;
    e.race = 4;
    e.horse = 12;
    e.bet_type = BetType::kPlace;
    e.stake_yen = 2026;
    e.ladder_step = LadderStep(3);
    e.stage = TicketStage::kSent;
  });
  add(Kind::kTicket, [](JournalEntry& e) {
    e.race = 4;
    e.horse = 12;
    e.bet_type = BetType::kWin;
    e.stake_yen = 300;
    e.ladder_step = LadderStep(1);
  });
  add(Kind::kResult, [](JournalEntry& e) {
    e.race = 4;
    e.horse = 12;
    e.bet_type = BetType::kPlace;
    e.hit = true;
    e.return_yen = std::nullopt;
    e.ladder_step_after = LadderStep(1);
  });
  add(Kind::kResult, [](JournalEntry& e) {
    e.race = 5;
    e.hit = true;
    e.return_yen = 1680;
    e.ladder_step_after = LadderStep(1);
  });
  add(Kind::kTicketMoved, [](JournalEntry& e) {
    e.ticket = 2;
    e.date = kDay;
    e.stage = TicketStage::kJudged;
    e.hit = true;
    e.return_yen = 0;
  });
  add(Kind::kPatBox, [](JournalEntry& e) {
    e.step = 24;
    e.caption = "ｴﾗｰﾒｯｾｰｼﾞ";
    e.text = "一行目\n二行目\r\\ <PIN>";
  });
  add(Kind::kStopRecord, [](JournalEntry& e) { e.file = "Velmora-stop-20261213-101203.txt"; });
  add(Kind::kRunEnded, [](JournalEntry& e) {
    e.message = "本日は終了しました。";
    e.by_user = true;
  });
  add(Kind::kProgramStarted, [](JournalEntry& e) { e.mended = 17; });
  return entries;
}

std::string FileOf(const std::vector<JournalEntry>& entries) {
  std::string file = JournalFileHeader(kDay);
  for (const JournalEntry& entry : entries) file += JournalFileLine(entry);
  return file;
}

TEST(JournalFileTest, EveryKindOfEntryComesBackAsItWasWritten) {
  // The mending entry closes a cut line; here there is none to close.
  std::vector<JournalEntry> entries = EveryKind();
  entries.back().mended = 0;
  const JournalFileReading reading = ReadJournalFile(FileOf(entries), kDay);
  EXPECT_EQ(reading.header, Header::kWhole);
  EXPECT_TRUE(reading.problems.empty()) << reading.problems.front();
  EXPECT_EQ(reading.cut_bytes, 0);
  ASSERT_EQ(reading.entries.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_TRUE(reading.entries[i] == entries[i])
        << "entry " << i << ": " << JournalFileLine(entries[i]);
  }
  // One line each, whatever the texts hold.
  const std::string file = FileOf(entries);
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), static_cast<long>(entries.size() + 1));
}

// A crash may stop the file at any byte: whatever whole entries are before it come back,
// nothing is called damaged, and the cut is measured.
TEST(JournalFileTest, CutShortAtEveryLengthKeepsEveryWholeEntry) {
  std::vector<JournalEntry> entries = EveryKind();
  entries.back().mended = 0;
  const std::string file = FileOf(entries);
  const std::size_t header = JournalFileHeader(kDay).size();
  std::vector<std::size_t> line_ends;  // the length of the file up to each entry's line end
  for (std::size_t at = file.find('\n', header); at != std::string::npos;
       at = file.find('\n', at + 1)) {
    line_ends.push_back(at + 1);
  }
  ASSERT_EQ(line_ends.size(), entries.size());
  for (std::size_t length = 0; length <= file.size(); ++length) {
    const JournalFileReading reading =
        ReadJournalFile(std::string_view(file).substr(0, length), kDay);
    ASSERT_TRUE(reading.problems.empty()) << length << ": " << reading.problems.front();
    if (length < header) {
      ASSERT_EQ(reading.header, Header::kNone) << length;
      ASSERT_TRUE(reading.entries.empty()) << length;
      continue;
    }
    ASSERT_EQ(reading.header, Header::kWhole) << length;
    std::size_t whole = 0;
    while (whole < line_ends.size() && line_ends[whole] <= length) ++whole;
    ASSERT_EQ(reading.entries.size(), whole) << length;
    for (std::size_t i = 0; i < whole; ++i) ASSERT_TRUE(reading.entries[i] == entries[i]) << length;
    const std::size_t last_end = whole == 0 ? header : line_ends[whole - 1];
    ASSERT_EQ(static_cast<std::size_t>(reading.cut_bytes), length - last_end) << length;
  }
}

// The next program closes the cut line with its own first line, which names the cut's
// length: read later, the file has no damage, and every whole entry is there.
TEST(JournalFileTest, ACutClosedByTheNextProgramIsNoDamage) {
  const std::vector<JournalEntry> entries = EveryKind();
  const std::string whole = FileOf({entries[1], entries[4]});
  const std::string cut_line = JournalFileLine(entries[5]).substr(0, 17);
  JournalEntry started;
  started.kind = Kind::kProgramStarted;
  started.time = "10:20:00";
  started.mended = static_cast<std::int32_t>(cut_line.size());
  const std::string file =
      whole + cut_line + JournalFileLine(started) + JournalFileLine(entries[6]);

  const JournalFileReading reading = ReadJournalFile(file, kDay);
  EXPECT_TRUE(reading.problems.empty()) << reading.problems.front();
  ASSERT_EQ(reading.entries.size(), 4u);
  EXPECT_TRUE(reading.entries[1] == entries[4]);
  EXPECT_TRUE(reading.entries[2] == started);
  EXPECT_TRUE(reading.entries[3] == entries[6]);

  // A first line of another length does not excuse the line before it.
  started.mended += 1;
  const std::string other =
      whole + cut_line + JournalFileLine(started) + JournalFileLine(entries[6]);
  const JournalFileReading damaged = ReadJournalFile(other, kDay);
  ASSERT_EQ(damaged.problems.size(), 1u);
  EXPECT_EQ(damaged.problems[0].find("4行目"), 0u) << damaged.problems[0];
  EXPECT_EQ(damaged.entries.size(), 4u);
}

// A line whose bytes changed is named by its number; the entries around it are kept, and
// none is read as something it is not.
TEST(JournalFileTest, ADamagedLineIsNamedAndTheOthersKept) {
  const std::vector<JournalEntry> entries = EveryKind();
  const std::string line = JournalFileLine(entries[4]);  // the ticket sent, stake 2026
  // A line whose CRC-32 is right for a body the reader cannot take.
  auto signed_body = [](std::string body) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : body) {
      crc ^= static_cast<unsigned char>(byte);
      for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", crc ^ 0xFFFFFFFFu);
    return std::string(hex) + "\t" + body + "\n";
  };
  std::string flipped = line;
  flipped[flipped.find("stake=2026") + 6] = '3';  // 3026: the checksum says no
  const struct {
    const char* name;
    std::string line;
    const char* why;
  } cases[] = {
      {"a digit changed", flipped, "チェックサムが合いません"},
      {"no checksum", line.substr(9), "チェックサム"},
      {"an empty line", "\n", "チェックサムがありません"},
      {"a kind unknown", signed_body("ticket-lost\ttime=10:00:00"), "知らない種類"},
      {"a member unknown", signed_body("ticket-moved\tcolour=red"), "読めない項目"},
      {"a stage unknown", signed_body("ticket-moved\tstage=lost"), "読めない項目"},
      {"a number that is none", signed_body("ticket-moved\tstake=2,026"), "読めない項目"},
      {"an escape unknown", signed_body("pat-box\ttext=a\\qb"), "読めない項目"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = JournalFileHeader(kDay) + JournalFileLine(entries[1]) + c.line +
                             JournalFileLine(entries[5]);
    const JournalFileReading reading = ReadJournalFile(file, kDay);
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_EQ(reading.problems[0].find("3行目: "), 0u) << reading.problems[0];
    EXPECT_NE(reading.problems[0].find(c.why), std::string::npos) << reading.problems[0];
    ASSERT_EQ(reading.entries.size(), 2u);
    EXPECT_TRUE(reading.entries[0] == entries[1]);
    EXPECT_TRUE(reading.entries[1] == entries[5]);
  }
}

// Only this day's file is used: another day's, or one that is no journal, is named and
// none of it read.
TEST(JournalFileTest, AFileThatIsNotThisDaysJournalIsNotRead) {
  const std::vector<JournalEntry> entries = EveryKind();
  std::string yesterday = JournalFileHeader(20261212) + JournalFileLine(entries[4]);
  for (const std::string& file :
       {yesterday, std::string("not a journal"), std::string("Velmora day journal 1 2026121X\n")}) {
    const JournalFileReading reading = ReadJournalFile(file, kDay);
    EXPECT_EQ(reading.header, Header::kForeign) << file;
    EXPECT_TRUE(reading.entries.empty()) << file;
    ASSERT_EQ(reading.problems.size(), 1u) << file;
    EXPECT_EQ(reading.problems[0].find("1行目"), 0u) << reading.problems[0];
  }
  EXPECT_EQ(ReadJournalFile("", kDay).header, Header::kNone);
}

}  // namespace
}  // namespace velmora::state
