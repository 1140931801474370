#pragma once
// One window of the stand-in with its controls, apart from any window system: a tree of
// nodes, each with the window class, caption and place that a host gives its window,
// and the control's state. The hosts (simulated windows, real Win32 windows) create one
// window per node in the node order, so that a search among a window's children sees
// the controls in exactly this order, and route the messages of those windows to Handle.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/controls.h"

namespace velmora::standin {

enum class NodeKind {
  kWindow,  // the top-level window itself (node 0)
  kFrame,
  kLabel,  // text only; windowless when its class name is empty
  kTextBox,
  kButton,
  kCombo,
  kOption,
  kMenu,     // the main menu's picture box: positions chosen with Tab and opened with Enter
  kPicture,  // a picture box that only holds other controls
  kGrid,
};

// Place of a node: relative to its parent's client area; for the window itself, its
// position on the screen and its outer size.
struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct Node {
  NodeKind kind = NodeKind::kLabel;
  std::string class_name;  // empty: a windowless label, painted by its parent
  std::string caption;
  Box box;
  int parent = -1;
  std::vector<int> children;  // in creation order
  bool enabled = true;

  // Text box.
  std::string text;
  bool secret = false;  // painted as '*'
  std::size_t max_length = 32;
  // Combo box: its entries; main menu: the names of its positions.
  std::vector<std::string> items;
  ListSelection list;
  // Option button.
  bool checked = false;
  // Grid, with headings for painting.
  GridState grid;
  std::vector<std::string> row_headings;
  std::vector<std::string> column_headings;
  // Main menu.
  MenuFocus menu;

  // Reactions, set by whoever builds the window. They run inside Handle and must not
  // destroy the screen.
  std::function<void()> on_press;            // button pressed, option clicked
  std::function<void(int)> on_open;          // main menu: Enter on a position
  std::function<void(GridState&)> on_enter;  // grid: Enter (default: mark the cursor's cell)
  std::function<void()> on_change;           // combo selection or text changed
};

// Where a grid's cells lie in its client area: a heading row and column, then the cells.
struct GridGeometry {
  int heading_width = 0;
  int heading_height = 0;
  int cell_width = 0;
  int cell_height = 0;
};
GridGeometry GridGeometryOf(const Node& grid);
// The main menu's positions, one under the other.
Box MenuItemBox(const Node& menu, int position);

using ScreenId = int;

enum class ScreenRole {
  kLogin,
  kQuestion,
  kCommunication,
  kGuide,
  kMainMenu,
  kInformation,
  kVote,
  kAmount,
  kVoteResult,
  kMessage,
  kError,
};

class Screen {
 public:
  Screen(ScreenId id, ScreenRole role, std::string_view class_name, std::string_view caption,
         Box box);

  ScreenId id() const { return id_; }
  ScreenRole role() const { return role_; }
  static constexpr int kRoot = 0;

  // Appends a node under `parent` and returns its index.
  int Add(int parent, Node node);
  Node& node(int index) { return nodes_.at(static_cast<std::size_t>(index)); }
  const Node& node(int index) const { return nodes_.at(static_cast<std::size_t>(index)); }
  const std::vector<Node>& nodes() const { return nodes_; }

  // The first child of `parent` after `after` (-1: from the first) with this class and,
  // when given, this caption; -1 when there is none. The same search as the automation's.
  int FindChild(int parent, int after, std::string_view class_name,
                std::optional<std::string_view> caption) const;

  // Handles a window message sent or posted to node `index` (sent and posted alike).
  // `clipboard` is asked for the clipboard's text on a paste. Returns true when something
  // that is shown changed.
  bool Handle(int index, unsigned message, std::uintptr_t wparam, std::intptr_t lparam,
              const std::function<std::optional<std::string>()>& clipboard);

  // A mouse click at (x, y) in the client area of node `index`, as a person would use the
  // window: buttons and options press, a combo box steps to its next entry, a grid cell
  // or a menu position is chosen and entered. Returns true when something changed.
  bool Click(int index, int x, int y);

  // The node last given the focus (by WM_SETFOCUS), -1 for none.
  int focus() const { return focus_; }
  // A screen being closed ignores every further message.
  bool closing() const { return closing_; }
  void set_closing() { closing_ = true; }

 private:
  bool Key(Node& node, std::uintptr_t key);
  bool Press(Node& node);

  ScreenId id_;
  ScreenRole role_;
  std::vector<Node> nodes_;
  int focus_ = -1;
  bool closing_ = false;
};

}  // namespace velmora::standin
