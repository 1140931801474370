#include "resources/baken_panel_design.h"

#include <string>

#include "resources/design_builders.h"
#include "resources/main_form_controls.h"
#include "ui/pictures.h"

namespace velmora::resources {
namespace {

constexpr std::string_view kPanel = controls::kBakenPanel;
constexpr const char* kImpact = "Impact";
// Seven half-width digits and one full-width character at 12 pixels.
constexpr int kCountWidth = 7 * 6 + 12;
// Six digits and "円" in the Japanese fonts' bold 13 pixels: 999900円.
constexpr int kAmountWidth = 68;

// A label over the ticket picture: transparent, with the hand cursor the whole ticket
// shows (a click on a label does nothing; only the picture reacts).
ui::ControlDesign& TicketLabel(std::vector<ui::ControlDesign>& c, std::string_view name, int left,
                               int top, int width, int height, std::string caption,
                               ui::FontSpec font, ui::TextAlign align = ui::TextAlign::kLeft) {
  ui::ControlDesign& label =
      Add(c, name, ui::ControlKind::kLabel, kPanel, left, top, width, height, std::move(caption));
  label.font = std::move(font);
  label.align = align;
  label.transparent = true;
  label.cursor = ui::CursorShape::kHand;
  return label;
}

}  // namespace

void AppendBakenPanelControls(std::vector<ui::ControlDesign>& c) {
  // The title bar across the top, inside the panel's one-pixel bevel; the picture fills
  // the rest.
  ui::ControlDesign& title = Add(c, controls::kStaticText9, ui::ControlKind::kStaticText, kPanel, 1,
                                 1, 259, 17, "購入馬券");
  title.font = Font(kGothic, 13);
  title.text_color = ui::colors::kWhite;
  title.background = ui::colors::kNavy;
  title.align = ui::TextAlign::kCenter;
  title.cursor = ui::CursorShape::kHand;

  ui::ControlDesign& picture =
      Add(c, controls::kImageBaken, ui::ControlKind::kImage, kPanel, 1, 18, 259, 154);
  picture.picture = ui::pictures::kTicket;
  picture.cursor = ui::CursorShape::kHand;

  // Start texts: a sample ticket, replaced by the first ticket shown.
  const auto center = ui::TextAlign::kCenter;
  const auto right = ui::TextAlign::kRight;
  // 89 wide, not 81: the Japanese fonts' digits make "2026年12月31日" 89 pixels long.
  TicketLabel(c, controls::kLabelBDate, 4, 28, 89, 11, "2001年01月01日", Font(kPGothic, 11));
  TicketLabel(c, controls::kLabelBKeibajou, 8, 44, 35, 16, "阪神", Font(kPGothic, 16, true));
  ui::ControlDesign& race = TicketLabel(c, controls::kLabelBRaceNo, 4, 60, 37, 27, "12",
                                        Font(kPGothic, 27, true), center);
  race.transparent = false;  // white on a black box, like the printed race number
  race.text_color = ui::colors::kWhite;
  race.background = ui::colors::kBlack;
  // Eighteen pixels hold one character a line: the bet type reads top to bottom.
  TicketLabel(c, controls::kLabelBKensyu, 96, 64, 18, 69, "馬番連勝", Font(kPGothic, 16, true))
      .word_wrap = true;
  TicketLabel(c, controls::kLabelBUmaW1, 121, 38, 37, 37, "□", Font(kPGothic, 37));
  TicketLabel(c, controls::kLabelBUmaB1, 124, 44, 33, 24, "6", Font(kImpact, 24, true), center);
  TicketLabel(c, controls::kLabelBHosi, 153, 49, 17, 16, "－", Font(kPGothic, 16, true), center);
  TicketLabel(c, controls::kLabelBUmaW2, 165, 38, 37, 37, "□", Font(kPGothic, 37));
  TicketLabel(c, controls::kLabelBUmaB2, 168, 44, 33, 24, "18", Font(kImpact, 24, true), center);
  // The amount and the total end at 254 like the samples "10000円", and reach to the left,
  // as a right-justified text grows, far enough for six digits and "円" (68 pixels).
  TicketLabel(c, controls::kLabelBKin1, 254 - kAmountWidth, 51, kAmountWidth, 13, "10000円",
              Font(kPGothic, 13, true), right);
  // The total line holds the count, three stars and the total side by side: the total's
  // six digits push the stars 9 pixels left of the sample's 168, and the count 3 (its
  // right edge at 159, not 162). A count is up to seven digits ("%6d0枚"): thirty pixels
  // would cut "1200枚" to "00枚", so it reaches to the left far enough for seven digits
  // and "枚". Thirteen pixels high: the Japanese fonts' "枚" reaches below twelve.
  TicketLabel(c, controls::kLabelBMaisu, 159 - kCountWidth, 148, kCountWidth, 13, "100枚",
              Font(kPGothic, 12), right);
  TicketLabel(c, controls::kLabelBKuroHosi, 159, 148, 27, 9, "★★★", Font(kPGothic, 9));
  TicketLabel(c, controls::kLabelBGoukei, 254 - kAmountWidth, 148, kAmountWidth, 13, "10000円",
              Font(kPGothic, 13, true), right);
}

}  // namespace velmora::resources
