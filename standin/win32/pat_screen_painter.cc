#include "standin/win32/pat_screen_painter.h"

#include <string>

#include "platform/win32/scoped_win.h"
#include "platform/win32/wide_text.h"

namespace velmora::standin::win32 {
namespace {

using platform::win32::ScopedBrush;
using platform::win32::ScopedPen;
using platform::win32::SelectedObject;
using platform::win32::ToWide;

RECT RectOf(const Box& box) { return RECT{box.x, box.y, box.x + box.width, box.y + box.height}; }

void Text(HDC dc, std::string_view text, RECT rect, UINT format, COLORREF color) {
  std::wstring wide = ToWide(text);
  SetTextColor(dc, color);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, format | DT_NOPREFIX);
}

void Fill(HDC dc, RECT rect, COLORREF color) {
  ScopedBrush brush(CreateSolidBrush(color));
  FillRect(dc, &rect, brush.get());
}

void Outline(HDC dc, RECT rect, COLORREF color, int width) {
  ScopedPen pen(CreatePen(PS_SOLID, width, color));
  SelectedObject use_pen(dc, pen.get());
  SelectedObject use_brush(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

void PaintFrame(HDC dc, const RECT& client, const Node& node, COLORREF face, COLORREF ink) {
  RECT edge = client;
  edge.top += 8;
  DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
  if (node.caption.empty()) return;
  std::wstring caption = ToWide(node.caption);
  SIZE size = {};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
  RECT label = {8, 0, 12 + size.cx, size.cy + 1};
  Fill(dc, label, face);
  Text(dc, node.caption, RECT{10, 0, 12 + size.cx, size.cy + 1}, DT_LEFT | DT_TOP, ink);
}

void PaintMenu(HDC dc, RECT client, const Node& node, HFONT bold) {
  Fill(dc, client, RGB(0, 64, 96));
  DrawEdge(dc, &client, EDGE_SUNKEN, BF_RECT);
  SelectedObject use_bold(dc, bold);
  for (int position = 0; position < static_cast<int>(node.items.size()); ++position) {
    RECT item = RectOf(MenuItemBox(node, position));
    bool focused = position == node.menu.focus();
    Fill(dc, item, focused ? RGB(255, 200, 0) : RGB(0, 96, 144));
    Text(dc, std::to_string(position + 1) + ". " + node.items[static_cast<std::size_t>(position)],
         RECT{item.left + 12, item.top, item.right, item.bottom},
         DT_LEFT | DT_VCENTER | DT_SINGLELINE, focused ? RGB(0, 0, 0) : RGB(255, 255, 255));
  }
}

void PaintButton(HDC dc, const RECT& client, const Node& node, bool focused, COLORREF ink) {
  RECT face_rect = client;
  DrawFrameControl(dc, &face_rect, DFC_BUTTON, DFCS_BUTTONPUSH);
  Text(dc, node.caption, client, DT_CENTER | DT_VCENTER | DT_SINGLELINE, ink);
  if (focused) {
    RECT focus = {client.left + 4, client.top + 4, client.right - 4, client.bottom - 4};
    DrawFocusRect(dc, &focus);
  }
}

void PaintTextBox(HDC dc, RECT client, const Node& node) {
  Fill(dc, client, RGB(255, 255, 255));
  DrawEdge(dc, &client, EDGE_SUNKEN, BF_RECT);
  std::string shown = node.secret ? std::string(node.text.size(), '*') : node.text;
  Text(dc, shown, RECT{client.left + 5, client.top, client.right - 3, client.bottom},
       DT_LEFT | DT_VCENTER | DT_SINGLELINE, RGB(0, 0, 0));
}

void PaintCombo(HDC dc, RECT client, const Node& node) {
  Fill(dc, client, RGB(255, 255, 255));
  DrawEdge(dc, &client, EDGE_SUNKEN, BF_RECT);
  RECT arrow = {client.right - 20, client.top + 2, client.right - 2, client.bottom - 2};
  DrawFrameControl(dc, &arrow, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
  int selected = node.list.selected();
  if (selected >= 0 && selected < static_cast<int>(node.items.size())) {
    Text(dc, node.items[static_cast<std::size_t>(selected)],
         RECT{client.left + 5, client.top, arrow.left - 2, client.bottom},
         DT_LEFT | DT_VCENTER | DT_SINGLELINE, RGB(0, 0, 0));
  }
}

void PaintOption(HDC dc, const RECT& client, const Node& node, COLORREF ink) {
  int middle = (client.bottom - client.top) / 2;
  RECT circle = {0, middle - 7, 14, middle + 7};
  DrawFrameControl(dc, &circle, DFC_BUTTON, DFCS_BUTTONRADIO | (node.checked ? DFCS_CHECKED : 0));
  Text(dc, node.caption, RECT{18, 0, client.right, client.bottom},
       DT_LEFT | DT_VCENTER | DT_SINGLELINE, ink);
}

// A grid with headings (the marks of a ticket's grid), or without (the horse numbers).
void PaintGrid(HDC dc, const RECT& client, const Node& node, COLORREF face) {
  Fill(dc, client, RGB(255, 255, 255));
  GridGeometry geometry = GridGeometryOf(node);
  const GridState& grid = node.grid;
  bool headed = !node.row_headings.empty();
  for (int column = 0; column < grid.columns() && headed; ++column) {
    RECT cell = {geometry.heading_width + column * geometry.cell_width, 0,
                 geometry.heading_width + (column + 1) * geometry.cell_width,
                 geometry.heading_height};
    Fill(dc, cell, face);
    Outline(dc, cell, RGB(128, 128, 128), 1);
    if (column < static_cast<int>(node.column_headings.size())) {
      Text(dc, node.column_headings[static_cast<std::size_t>(column)], cell,
           DT_CENTER | DT_VCENTER | DT_SINGLELINE, RGB(0, 0, 0));
    }
  }
  for (int row = 0; row < grid.rows(); ++row) {
    int top = geometry.heading_height + row * geometry.cell_height;
    if (headed) {
      RECT heading = {0, top, geometry.heading_width, top + geometry.cell_height};
      Fill(dc, heading, face);
      Outline(dc, heading, RGB(128, 128, 128), 1);
      if (row < static_cast<int>(node.row_headings.size())) {
        Text(dc, node.row_headings[static_cast<std::size_t>(row)], heading,
             DT_CENTER | DT_VCENTER | DT_SINGLELINE, RGB(0, 0, 0));
      }
    }
    for (int column = 0; column < grid.columns(); ++column) {
      RECT cell = {geometry.heading_width + column * geometry.cell_width, top,
                   geometry.heading_width + (column + 1) * geometry.cell_width,
                   top + geometry.cell_height};
      bool marked = grid.Marked(row, column);
      if (marked) Fill(dc, cell, RGB(255, 230, 120));
      Outline(dc, cell, RGB(160, 160, 160), 1);
      std::string label;
      if (!headed) {
        label = std::to_string(row * grid.columns() + column + 1);  // horse numbers
      } else if (marked) {
        label = "●";
      }
      Text(dc, label, cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE, RGB(0, 0, 0));
      if (row == grid.cursor_row() && column == grid.cursor_column()) {
        Outline(dc, cell, RGB(0, 0, 200), 2);
      }
    }
  }
}

}  // namespace

void PaintPatNode(HDC dc, const RECT& client, const Screen& screen, int index,
                  const PatFonts& fonts) {
  const Node& node = screen.node(index);
  SelectedObject use_font(dc, fonts.normal);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF ink = node.enabled ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT);
  Fill(dc, client, face);
  switch (node.kind) {
    case NodeKind::kFrame:
      PaintFrame(dc, client, node, face, ink);
      break;
    case NodeKind::kPicture: {
      RECT edge = client;
      DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
      break;
    }
    case NodeKind::kMenu:
      PaintMenu(dc, client, node, fonts.bold);
      break;
    case NodeKind::kButton:
      PaintButton(dc, client, node, screen.focus() == index, ink);
      break;
    case NodeKind::kTextBox:
      PaintTextBox(dc, client, node);
      break;
    case NodeKind::kCombo:
      PaintCombo(dc, client, node);
      break;
    case NodeKind::kOption:
      PaintOption(dc, client, node, ink);
      break;
    case NodeKind::kGrid:
      PaintGrid(dc, client, node, face);
      break;
    default:
      break;
  }
  // Windowless labels are drawn by their parent.
  for (int child : node.children) {
    const Node& label = screen.node(child);
    if (label.kind != NodeKind::kLabel || !label.class_name.empty()) continue;
    Text(dc, label.caption, RectOf(label.box), DT_LEFT | DT_TOP | DT_WORDBREAK,
         GetSysColor(COLOR_BTNTEXT));
  }
}

}  // namespace velmora::standin::win32
