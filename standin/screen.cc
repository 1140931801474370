#include "standin/screen.h"

#include <algorithm>

#include "platform/window_messages.h"

namespace velmora::standin {
namespace {

constexpr std::uintptr_t kVkBack = 0x08;
constexpr std::uintptr_t kVkSpace = 0x20;

}  // namespace

GridGeometry GridGeometryOf(const Node& grid) {
  GridGeometry geometry;
  int rows = std::max(grid.grid.rows(), 1);
  int columns = std::max(grid.grid.columns(), 1);
  geometry.heading_width = grid.row_headings.empty() ? 0 : 80;
  geometry.heading_height = grid.row_headings.empty() ? 0 : 22;
  geometry.cell_width = std::max((grid.box.width - geometry.heading_width - 2) / columns, 1);
  geometry.cell_height = std::max((grid.box.height - geometry.heading_height - 2) / rows, 1);
  return geometry;
}

Box MenuItemBox(const Node& menu, int position) {
  int positions = std::max(static_cast<int>(menu.items.size()), 1);
  int height = std::max((menu.box.height - 8) / positions, 1);
  return Box{6, 4 + height * position, menu.box.width - 12, height - 2};
}

Screen::Screen(ScreenId id, ScreenRole role, std::string_view class_name, std::string_view caption,
               Box box)
    : id_(id), role_(role) {
  Node root;
  root.kind = NodeKind::kWindow;
  root.class_name = class_name;
  root.caption = caption;
  root.box = box;
  nodes_.push_back(std::move(root));
}

int Screen::Add(int parent, Node node) {
  int index = static_cast<int>(nodes_.size());
  node.parent = parent;
  nodes_.push_back(std::move(node));
  nodes_.at(static_cast<std::size_t>(parent)).children.push_back(index);
  return index;
}

int Screen::FindChild(int parent, int after, std::string_view class_name,
                      std::optional<std::string_view> caption) const {
  const std::vector<int>& children = node(parent).children;
  bool started = after < 0;
  for (int child : children) {
    if (!started) {
      started = child == after;
      continue;
    }
    const Node& candidate = node(child);
    if (candidate.class_name != class_name) continue;
    if (caption && candidate.caption != *caption) continue;
    return child;
  }
  return -1;
}

bool Screen::Handle(int index, unsigned message, std::uintptr_t wparam, std::intptr_t,
                    const std::function<std::optional<std::string>()>& clipboard) {
  if (closing_ || index < 0 || index >= static_cast<int>(nodes_.size())) return false;
  Node& target = node(index);
  switch (message) {
    case platform::kWmSetFocus:
      focus_ = index;
      return target.kind == NodeKind::kButton || target.kind == NodeKind::kGrid ||
             target.kind == NodeKind::kMenu;
    case platform::kBmClick:
      return Press(target);
    case platform::kWmKeyDown:
      return Key(target, wparam);
    case platform::kWmPaste: {
      if (target.kind != NodeKind::kTextBox || !target.enabled) return false;
      std::optional<std::string> text = clipboard ? clipboard() : std::nullopt;
      if (!text || text->empty()) return false;
      // The box keeps its content and the pasted text goes after it, as in any edit box.
      target.text += *text;
      if (target.text.size() > target.max_length) target.text.resize(target.max_length);
      if (target.on_change) target.on_change();
      return true;
    }
    case platform::kWmChar: {
      if (target.kind != NodeKind::kTextBox || !target.enabled) return false;
      if (wparam == kVkBack) {
        if (target.text.empty()) return false;
        target.text.pop_back();
      } else if (wparam >= 0x20 && wparam < 0x7F) {
        if (target.text.size() >= target.max_length) return false;
        target.text.push_back(static_cast<char>(wparam));
      } else {
        return false;
      }
      if (target.on_change) target.on_change();
      return true;
    }
    default:
      return false;
  }
}

bool Screen::Click(int index, int x, int y) {
  if (closing_ || index < 0 || index >= static_cast<int>(nodes_.size())) return false;
  Node& target = node(index);
  if (!target.enabled) return false;
  switch (target.kind) {
    case NodeKind::kButton:
    case NodeKind::kOption:
      return Press(target);
    case NodeKind::kCombo: {
      if (target.list.count() == 0) return false;
      if (target.list.selected() + 1 < target.list.count()) {
        target.list.Down();
      } else {
        target.list.Select(0);
      }
      if (target.on_change) target.on_change();
      return true;
    }
    case NodeKind::kGrid: {
      GridGeometry geometry = GridGeometryOf(target);
      int column = (x - geometry.heading_width) / geometry.cell_width;
      int row = (y - geometry.heading_height) / geometry.cell_height;
      if (x < geometry.heading_width || y < geometry.heading_height) return false;
      if (row >= target.grid.rows() || column >= target.grid.columns()) return false;
      target.grid.MoveTo(row, column);
      return Key(target, platform::kVkReturn);
    }
    case NodeKind::kMenu:
      for (int position = 0; position < target.menu.positions(); ++position) {
        Box item = MenuItemBox(target, position);
        if (y >= item.y && y < item.y + item.height + 2) {
          target.menu.Set(position);
          return Key(target, platform::kVkReturn);
        }
      }
      return false;
    default:
      return false;
  }
}

bool Screen::Press(Node& target) {
  if (!target.enabled) return false;
  switch (target.kind) {
    case NodeKind::kButton:
      if (target.on_press) target.on_press();
      return true;
    case NodeKind::kOption: {
      // One option of a frame is chosen at a time.
      for (int sibling : node(target.parent).children) {
        Node& other = node(sibling);
        if (other.kind == NodeKind::kOption) other.checked = false;
      }
      target.checked = true;
      if (target.on_press) target.on_press();
      return true;
    }
    default:
      return false;
  }
}

bool Screen::Key(Node& target, std::uintptr_t key) {
  if (!target.enabled) return false;
  switch (target.kind) {
    case NodeKind::kButton:
      if (key == platform::kVkReturn || key == kVkSpace) return Press(target);
      return false;
    case NodeKind::kCombo: {
      int before = target.list.selected();
      if (key == platform::kVkUp) target.list.Up();
      if (key == platform::kVkDown) target.list.Down();
      if (target.list.selected() == before) return false;
      if (target.on_change) target.on_change();
      return true;
    }
    case NodeKind::kGrid:
      switch (key) {
        case platform::kVkUp:
          target.grid.Up();
          return true;
        case platform::kVkDown:
          target.grid.Down();
          return true;
        case platform::kVkLeft:
          target.grid.Left();
          return true;
        case platform::kVkRight:
          target.grid.Right();
          return true;
        case platform::kVkReturn:
          if (target.on_enter) {
            target.on_enter(target.grid);
          } else {
            target.grid.Mark();
          }
          return true;
        default:
          return false;
      }
    case NodeKind::kMenu:
      if (key == platform::kVkTab) {
        target.menu.Tab();
        return true;
      }
      if (key == platform::kVkReturn) {
        if (target.on_open) target.on_open(target.menu.focus());
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace velmora::standin
