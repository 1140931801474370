#pragma once
// The input behaviour of the stand-in's controls, apart from any window: what arrow
// keys, Tab, Enter and keypad digits do to a list box, a grid, the main menu and a
// keypad register. The automation relies on these exactly (a cursor that stops at the
// edges, a mark that Enter sets and never clears), so they are kept pure and tested.

#include <vector>

namespace velmora::standin {

// The selection of a drop-down list (a combo box) moved by Up and Down. It stops at the
// first and the last entry; an empty list has no selection (-1).
class ListSelection {
 public:
  ListSelection() = default;
  ListSelection(int count, int selected);
  // Replaces the entries; the selection is kept when still valid, else the first entry.
  void SetCount(int count);
  void Select(int index);  // clamped to the entries
  void Up();
  void Down();
  int count() const { return count_; }
  int selected() const { return selected_; }

 private:
  int count_ = 0;
  int selected_ = -1;
};

// The cursor and the marks of a grid of `rows` x `columns` cells. Arrow keys move the
// cursor one cell and stop at the edges; Enter marks the cell under the cursor (a
// marked cell stays marked, so keying the same cells again changes nothing).
class GridState {
 public:
  GridState() = default;
  GridState(int rows, int columns);
  void Up();
  void Down();
  void Left();
  void Right();
  void MoveTo(int row, int column);  // clamped to the grid
  void Mark();                       // marks the cursor's cell
  void MarkOnly();                   // marks the cursor's cell and clears every other mark
  void ClearMarks();
  bool Marked(int row, int column) const;
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  int cursor_row() const { return row_; }
  int cursor_column() const { return column_; }

 private:
  int rows_ = 0;
  int columns_ = 0;
  int row_ = 0;
  int column_ = 0;
  std::vector<bool> marks_;
};

// The keyboard focus among the main menu's positions: Tab moves it one position on and
// wraps from the last position to the first.
class MenuFocus {
 public:
  explicit MenuFocus(int positions = 7, int focus = 0);
  void Tab();
  void Set(int position);  // positions outside the menu are ignored
  int focus() const { return focus_; }
  int positions() const { return positions_; }

 private:
  int positions_;
  int focus_;
};

// The number keyed on a keypad of `digits` places: each digit enters from the right and
// pushes the others left (the oldest falls out); Clear starts again from 0.
class DigitRegister {
 public:
  explicit DigitRegister(int digits);
  void Push(int digit);  // 0-9; other values are ignored
  void Clear() { value_ = 0; }
  int value() const { return value_; }
  int digits() const { return digits_; }

 private:
  int digits_;
  int modulus_;
  int value_ = 0;
};

}  // namespace velmora::standin
