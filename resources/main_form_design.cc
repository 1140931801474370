#include "resources/main_form_design.h"

#include "resources/baken_panel_design.h"
#include "resources/control_column_design.h"
#include "resources/design_builders.h"
#include "resources/id_pass_panel_design.h"
#include "resources/ini_data_panel_design.h"
#include "resources/kekka_panel_design.h"
#include "resources/main_form_controls.h"
#include "resources/main_menu_design.h"
#include "resources/opt_panel_design.h"
#include "resources/syutuba_panel_design.h"
#include "resources/tan_kai_panel_design.h"
#include "resources/unattended_panel_design.h"

namespace velmora::resources {

ui::FormDesign MainFormDesign() {
  ui::FormDesign form;
  form.name = "MainForm";
  form.class_name = "TMainForm";
  form.caption = "Velmora";
  form.left = 319;
  form.top = 191;
  form.client_width = 688;
  form.client_height = 401;
  form.background = ui::colors::kGreen;
  form.font = Font(kPGothic, 12);
  form.frame = ui::FrameStyle::kFixedSingle;
  form.border_icons = {.system_menu = true, .minimize = true, .maximize = false};

  // Top-level panels, bottom first: a later one lies over an earlier one.
  auto& c = form.controls;
  AddPanel(c, controls::kSyutubaPanel, "", 4, 4, 517, 393).background = ui::colors::kBlack;
  AppendSyutubaPanelControls(c);

  AddPanel(c, controls::kPanel1, "", 528, 4, 153, 393).background = ui::colors::kNavy;
  AppendControlColumnControls(c);

  ui::ControlDesign& clock = AddPanel(c, controls::kTimePanel, "", 536, 8, 137, 25);
  clock.background = ui::colors::kNavy;
  clock.text_color = ui::colors::kWhite;
  clock.align = ui::TextAlign::kCenter;
  clock.font = Font(kPGothic, 19, true);

  AddPanel(c, controls::kIniDataPanel, "", 56, 36, 445, 257).visible = false;
  AppendIniDataPanelControls(c);

  ui::ControlDesign& result_board = AddPanel(c, controls::kKekkaPanel, "", 232, 40, 293, 305);
  result_board.background = ui::colors::kBlack;
  result_board.visible = false;
  AppendKekkaPanelControls(c);

  AddPanel(c, controls::kBakenPanel, "", 4, 104, 261, 173).visible = false;
  AppendBakenPanelControls(c);
  AddPanel(c, controls::kOptPanel, "", 48, 56, 433, 273).visible = false;
  AppendOptPanelControls(c);

  AddPanel(c, controls::kIDPassPanel, "", 36, 108, 433, 265).visible = false;
  AppendIdPassPanelControls(c);

  AddPanel(c, controls::kTanKaiPanel, "", 108, 4, 497, 381).visible = false;
  AppendTanKaiPanelControls(c);

  AddPanel(c, controls::kUnattendedPanel, "", 48, 64, 433, 265).visible = false;
  AppendUnattendedPanelControls(c);

  form.menu = MainMenuDesign();
  form.timers = {
      ui::TimerDesign{std::string(controls::kMtrixTimer), 500, false},
      ui::TimerDesign{std::string(controls::kDateTimer), 300, true},
      ui::TimerDesign{std::string(controls::kKekkaTimer), 100, false},
      ui::TimerDesign{std::string(controls::kResumeTimer), 1000, false},
      ui::TimerDesign{std::string(controls::kTrialTimer), 500, false},
  };
  return form;
}

}  // namespace velmora::resources
