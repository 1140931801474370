#include "patdata/course_codes.h"

#include <gtest/gtest.h>

#include <climits>

namespace velmora::patdata {
namespace {

struct CodeRow {
  int argument;
  std::string_view name, course_char, race_char;
};

TEST(CourseCodesTest, TablesGiveTheirTextForEveryArgument) {
  const CodeRow rows[] = {
      {0, "小倉", "a", "0"},       {1, "札幌", "1", "1"},       {2, "函館", "2", "2"},
      {3, "福島", "3", "3"},       {4, "新潟", "4", "4"},       {5, "東京", "5", "5"},
      {6, "中山", "6", "6"},       {7, "中京", "7", "7"},       {8, "京都", "8", "8"},
      {9, "阪神", "9", "9"},       {10, "不明", "0", "a"},      {11, "不明", "0", "b"},
      {12, "不明", "0", "c"},      {13, "不明", "0", "0"},      {-1, "不明", "0", "0"},
      {INT_MIN, "不明", "0", "0"}, {INT_MAX, "不明", "0", "0"},
  };
  for (const CodeRow& row : rows) {
    SCOPED_TRACE(row.argument);
    EXPECT_EQ(CourseName(row.argument), row.name);
    EXPECT_EQ(CourseFileChar(row.argument), row.course_char);
    EXPECT_EQ(RaceFileChar(row.argument), row.race_char);
  }
}

TEST(CourseCodesTest, CodeOfANameIsTheInverseOfCourseName) {
  for (int code = 0; code <= 9; ++code) EXPECT_EQ(CourseCodeOf(CourseName(code)), code);
  EXPECT_EQ(CourseCodeOf("不明"), std::nullopt);
  EXPECT_EQ(CourseCodeOf(""), std::nullopt);
  EXPECT_EQ(CourseCodeOf("東京 "), std::nullopt);
}

}  // namespace
}  // namespace velmora::patdata
