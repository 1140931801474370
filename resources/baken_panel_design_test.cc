#include "resources/baken_panel_design.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "resources/main_form_controls.h"
#include "resources/main_form_design.h"
#include "ui/form.h"
#include "ui/pictures.h"

namespace velmora::resources {
namespace {

TEST(BakenPanelDesignTest, EachControlOfTheTicketAsLaidOut) {
  const ui::Form form(MainFormDesign());
  const ui::TextAlign left = ui::TextAlign::kLeft, center = ui::TextAlign::kCenter,
                      right = ui::TextAlign::kRight;
  const struct {
    std::string_view name;
    int left, top, width, height;
    const char* caption;
    const char* face;
    int font_px;
    bool bold;
    ui::TextAlign align;
  } rows[] = {
      {controls::kLabelBDate, 4, 28, 89, 11, "2001年01月01日", "ＭＳ Ｐゴシック", 11, false, left},
      {controls::kLabelBKeibajou, 8, 44, 35, 16, "阪神", "ＭＳ Ｐゴシック", 16, true, left},
      {controls::kLabelBRaceNo, 4, 60, 37, 27, "12", "ＭＳ Ｐゴシック", 27, true, center},
      {controls::kLabelBKensyu, 96, 64, 18, 69, "馬番連勝", "ＭＳ Ｐゴシック", 16, true, left},
      {controls::kLabelBUmaW1, 121, 38, 37, 37, "□", "ＭＳ Ｐゴシック", 37, false, left},
      {controls::kLabelBUmaB1, 124, 44, 33, 24, "6", "Impact", 24, true, center},
      {controls::kLabelBHosi, 153, 49, 17, 16, "－", "ＭＳ Ｐゴシック", 16, true, center},
      {controls::kLabelBUmaW2, 165, 38, 37, 37, "□", "ＭＳ Ｐゴシック", 37, false, left},
      {controls::kLabelBUmaB2, 168, 44, 33, 24, "18", "Impact", 24, true, center},
      // Right edges at 254 as the samples'; wider to the left for six-digit amounts.
      {controls::kLabelBKin1, 186, 51, 68, 13, "10000円", "ＭＳ Ｐゴシック", 13, true, right},
      // The count, the stars and the total side by side (see the design).
      {controls::kLabelBMaisu, 105, 148, 54, 13, "100枚", "ＭＳ Ｐゴシック", 12, false, right},
      {controls::kLabelBKuroHosi, 159, 148, 27, 9, "★★★", "ＭＳ Ｐゴシック", 9, false, left},
      {controls::kLabelBGoukei, 186, 148, 68, 13, "10000円", "ＭＳ Ｐゴシック", 13, true, right},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const ui::Control& label = form[row.name];
    EXPECT_EQ(label.parent(), controls::kBakenPanel);
    EXPECT_EQ(label.kind(), ui::ControlKind::kLabel);
    EXPECT_EQ((std::array{label.left(), label.top(), label.width(), label.height()}),
              (std::array{row.left, row.top, row.width, row.height}));
    EXPECT_EQ(label.caption(), row.caption);
    EXPECT_EQ(label.font(), (ui::FontSpec{row.face, row.font_px, row.bold}));
    EXPECT_EQ(label.state().align, row.align);
    // Every label lies over the picture and lets it show through, but the race number's
    // black box.
    EXPECT_EQ(label.state().transparent, row.name != controls::kLabelBRaceNo);
    EXPECT_EQ(label.state().word_wrap, row.name == controls::kLabelBKensyu);
  }
  // The longest count, "9999990枚" without its blanks, fits: seven half-width digits and
  // one full-width character, at half and whole the font's height.
  const ui::Control& count = form[controls::kLabelBMaisu];
  EXPECT_GE(count.width(), 7 * count.font().height_px / 2 + count.font().height_px);
  EXPECT_EQ(count.left() + count.width(), form[controls::kLabelBKuroHosi].left());
  EXPECT_EQ(form[controls::kLabelBKuroHosi].left() + 27, form[controls::kLabelBGoukei].left());
  EXPECT_EQ(form[controls::kLabelBRaceNo].state().text_color, ui::colors::kWhite);
  EXPECT_EQ(form[controls::kLabelBRaceNo].state().background, ui::colors::kBlack);
}

TEST(BakenPanelDesignTest, TitleBarOverThePictureInsideTheHiddenPanel) {
  const ui::Form form(MainFormDesign());
  const ui::Control& panel = form[controls::kBakenPanel];
  EXPECT_FALSE(panel.visible());

  const ui::Control& title = form[controls::kStaticText9];
  EXPECT_EQ(title.kind(), ui::ControlKind::kStaticText);
  EXPECT_EQ(title.caption(), "購入馬券");
  EXPECT_EQ(title.font(), (ui::FontSpec{"ＭＳ ゴシック", 13, false}));
  EXPECT_EQ(title.state().text_color, ui::colors::kWhite);
  EXPECT_EQ(title.state().background, ui::colors::kNavy);
  EXPECT_EQ(title.state().align, ui::TextAlign::kCenter);
  EXPECT_EQ((std::array{title.width(), title.height()}), (std::array{259, 17}));

  const ui::Control& picture = form[controls::kImageBaken];
  EXPECT_EQ(picture.kind(), ui::ControlKind::kImage);
  EXPECT_EQ(picture.picture(), ui::pictures::kTicket);
  EXPECT_EQ((std::array{picture.width(), picture.height()}), (std::array{259, 154}));
  // The picture starts under the bar and fills the panel's inside to its bevel.
  EXPECT_EQ(picture.top(), title.top() + title.height());
  EXPECT_EQ(picture.left() + picture.width() + 1, panel.width());
  EXPECT_EQ(picture.top() + picture.height() + 1, panel.height());

  int children = 0;
  bool picture_first = false;
  for (const auto& control : form.controls()) {
    if (control->parent() != controls::kBakenPanel) continue;
    SCOPED_TRACE(control->name());
    picture_first = picture_first || control->name() == controls::kImageBaken;
    // Labels come after the picture, so that they lie over it.
    if (control->kind() == ui::ControlKind::kLabel) {
      EXPECT_TRUE(picture_first);
    }
    EXPECT_EQ(control->state().cursor, ui::CursorShape::kHand);
    EXPECT_TRUE(control->visible());
    EXPECT_GE(control->left(), 0);
    EXPECT_GE(control->top(), 0);
    EXPECT_LE(control->left() + control->width(), panel.width());
    EXPECT_LE(control->top() + control->height(), panel.height());
    ++children;
  }
  EXPECT_EQ(children, 15);
}

}  // namespace
}  // namespace velmora::resources
