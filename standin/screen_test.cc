#include "standin/screen.h"

#include <gtest/gtest.h>

#include "platform/window_messages.h"

namespace velmora::standin {
namespace {

namespace msg = platform;

Node Control(NodeKind kind, std::string class_name, std::string caption) {
  Node node;
  node.kind = kind;
  node.class_name = std::move(class_name);
  node.caption = std::move(caption);
  return node;
}

TEST(ScreenTest, FindChildSeesChildrenInOrderAndMatchesCaptionsExactly) {
  Screen screen(1, ScreenRole::kVote, "Form", "投票", {});
  int f1 = screen.Add(Screen::kRoot, Control(NodeKind::kFrame, "Frame", ""));
  screen.Add(Screen::kRoot, Control(NodeKind::kLabel, "", "label"));
  int f2 = screen.Add(Screen::kRoot, Control(NodeKind::kFrame, "Frame", "場名"));
  EXPECT_EQ(screen.FindChild(Screen::kRoot, -1, "Frame", std::nullopt), f1);
  EXPECT_EQ(screen.FindChild(Screen::kRoot, f1, "Frame", std::nullopt), f2);
  EXPECT_EQ(screen.FindChild(Screen::kRoot, f2, "Frame", std::nullopt), -1);
  EXPECT_EQ(screen.FindChild(Screen::kRoot, -1, "Frame", "場名"), f2);
  EXPECT_EQ(screen.FindChild(Screen::kRoot, -1, "Frame", ""), f1);
  EXPECT_EQ(screen.FindChild(Screen::kRoot, -1, "Frame", "場 名"), -1);
}

TEST(ScreenTest, PasteAppendsTheClipboardTextToATextBox) {
  Screen screen(1, ScreenRole::kLogin, "Form", "x", {});
  int box = screen.Add(Screen::kRoot, Control(NodeKind::kTextBox, "Text", ""));
  std::optional<std::string> clipboard = "1234";
  auto text = [&] { return clipboard; };
  EXPECT_TRUE(screen.Handle(box, msg::kWmPaste, 0, 0, text));
  EXPECT_TRUE(screen.Handle(box, msg::kWmPaste, 0, 0, text));
  EXPECT_EQ(screen.node(box).text, "12341234");  // a second paste is not swallowed
  clipboard.reset();
  EXPECT_FALSE(screen.Handle(box, msg::kWmPaste, 0, 0, text));
  EXPECT_TRUE(screen.Handle(box, msg::kWmChar, 0x08, 0, text));
  EXPECT_EQ(screen.node(box).text, "1234123");
}

TEST(ScreenTest, ButtonsPressOnClickAndOnEnterOptionsChooseOneOfTheirFrame) {
  Screen screen(1, ScreenRole::kVote, "Form", "x", {});
  int frame = screen.Add(Screen::kRoot, Control(NodeKind::kFrame, "Frame", "式別"));
  int win = screen.Add(frame, Control(NodeKind::kOption, "Option", "単勝"));
  int place = screen.Add(frame, Control(NodeKind::kOption, "Option", "複勝"));
  int button = screen.Add(Screen::kRoot, Control(NodeKind::kButton, "Button", "ＯＫ"));
  int presses = 0;
  screen.node(button).on_press = [&] { ++presses; };
  screen.Handle(button, msg::kBmClick, 0, 0, nullptr);
  screen.Handle(button, msg::kWmKeyDown, msg::kVkReturn, 0, nullptr);
  screen.Handle(button, msg::kWmKeyDown, msg::kVkTab, 0, nullptr);
  screen.Handle(button, msg::kWmSetFocus, 0, 1, nullptr);
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(screen.focus(), button);

  screen.Handle(win, msg::kBmClick, 0, 0, nullptr);
  screen.Handle(place, msg::kBmClick, 0, 0, nullptr);
  EXPECT_FALSE(screen.node(win).checked);
  EXPECT_TRUE(screen.node(place).checked);

  screen.node(button).enabled = false;
  screen.Handle(button, msg::kBmClick, 0, 0, nullptr);
  screen.set_closing();
  screen.node(button).enabled = true;
  screen.Handle(button, msg::kBmClick, 0, 0, nullptr);
  EXPECT_EQ(presses, 2);
}

TEST(ScreenTest, ComboGridAndMenuFollowTheirKeys) {
  Screen screen(1, ScreenRole::kInformation, "Form", "x", {});
  Node combo = Control(NodeKind::kCombo, "Combo", "");
  combo.list = ListSelection(3, 1);
  int box = screen.Add(Screen::kRoot, std::move(combo));
  int changes = 0;
  screen.node(box).on_change = [&] { ++changes; };
  for (int i = 0; i < 4; ++i) screen.Handle(box, msg::kWmKeyDown, msg::kVkUp, 1, nullptr);
  screen.Handle(box, msg::kWmKeyDown, msg::kVkDown, 1, nullptr);
  screen.Handle(box, msg::kWmKeyDown, msg::kVkReturn, 1, nullptr);
  EXPECT_EQ(screen.node(box).list.selected(), 1);
  EXPECT_EQ(changes, 2);  // Ups beyond the top change nothing

  Node grid_node = Control(NodeKind::kGrid, "Grid", "");
  grid_node.grid = GridState(5, 12);
  int grid = screen.Add(Screen::kRoot, std::move(grid_node));
  for (std::uintptr_t key : {msg::kVkRight, msg::kVkDown, msg::kVkReturn, msg::kVkReturn}) {
    screen.Handle(grid, msg::kWmKeyDown, key, 1, nullptr);
  }
  EXPECT_TRUE(screen.node(grid).grid.Marked(1, 1));

  Node menu_node = Control(NodeKind::kMenu, "Picture", "");
  menu_node.menu = MenuFocus(7, 4);
  int menu = screen.Add(Screen::kRoot, std::move(menu_node));
  int opened = -1;
  screen.node(menu).on_open = [&](int position) { opened = position; };
  for (int i = 0; i < 4; ++i) screen.Handle(menu, msg::kWmKeyDown, msg::kVkTab, 0, nullptr);
  screen.Handle(menu, msg::kWmKeyDown, msg::kVkReturn, 0, nullptr);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace velmora::standin
