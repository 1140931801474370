#include "standin/controls.h"

#include <gtest/gtest.h>

namespace velmora::standin {
namespace {

TEST(ListSelectionTest, StopsAtBothEnds) {
  ListSelection list(3, 2);
  for (int i = 0; i < 5; ++i) list.Up();  // more Ups than entries: stays on the first
  EXPECT_EQ(list.selected(), 0);
  list.Down();
  list.Down();
  list.Down();
  EXPECT_EQ(list.selected(), 2);
  ListSelection empty(0, 0);
  empty.Down();
  EXPECT_EQ(empty.selected(), -1);
}

TEST(ListSelectionTest, NewEntriesKeepAValidSelection) {
  ListSelection list(5, 4);
  list.SetCount(2);
  EXPECT_EQ(list.selected(), 0);
  list.Select(9);
  EXPECT_EQ(list.selected(), 1);
}

TEST(GridStateTest, CursorStopsAtTheEdgesSoUpAndLeftRunsReachTheCorner) {
  GridState grid(5, 12);
  grid.Down();
  grid.Right();
  grid.Right();
  for (int i = 0; i < 4; ++i) grid.Up();
  for (int i = 0; i < 11; ++i) grid.Left();
  EXPECT_EQ(grid.cursor_row(), 0);
  EXPECT_EQ(grid.cursor_column(), 0);
  for (int i = 0; i < 20; ++i) grid.Right();
  for (int i = 0; i < 20; ++i) grid.Down();
  EXPECT_EQ(grid.cursor_row(), 4);
  EXPECT_EQ(grid.cursor_column(), 11);
}

TEST(GridStateTest, EnterMarksAndMarkingAgainKeepsTheMark) {
  GridState grid(5, 12);
  grid.Right();
  grid.Mark();
  grid.Mark();  // keyed again by a retry: still marked, never toggled off
  grid.Down();
  grid.Mark();
  EXPECT_TRUE(grid.Marked(0, 1));
  EXPECT_TRUE(grid.Marked(1, 1));
  EXPECT_FALSE(grid.Marked(0, 0));
  EXPECT_FALSE(grid.Marked(5, 1));  // outside the grid
  grid.MarkOnly();
  EXPECT_FALSE(grid.Marked(0, 1));
  EXPECT_TRUE(grid.Marked(1, 1));
  grid.ClearMarks();
  EXPECT_FALSE(grid.Marked(1, 1));
}

TEST(MenuFocusTest, TabWrapsAfterTheSeventhPosition) {
  MenuFocus menu(7, 4);
  for (int i = 0; i < 4; ++i) menu.Tab();  // 4 -> 5 -> 6 -> 0 -> 1
  EXPECT_EQ(menu.focus(), 1);
  menu.Set(7);  // not a position: ignored
  EXPECT_EQ(menu.focus(), 1);
}

TEST(DigitRegisterTest, DigitsEnterFromTheRight) {
  struct Case {
    int places;
    std::vector<int> keys;
    int expected;
  };
  const Case cases[] = {
      {3, {0, 0, 1}, 1},          {3, {0, 1, 6}, 16},    {3, {1, 0, 0}, 100},
      {5, {0, 1, 6, 0, 0}, 1600}, {3, {9, 0, 1, 6}, 16},  // a fourth digit pushes the oldest out
      {3, {4, 12, -1}, 4},                                // not digits: ignored
  };
  for (const Case& c : cases) {
    DigitRegister keypad(c.places);
    for (int key : c.keys) keypad.Push(key);
    EXPECT_EQ(keypad.value(), c.expected);
  }
  DigitRegister keypad(3);
  keypad.Push(7);
  keypad.Clear();
  EXPECT_EQ(keypad.value(), 0);
}

}  // namespace
}  // namespace velmora::standin
