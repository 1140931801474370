#include "sequencer/course_choice.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmora::sequencer {
namespace {

state::KaisaiSlot Slot(std::string name, std::string kai = "02", std::string nichi = "05",
                       int races = 12, int first_open = 1) {
  return {std::move(name), std::move(kai), std::move(nichi), races, first_open};
}

TEST(CourseChoiceTest, TheFirstSlotOfTheRegionIsChosen) {
  struct Case {
    const char* what;
    std::array<state::KaisaiSlot, 3> table;
    Region region;
    int code, slot;
  };
  const Case cases[] = {
      {"west skips 東京", {Slot("東京"), Slot("京都"), Slot("小倉")}, Region::kWestern, 8, 1},
      {"east takes 東京", {Slot("東京"), Slot("京都"), Slot("小倉")}, Region::kEastern, 5, 0},
      {"小倉 in slot 2 for the west",
       {Slot("東京"), Slot("中山"), Slot("小倉")},
       Region::kWestern,
       0,
       2},
      {"every eastern name", {Slot("札幌"), Slot("函館"), Slot("福島")}, Region::kEastern, 1, 0},
      {"新潟 behind 中京", {Slot("中京"), Slot("新潟"), Slot("")}, Region::kEastern, 4, 1},
      {"中山 after 阪神", {Slot("阪神"), Slot("中山"), Slot("")}, Region::kWestern, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto chosen = ChooseMeeting(c.table, c.region);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->keibajou_code, c.code);
    EXPECT_EQ(chosen->kaisai_slot, c.slot);
  }
}

TEST(CourseChoiceTest, TheChosenSlotGivesItsNumbers) {
  const std::array<state::KaisaiSlot, 3> table = {Slot("東京"), Slot("京都", "03", "08", 11, 4),
                                                  Slot("")};
  const auto chosen = ChooseMeeting(table, Region::kWestern);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->kaisai_kai, 3);
  EXPECT_EQ(chosen->kaisai_nichi, 8);
  EXPECT_EQ(chosen->race_count, 11);
  EXPECT_EQ(chosen->first_open_race, 4);
}

TEST(CourseChoiceTest, NoSlotOfTheRegionChoosesNothing) {
  EXPECT_FALSE(ChooseMeeting({Slot("東京"), Slot("中山"), Slot("")}, Region::kWestern));
  EXPECT_FALSE(ChooseMeeting({Slot("京都"), Slot("不明"), Slot("")}, Region::kEastern));
  EXPECT_FALSE(ChooseMeeting({}, Region::kWestern));
}

TEST(CourseChoiceTest, ANonNumericMeetingNumberOfTheChosenSlotIsAnError) {
  // Only the chosen slot is converted: a bad number elsewhere does not matter.
  EXPECT_TRUE(ChooseMeeting({Slot("東京", "x1"), Slot("京都"), Slot("")}, Region::kWestern));
  try {
    ChooseMeeting({Slot("東京"), Slot("京都", "0A"), Slot("")}, Region::kWestern);
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("開催回"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("0A"), std::string::npos) << error.what();
  }
  EXPECT_THROW(ChooseMeeting({Slot("京都", "01", ""), Slot(""), Slot("")}, Region::kWestern),
               std::runtime_error);
}

}  // namespace
}  // namespace velmora::sequencer
