#include "resources/kekka_panel_design.h"

#include <string>

#include "resources/design_builders.h"
#include "resources/main_form_controls.h"
#include "ui/pictures.h"

namespace velmora::resources {
namespace {

constexpr std::string_view kPanel = controls::kKekkaPanel;

// A label over the board picture. The whole board shows the hand cursor; a click on it
// does nothing.
ui::ControlDesign& BoardLabel(std::vector<ui::ControlDesign>& c, std::string_view name, int left,
                              int top, int width, int height, std::string caption,
                              ui::FontSpec font, ui::Color color, ui::TextAlign align) {
  ui::ControlDesign& label =
      Add(c, name, ui::ControlKind::kLabel, kPanel, left, top, width, height, std::move(caption));
  label.font = std::move(font);
  label.text_color = color;
  label.align = align;
  label.cursor = ui::CursorShape::kHand;
  return label;
}

// The board's lit figures: yellow, bold, centred, with the board showing through.
ui::ControlDesign& YellowLabel(std::vector<ui::ControlDesign>& c, std::string_view name, int left,
                               int top, int width, int height, std::string caption, int font_px) {
  ui::ControlDesign& label =
      BoardLabel(c, name, left, top, width, height, std::move(caption),
                 Font(kPGothic, font_px, true), ui::colors::kYellow, ui::TextAlign::kCenter);
  label.transparent = true;
  return label;
}

void RunningHorse(std::vector<ui::ControlDesign>& c, std::string_view name, int left, int top) {
  // Empty until the first frame draws a gallop picture into it.
  ui::ControlDesign& horse = Add(c, name, ui::ControlKind::kImage, kPanel, left, top, 30, 17);
  horse.transparent = true;
  horse.cursor = ui::CursorShape::kHand;
}

}  // namespace

void AppendKekkaPanelControls(std::vector<ui::ControlDesign>& c) {
  // The title bar across the top, inside the panel's one-pixel bevel; the picture fills
  // the rest.
  ui::ControlDesign& title = Add(c, controls::kStaticText8, ui::ControlKind::kStaticText, kPanel, 1,
                                 1, 291, 17, "レース結果");
  title.font = Font(kGothic, 13);
  title.text_color = ui::colors::kWhite;
  title.background = ui::colors::kNavy;
  title.align = ui::TextAlign::kCenter;
  title.cursor = ui::CursorShape::kHand;

  ui::ControlDesign& board =
      Add(c, controls::kImageKeijiban, ui::ControlKind::kImage, kPanel, 1, 18, 291, 286);
  board.picture = ui::pictures::kResultBoard;
  board.cursor = ui::CursorShape::kHand;

  // Start texts: a sample result, replaced by the first result shown. Where a size
  // differs from the sample's, the Japanese fonts need it for the texts the result file
  // can hold: the course names reach a pixel below twelve; the race number "01" is 22
  // pixels wide (it ends at the board's R, as before); the finishers' "01".."18" are
  // 36 wide (centred where they were, within half a pixel); a margin such as " 1.1/2"
  // or "アタマ" is 49 wide (from the same left edge), and its "/" reaches below 15.
  BoardLabel(c, controls::kLabelKeibajou, 48, 40, 26, 13, "京都", Font(kPGothic, 12, true),
             ui::colors::kWhite, ui::TextAlign::kLeft)
      .transparent = true;
  YellowLabel(c, controls::kLabelRaceNo, 73, 36, 22, 16, "12", 16).align = ui::TextAlign::kRight;
  BoardLabel(c, controls::kLabelLanp, 142, 32, 12, 12, "●", Font(kPGothic, 12), ui::colors::kRed,
             ui::TextAlign::kCenter);
  YellowLabel(c, controls::kLabelKakutei, 128, 44, 51, 24, "確定", 24);
  constexpr int kChakuTops[controls::kBoardPlacings] = {61, 91, 121, 151, 181};
  for (int k = 0; k < controls::kBoardPlacings; ++k) {
    YellowLabel(c, controls::kLabelChaku[k], 78, kChakuTops[k], 36, 27, "12", 27);
  }
  constexpr int kChakusaTops[controls::kBoardPlacings - 1] = {84, 116, 144, 176};
  for (int k = 0; k < controls::kBoardPlacings - 1; ++k) {
    YellowLabel(c, controls::kLabelChakusa[k], 132, kChakusaTops[k], 49, 16, " 1.1/2", 15);
  }
  YellowLabel(c, controls::kLabelRaceTime, 116, 220, 63, 15, "00.00.00", 15);
  YellowLabel(c, controls::kLabelSiba, 40, 224, 33, 15, "不良", 15);
  YellowLabel(c, controls::kLabeldato, 40, 260, 33, 15, "不良", 15);

  // Last, so that they run over everything on the board.
  RunningHorse(c, controls::kImageUma1, 256, 276);
  RunningHorse(c, controls::kImageUma2, 244, 284);
}

}  // namespace velmora::resources
