#include "patdata/ticket_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patdata/ticket_fixture.h"

namespace velmora::patdata {
namespace {

using testing_support::TicketFixture;

TicketRecord ReadOk(const TicketFixture& file) {
  const TicketRead read = ReadTicketFile(file.Bytes());
  EXPECT_EQ(read.problem, TicketProblem::kNone) << read.reason;
  return read.record.value_or(TicketRecord{});
}

TEST(TicketFileTest, ReadsEveryFieldAtItsOffset) {
  TicketFixture file;
  file.date = "20011021";
  file.course = "0";
  file.race = "05";
  file.bet_type = "4";
  file.first_number = "03";
  file.horse = "12";
  file.units = "0016";
  file.total = "000120";
  const TicketRecord ticket = ReadOk(file);
  EXPECT_EQ(ticket.year, "2001");
  EXPECT_EQ(ticket.month, "10");
  EXPECT_EQ(ticket.day, "21");
  EXPECT_EQ(ticket.course_code, 0);
  EXPECT_EQ(ticket.race, 5);
  EXPECT_EQ(ticket.bet_type, 4);
  EXPECT_EQ(ticket.first_number, 3);
  EXPECT_EQ(ticket.horse, 12);
  EXPECT_EQ(ticket.units, 16);
  EXPECT_EQ(ticket.total, 120);
}

TEST(TicketFileTest, FieldsEndAtAZeroByteAndNumbersMayLeadWithBlanks) {
  TicketFixture file;
  file.date = std::string(
      "2001\0"
      "021",
      8);  // the month ends at its zero byte
  file.race = std::string("5\0", 2);
  file.horse = " 7";
  file.units = "  16";
  file.total = std::string("   12\0", 6);
  const TicketRecord ticket = ReadOk(file);
  EXPECT_EQ(ticket.year, "2001");
  EXPECT_EQ(ticket.month, "");
  EXPECT_EQ(ticket.day, "21");
  EXPECT_EQ(ticket.race, 5);
  EXPECT_EQ(ticket.horse, 7);
  EXPECT_EQ(ticket.units, 16);
  EXPECT_EQ(ticket.total, 12);
}

TEST(TicketFileTest, ANumericFieldThatIsNoNumberIsAReasonNamingIt) {
  const struct {
    std::string TicketFixture::*field;
    std::string text;
    const char* name;
  } cases[] = {
      {&TicketFixture::course, "x", "競馬場コード"},
      {&TicketFixture::course, " ", "競馬場コード"},
      {&TicketFixture::race, "1a", "レース番号"},
      {&TicketFixture::race, std::string(2, '\0'), "レース番号"},
      {&TicketFixture::bet_type, "-", "式別"},
      {&TicketFixture::first_number, "  ", "組番の1番目"},
      {&TicketFixture::horse, "7 ", "馬番"},
      {&TicketFixture::units, "1,00", "金額"},
      {&TicketFixture::total, "12O000", "合計"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TicketFixture file;
    file.bet_type = "4";  // a pair: its first number is read too
    file.*c.field = c.text;
    const TicketRead read = ReadTicketFile(file.Bytes());
    EXPECT_EQ(read.problem, TicketProblem::kNotANumber);
    EXPECT_FALSE(read.record);
    EXPECT_TRUE(read.reason.starts_with(c.name)) << read.reason;
  }
}

TEST(TicketFileTest, AWinOrPlaceTicketsPairFieldIsNotRead) {
  for (const char* bet_type : {"1", "2", "7"}) {
    for (const std::string& pair :
         {std::string("  "), std::string("\xFF\x81", 2), std::string("ab")}) {
      SCOPED_TRACE(std::string(bet_type) + " [" + pair + "]");
      TicketFixture file;
      file.bet_type = bet_type;
      file.first_number = pair;
      file.horse = "07";
      const TicketRecord ticket = ReadOk(file);
      EXPECT_EQ(ticket.first_number, 0);
      EXPECT_EQ(ticket.horse, 7);
    }
  }
}

TEST(TicketFileTest, EveryLengthShortOfTheBlockIsShort) {
  const std::vector<std::uint8_t> whole = TicketFixture{}.Bytes();
  for (std::size_t length = 0; length < kTicketFileBlock; ++length) {
    const TicketRead read = ReadTicketFile(std::span<const std::uint8_t>(whole.data(), length));
    ASSERT_EQ(read.problem, TicketProblem::kShort) << length;
    EXPECT_FALSE(read.record);
  }
  TicketFixture longer;
  longer.size = 4096;
  EXPECT_EQ(ReadOk(longer).total, 5);
}

TEST(TicketFileTest, FaceOfEachBetType) {
  const struct {
    std::int32_t bet_type;
    const char* kind;
    bool pair;
    const char* first;
    const char* second;
  } cases[] = {
      // first number 3, horse (or second number) 12
      {1, "単勝式", false, "12", ""},   {2, "複勝式", false, "12", ""},
      {3, "枠番連勝", true, "3", "12"}, {4, "馬番連勝", true, "3", "12"},
      {5, "ワイド", true, "3", "12"},   {7, "単勝式", false, "12", ""},
      {0, "単勝式", false, "12", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bet_type);
    TicketRecord ticket;
    ticket.bet_type = c.bet_type;
    ticket.first_number = 3;
    ticket.horse = 12;
    const TicketFace face = FaceOf(ticket);
    EXPECT_EQ(face.kind, c.kind);
    EXPECT_EQ(face.pair, c.pair);
    EXPECT_EQ(face.first, c.first);
    EXPECT_EQ(face.second, c.second);
  }
}

TEST(TicketFileTest, FaceTexts) {
  TicketRecord ticket;
  ticket.year = "2001";
  ticket.month = "10";
  ticket.day = "21";
  ticket.race = 5;
  ticket.horse = 7;
  EXPECT_EQ(FaceOf(ticket).date, "2001年10月21日");
  EXPECT_EQ(FaceOf(ticket).race, "5");
  EXPECT_EQ(FaceOf(ticket).first, "7");
  ticket.race = 12;
  EXPECT_EQ(FaceOf(ticket).race, "12");

  const struct {
    std::int32_t course;
    const char* name;
  } courses[] = {{0, "小倉"}, {5, "東京"}, {9, "阪神"}};
  for (const auto& c : courses) {
    ticket.course_code = c.course;
    EXPECT_EQ(FaceOf(ticket).course, c.name);
  }

  // Amounts and totals keep their blanks.
  const struct {
    std::int32_t units, total;
    const char* amount;
    const char* count;
    const char* sum;
  } money[] = {
      {1, 120, "   100円", "   1200枚", "   12000円"},
      {16, 1, "  1600円", "     10枚", "     100円"},
      {9999, 999999, "999900円", "9999990枚", "99999900円"},
      {0, 0, "   000円", "     00枚", "     000円"},
  };
  for (const auto& m : money) {
    SCOPED_TRACE(m.units);
    ticket.units = m.units;
    ticket.total = m.total;
    const TicketFace face = FaceOf(ticket);
    EXPECT_EQ(face.amount, m.amount);
    EXPECT_EQ(face.count, m.count);
    EXPECT_EQ(face.total, m.sum);
  }
}

}  // namespace
}  // namespace velmora::patdata
