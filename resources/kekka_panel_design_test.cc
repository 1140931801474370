#include "resources/kekka_panel_design.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "resources/main_form_controls.h"
#include "resources/main_form_design.h"
#include "ui/form.h"
#include "ui/pictures.h"

namespace velmora::resources {
namespace {

TEST(KekkaPanelDesignTest, EachLabelOfTheBoardAsLaidOut) {
  const ui::Form form(MainFormDesign());
  const ui::TextAlign left = ui::TextAlign::kLeft, center = ui::TextAlign::kCenter,
                      right = ui::TextAlign::kRight;
  const ui::Color white = ui::colors::kWhite, yellow = ui::colors::kYellow, red = ui::colors::kRed;
  const struct {
    std::string_view name;
    int left, top, width, height;
    const char* caption;
    int font_px;
    bool bold;
    ui::Color color;
    bool transparent;
    ui::TextAlign align;
  } rows[] = {
      {controls::kLabelKeibajou, 48, 40, 26, 13, "京都", 12, true, white, true, left},
      {controls::kLabelRaceNo, 73, 36, 22, 16, "12", 16, true, yellow, true, right},
      {controls::kLabelLanp, 142, 32, 12, 12, "●", 12, false, red, false, center},
      {controls::kLabelKakutei, 128, 44, 51, 24, "確定", 24, true, yellow, true, center},
      {controls::kLabelChaku[0], 78, 61, 36, 27, "12", 27, true, yellow, true, center},
      {controls::kLabelChaku[1], 78, 91, 36, 27, "12", 27, true, yellow, true, center},
      {controls::kLabelChaku[2], 78, 121, 36, 27, "12", 27, true, yellow, true, center},
      {controls::kLabelChaku[3], 78, 151, 36, 27, "12", 27, true, yellow, true, center},
      {controls::kLabelChaku[4], 78, 181, 36, 27, "12", 27, true, yellow, true, center},
      {controls::kLabelChakusa[0], 132, 84, 49, 16, " 1.1/2", 15, true, yellow, true, center},
      {controls::kLabelChakusa[1], 132, 116, 49, 16, " 1.1/2", 15, true, yellow, true, center},
      {controls::kLabelChakusa[2], 132, 144, 49, 16, " 1.1/2", 15, true, yellow, true, center},
      {controls::kLabelChakusa[3], 132, 176, 49, 16, " 1.1/2", 15, true, yellow, true, center},
      {controls::kLabelRaceTime, 116, 220, 63, 15, "00.00.00", 15, true, yellow, true, center},
      {controls::kLabelSiba, 40, 224, 33, 15, "不良", 15, true, yellow, true, center},
      {controls::kLabeldato, 40, 260, 33, 15, "不良", 15, true, yellow, true, center},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const ui::Control& label = form[row.name];
    EXPECT_EQ(label.parent(), controls::kKekkaPanel);
    EXPECT_EQ(label.kind(), ui::ControlKind::kLabel);
    EXPECT_EQ((std::array{label.left(), label.top(), label.width(), label.height()}),
              (std::array{row.left, row.top, row.width, row.height}));
    EXPECT_EQ(label.caption(), row.caption);
    EXPECT_EQ(label.font(), (ui::FontSpec{"ＭＳ Ｐゴシック", row.font_px, row.bold}));
    EXPECT_EQ(label.state().text_color, row.color);
    EXPECT_EQ(label.state().transparent, row.transparent);
    EXPECT_EQ(label.state().align, row.align);
  }
  // The names as the board's labels are known everywhere.
  EXPECT_EQ(form[controls::kLabelChakusa[3]].name(), "LabelChakusa45");
  EXPECT_EQ(form[controls::kLabelChaku[4]].name(), "LabelChaku5");
}

TEST(KekkaPanelDesignTest, TitleBarPictureAndHorsesInsideTheHiddenPanel) {
  const ui::Form form(MainFormDesign());
  const ui::Control& panel = form[controls::kKekkaPanel];
  EXPECT_FALSE(panel.visible());
  EXPECT_EQ((std::array{panel.left(), panel.top(), panel.width(), panel.height()}),
            (std::array{232, 40, 293, 305}));
  EXPECT_EQ(panel.state().background, ui::colors::kBlack);

  const ui::Control& title = form[controls::kStaticText8];
  EXPECT_EQ(title.kind(), ui::ControlKind::kStaticText);
  EXPECT_EQ(title.caption(), "レース結果");
  EXPECT_EQ(title.font(), (ui::FontSpec{"ＭＳ ゴシック", 13, false}));
  EXPECT_EQ(title.state().text_color, ui::colors::kWhite);
  EXPECT_EQ(title.state().background, ui::colors::kNavy);
  EXPECT_EQ(title.state().align, ui::TextAlign::kCenter);
  EXPECT_EQ((std::array{title.width(), title.height()}), (std::array{291, 17}));

  const ui::Control& board = form[controls::kImageKeijiban];
  EXPECT_EQ(board.kind(), ui::ControlKind::kImage);
  EXPECT_EQ(board.picture(), ui::pictures::kResultBoard);
  EXPECT_EQ((std::array{board.width(), board.height()}), (std::array{291, 286}));
  // The picture starts under the bar and fills the panel's inside to its bevel.
  EXPECT_EQ(board.top(), title.top() + title.height());
  EXPECT_EQ(board.left() + board.width() + 1, panel.width());
  EXPECT_EQ(board.top() + board.height() + 1, panel.height());

  const struct {
    std::string_view name;
    int left, top;
  } horses[] = {{controls::kImageUma1, 256, 276}, {controls::kImageUma2, 244, 284}};
  for (const auto& row : horses) {
    SCOPED_TRACE(row.name);
    const ui::Control& horse = form[row.name];
    EXPECT_EQ(horse.kind(), ui::ControlKind::kImage);
    EXPECT_EQ((std::array{horse.left(), horse.top(), horse.width(), horse.height()}),
              (std::array{row.left, row.top, 30, 17}));
    EXPECT_EQ(horse.picture(), "");
    EXPECT_TRUE(horse.state().transparent);
  }

  // The picture lies under every label, the horses over everything; all of the board
  // shows the hand cursor and starts visible inside the panel.
  std::vector<std::string> order;
  for (const auto& control : form.controls()) {
    if (control->parent() != controls::kKekkaPanel) continue;
    SCOPED_TRACE(control->name());
    order.push_back(control->name());
    EXPECT_EQ(control->state().cursor, ui::CursorShape::kHand);
    EXPECT_TRUE(control->visible());
    EXPECT_GE(control->left(), 0);
    EXPECT_GE(control->top(), 0);
    EXPECT_LE(control->left() + control->width(), panel.width());
    EXPECT_LE(control->top() + control->height(), panel.height());
  }
  ASSERT_EQ(order.size(), 20u);
  EXPECT_EQ(order[0], controls::kStaticText8);
  EXPECT_EQ(order[1], controls::kImageKeijiban);
  EXPECT_EQ(order[18], controls::kImageUma1);
  EXPECT_EQ(order[19], controls::kImageUma2);
}

}  // namespace
}  // namespace velmora::resources
