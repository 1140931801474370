#include "standin/controls.h"

#include <algorithm>

namespace velmora::standin {

ListSelection::ListSelection(int count, int selected) {
  SetCount(count);
  Select(selected);
}

void ListSelection::SetCount(int count) {
  count_ = std::max(count, 0);
  if (count_ == 0) {
    selected_ = -1;
  } else if (selected_ < 0 || selected_ >= count_) {
    selected_ = 0;
  }
}

void ListSelection::Select(int index) {
  if (count_ == 0) return;
  selected_ = std::clamp(index, 0, count_ - 1);
}

void ListSelection::Up() {
  if (selected_ > 0) --selected_;
}

void ListSelection::Down() {
  if (selected_ >= 0 && selected_ + 1 < count_) ++selected_;
}

GridState::GridState(int rows, int columns)
    : rows_(std::max(rows, 1)),
      columns_(std::max(columns, 1)),
      marks_(static_cast<std::size_t>(rows_ * columns_), false) {}

void GridState::Up() {
  if (row_ > 0) --row_;
}
void GridState::Down() {
  if (row_ + 1 < rows_) ++row_;
}
void GridState::Left() {
  if (column_ > 0) --column_;
}
void GridState::Right() {
  if (column_ + 1 < columns_) ++column_;
}

void GridState::MoveTo(int row, int column) {
  row_ = std::clamp(row, 0, rows_ - 1);
  column_ = std::clamp(column, 0, columns_ - 1);
}

void GridState::Mark() {
  if (marks_.empty()) return;
  marks_[static_cast<std::size_t>(row_ * columns_ + column_)] = true;
}

void GridState::MarkOnly() {
  ClearMarks();
  Mark();
}

void GridState::ClearMarks() { std::fill(marks_.begin(), marks_.end(), false); }

bool GridState::Marked(int row, int column) const {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return false;
  return marks_[static_cast<std::size_t>(row * columns_ + column)];
}

MenuFocus::MenuFocus(int positions, int focus) : positions_(std::max(positions, 1)), focus_(0) {
  Set(focus);
}

void MenuFocus::Tab() { focus_ = (focus_ + 1) % positions_; }

void MenuFocus::Set(int position) {
  if (position >= 0 && position < positions_) focus_ = position;
}

DigitRegister::DigitRegister(int digits) : digits_(digits), modulus_(1) {
  for (int i = 0; i < digits; ++i) modulus_ *= 10;
}

void DigitRegister::Push(int digit) {
  if (digit < 0 || digit > 9) return;
  value_ = (value_ * 10 + digit) % modulus_;
}

}  // namespace velmora::standin
