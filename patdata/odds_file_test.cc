#include "patdata/odds_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patdata/race_card_fixture.h"
#include "platform/text_codec.h"

namespace velmora::patdata {
namespace {

using testing_support::OddsFixture;

TEST(OddsFileTest, TheScratchedTextIsTheHalfWidthKatakanaOfCodePage932) {
  EXPECT_EQ(platform::Utf8ToCp932(" ﾄﾘｹｼ"), kScratchedOddsText);
}

TEST(OddsFileTest, OddsTextValues) {
  struct Case {
    std::string text;  // code page 932 bytes
    OddsKind kind;
    std::int32_t tenths;
  };
  const Case cases[] = {
      {"  3.5", OddsKind::kNumber, 35},
      {" 12.5", OddsKind::kNumber, 125},
      {"  1.0", OddsKind::kNumber, 10},
      {"999.9", OddsKind::kNumber, 9999},
      {"  0.0", OddsKind::kNumber, 0},
      {"012.5", OddsKind::kNumber, 125},
      {std::string(kScratchedOddsText), OddsKind::kScratched, 0},
      // Not in the stated form: no rank.
      {"     ", OddsKind::kUnreadable, 0},  // no odds yet
      {"", OddsKind::kUnreadable, 0},       // a zero-filled record
      {"   .5", OddsKind::kUnreadable, 0},  // no whole part
      {"  3.x", OddsKind::kUnreadable, 0},
      {"  35 ", OddsKind::kUnreadable, 0},  // no point
      {"  3,5", OddsKind::kUnreadable, 0},
      {"3.5  ", OddsKind::kUnreadable, 0},  // left-aligned
      {"1 2.5", OddsKind::kUnreadable, 0},  // a blank inside the whole part
      {" -1.0", OddsKind::kUnreadable, 0},
      {" 12.", OddsKind::kUnreadable, 0},  // cut by a zero byte
      {"ABC.D", OddsKind::kUnreadable, 0},
      {" ﾄﾘｹｼ", OddsKind::kUnreadable, 0},          // UTF-8 bytes, not what PAT writes
      {" \xC4\xD8\xB9", OddsKind::kUnreadable, 0},  // " ﾄﾘｹ": cut short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    const OddsValue value = ReadOddsText(c.text);
    EXPECT_EQ(value.kind, c.kind);
    EXPECT_EQ(value.tenths, c.tenths);
  }
}

TEST(OddsFileTest, ReadsTheTextOfEveryHorseNumberAtItsOffset) {
  OddsFixture file;
  for (int k = 1; k <= 18; ++k) file.odds(k) = testing_support::OddsText(10 * k + 1);
  file.odds(5) = testing_support::kScratched;
  file.odds(18) = std::string("  7\0", 4);
  const OddsRead read = ReadOddsFile(file.Bytes());
  ASSERT_TRUE(read.record) << read.reason;
  EXPECT_EQ(read.record->texts[0], "  1.1");
  EXPECT_EQ(read.record->texts[4], kScratchedOddsText);
  EXPECT_EQ(read.record->texts[16], " 17.1");
  EXPECT_EQ(read.record->texts[17], "  7");
}

TEST(OddsFileTest, EveryLengthShortOfTheBlockIsShort) {
  const std::vector<std::uint8_t> whole = OddsFixture(std::vector<int>(18, 35)).Bytes();
  for (std::size_t length = 0; length < kOddsFileBlock; ++length) {
    const OddsRead read = ReadOddsFile(std::span<const std::uint8_t>(whole.data(), length));
    ASSERT_EQ(read.problem, OddsProblem::kShort) << length;
    EXPECT_FALSE(read.record.has_value());
  }
  EXPECT_EQ(ReadOddsFile(whole).problem, OddsProblem::kNone);
}

}  // namespace
}  // namespace velmora::patdata
