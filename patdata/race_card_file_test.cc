#include "patdata/race_card_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patdata/race_card_fixture.h"
#include "platform/text_codec.h"

namespace velmora::patdata {
namespace {

using testing_support::RaceCardFixture;

RaceCardRecord ReadOk(const std::vector<std::uint8_t>& bytes) {
  RaceCardRead read = ReadRaceCardFile(bytes);
  EXPECT_EQ(read.problem, RaceCardProblem::kNone) << read.reason;
  return read.record.value_or(RaceCardRecord{});
}

std::string Cp932(const char* utf8) { return platform::Utf8ToCp932(utf8); }

TEST(RaceCardFileTest, ReadsTheHeaderAndEveryHorseRecordAsStoredBytes) {
  RaceCardFixture file(16);
  file.horse(4).status = "9";
  file.horse(7).name = "キタサンブラック";
  file.horse(7).rider = "武豊";
  file.horse(16).name = "サクラバクシンオーーー";  // 22 bytes: cut to the field's 18
  file.horse(18).number = "18";
  file.horse(18).rider = "最後の騎手";
  const RaceCardRecord card = ReadOk(file.Bytes());

  EXPECT_EQ(card.date, "20260412");
  EXPECT_EQ(card.course_name, Cp932("阪神"));
  EXPECT_EQ(card.post_time, "1540");
  EXPECT_EQ(card.starters, "16");
  EXPECT_EQ(StarterCount(card), 16);
  EXPECT_EQ(card.horses[0].number, " 1");
  EXPECT_EQ(card.horses[0].status, "0");
  EXPECT_TRUE(IsOutOfRace(card.horses[3]));
  EXPECT_FALSE(IsOutOfRace(card.horses[2]));
  EXPECT_EQ(card.horses[6].name, Cp932("キタサンブラック") + "  ");
  EXPECT_EQ(card.horses[6].rider, Cp932("武豊") + std::string(14, ' '));
  EXPECT_EQ(card.horses[15].name, Cp932("サクラバクシンオー"));
  // Records past the starters are blank; the eighteenth is read up to its rider.
  EXPECT_EQ(card.horses[16].status, " ");
  EXPECT_EQ(card.horses[17].number, "18");
  EXPECT_EQ(card.horses[17].rider, Cp932("最後の騎手") + std::string(8, ' '));
}

TEST(RaceCardFileTest, HeaderTextsOfARealisticCard) {
  RaceCardFixture file;
  file.title1 = "  第８３回　桜花賞\t";
  file.title2 = "サラ系３歳オープン";
  const RaceCardHeader header = HeaderTexts(ReadOk(file.Bytes()));
  EXPECT_EQ(header.date, "2026年04月12日");
  EXPECT_EQ(header.course, "第03回阪神競馬04日目");
  EXPECT_EQ(header.race, "11レース");
  EXPECT_EQ(header.post_time, "15時40分 発走");
  EXPECT_EQ(header.distance, "芝1600m");
  EXPECT_EQ(header.title1, "第８３回　桜花賞");
  EXPECT_EQ(header.title2, "サラ系３歳オープン");
}

TEST(RaceCardFileTest, TitlesLoseCodes0To32AtBothEndsButKeepFullWidthBlanks) {
  struct Case {
    std::string stored;  // UTF-8, padded with blanks to the field's width
    std::string shown;
  };
  const Case cases[] = {
      {"", ""},
      {"   ", ""},
      {"\t\r\n1勝クラス \x1f", "1勝クラス"},
      {"　桜花賞　", "　桜花賞　"},  // full-width blanks are text
      {" A  B ", "A  B"},
      {std::string("前\0後", 7), "前"},  // a zero byte ends the field
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    RaceCardFixture file;
    file.title1 = c.stored;
    file.title2 = c.stored;
    const RaceCardHeader header = HeaderTexts(ReadOk(file.Bytes()));
    EXPECT_EQ(header.title1, c.shown);
    EXPECT_EQ(header.title2, c.shown);
  }
}

TEST(RaceCardFileTest, HeaderKeepsLeadingZerosAndShortFieldsGiveWhatTheyHold) {
  RaceCardFixture file;
  file.meeting = "20260110";
  file.race = "01";
  file.post_time = "0950";
  file.surface = "ダ";
  file.distance = " 800";
  RaceCardHeader header = HeaderTexts(ReadOk(file.Bytes()));
  EXPECT_EQ(header.course, "第01回阪神競馬10日目");
  EXPECT_EQ(header.race, "01レース");
  EXPECT_EQ(header.post_time, "09時50分 発走");
  EXPECT_EQ(header.distance, "ダ 800m");

  // Fields cut short by zero bytes: only what is there is shown.
  file.date = std::string("2026\0\0\0\0", 8);
  file.meeting = std::string("202603\0\0", 8);
  file.post_time = std::string("15\0\0", 4);
  header = HeaderTexts(ReadOk(file.Bytes()));
  EXPECT_EQ(header.date, "2026年月日");
  EXPECT_EQ(header.course, "第03回阪神競馬日目");
  EXPECT_EQ(header.post_time, "15時分 発走");
}

TEST(RaceCardFileTest, StarterCountThatIsNoNumber) {
  for (const std::string& starters : {std::string("  "), std::string("1x"), std::string(2, '\0')}) {
    RaceCardFixture file;
    file.starters = starters;
    EXPECT_EQ(StarterCount(ReadOk(file.Bytes())), std::nullopt) << starters;
  }
}

TEST(RaceCardFileTest, EveryLengthShortOfTheBlockIsShort) {
  const std::vector<std::uint8_t> whole = RaceCardFixture{}.Bytes();
  for (std::size_t length = 0; length < kRaceCardBlock; ++length) {
    const RaceCardRead read = ReadRaceCardFile(std::span<const std::uint8_t>(whole.data(), length));
    ASSERT_EQ(read.problem, RaceCardProblem::kShort) << length;
    EXPECT_FALSE(read.record.has_value());
  }
  // Exactly the block is enough: the last byte of the eighteenth record is not needed.
  EXPECT_EQ(ReadRaceCardFile(std::span<const std::uint8_t>(whole.data(), kRaceCardBlock)).problem,
            RaceCardProblem::kNone);
  std::vector<std::uint8_t> longer = whole;
  longer.resize(2000, 'x');
  EXPECT_EQ(ReadRaceCardFile(longer).problem, RaceCardProblem::kNone);
}

}  // namespace
}  // namespace velmora::patdata
