#pragma once
// Window designs as data: every form and panel with its controls, their places, sizes,
// captions, fonts, colours and start states. resources/ holds the program's designs;
// ui::Form turns one into live state, and a FormHost gives it real or simulated windows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::ui {

enum class ControlKind {
  kPanel,        // a plain container with optional caption and bevels
  kLabel,        // text without a window frame (may be transparent)
  kStaticText,   // text with an optional border
  kButton,       // push button
  kEdit,         // one-line edit
  kComboBox,     // drop-down list
  kRadioButton,  // radio buttons group by parent
  kCheckBox,
  kGroupBox,  // framed group with a caption
  kTreeView,
  kProgressBar,
  kImage,  // a picture painted by the host (see ui/pictures.h)
  kBevel,  // a line or box drawn on the parent
};

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kGreen{0, 128, 0};
inline constexpr Color kNavy{0, 0, 128};
inline constexpr Color kSilver{192, 192, 192};
inline constexpr Color kGray{128, 128, 128};
inline constexpr Color kDarkGray{64, 64, 64};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
}  // namespace colors

enum class TextAlign { kLeft, kCenter, kRight };
enum class CursorShape { kDefault, kHand, kHelp };
enum class BevelStyle { kNone, kRaised, kLowered };
enum class BorderStyle { kNone, kSingle, kSunken };

struct FontSpec {
  std::string face;    // as Windows names it, e.g. "ＭＳ Ｐゴシック"
  int height_px = 12;  // character height in pixels
  bool bold = false;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct ControlDesign {
  std::string name;
  ControlKind kind = ControlKind::kLabel;
  std::string parent;  // name of the containing control; empty: the form's client area
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::string caption;              // caption, or an edit's text
  std::optional<FontSpec> font;     // nullopt: the parent's font
  std::optional<Color> text_color;  // nullopt: the system's text colour
  std::optional<Color> background;  // nullopt: the parent's / the system's face colour
  bool transparent = false;         // labels: the parent shows through
  bool visible = true;
  bool enabled = true;
  TextAlign align = TextAlign::kLeft;
  bool word_wrap = false;
  CursorShape cursor = CursorShape::kDefault;
  BevelStyle bevel_outer = BevelStyle::kNone;
  BevelStyle bevel_inner = BevelStyle::kNone;
  BorderStyle border = BorderStyle::kNone;
  std::string picture;             // kImage: picture id (ui/pictures.h)
  bool stretch = false;            // kImage: stretch the picture to the control
  int max_length = 0;              // kEdit: 0 = no limit
  bool password = false;           // kEdit: shows "*" for each character
  bool read_only = false;          // kEdit
  bool pick_only = false;          // kComboBox: no typing, pick from the list
  bool default_button = false;     // kButton: Enter in its panel presses it
  bool cancel_button = false;      // kButton: Esc in its panel presses it
  std::vector<std::string> items;  // kComboBox; kTreeView: the root, then its children
  int selected_index = -1;         // kComboBox
  bool checked = false;            // kRadioButton, kCheckBox
  int range_min = 0;               // kProgressBar
  int range_max = 100;             // kProgressBar
  int position = 0;                // kProgressBar
};

struct MenuItemDesign {
  std::string name;
  std::string caption;
  std::vector<MenuItemDesign> items;  // a top-level menu's items
  bool enabled = true;
};

struct TimerDesign {
  std::string name;
  int interval_ms = 1000;
  bool enabled = false;
};

enum class FrameStyle {
  kFixedSingle,     // single fixed border: the window cannot be resized
  kToolWindowBare,  // tool-window frame without border icons
};

// The buttons of a window's title bar; a bare tool window shows none whatever it asks
// for. A window that cannot be resized offers no maximise box.
struct BorderIcons {
  bool system_menu = true;  // the system menu and the close button
  bool minimize = true;
  bool maximize = false;
  friend bool operator==(const BorderIcons&, const BorderIcons&) = default;
};

struct FormDesign {
  std::string name;        // e.g. "MainForm"
  std::string class_name;  // Win32 window class, e.g. "TMainForm"
  std::string caption;
  bool centered = false;  // centred on the screen instead of left/top
  int left = 0;
  int top = 0;
  int client_width = 0;
  int client_height = 0;
  Color background = colors::kSilver;
  FontSpec font;
  FrameStyle frame = FrameStyle::kFixedSingle;
  BorderIcons border_icons;
  bool topmost = false;
  std::vector<ControlDesign>
      controls;                      // in creation order: a later control lies over an earlier one
  std::vector<MenuItemDesign> menu;  // top-level menus, left to right
  std::vector<TimerDesign> timers;
};

}  // namespace velmora::ui
