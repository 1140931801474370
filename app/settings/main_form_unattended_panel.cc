// The automatic resume and day's limits panel as the main window fills, checks and saves
// it.

#include "app/main_window/main_form.h"
#include "app/settings/settings_file.h"
#include "app/settings/unattended_panel.h"
#include "resources/main_form_controls.h"

namespace velmora::app {

void MainForm::SetUnattendedClick() {
  form_[controls::kCheckAutoResume].SetChecked(state_.auto_resume.enabled);
  form_[controls::kResumeCountBox].SetSelectedIndex(ResumeCountListIndex(state_.auto_resume.count));
  form_[controls::kInvestLimitEdit].SetCaption(std::to_string(state_.day_limits.invest_yen));
  form_[controls::kLossLimitEdit].SetCaption(std::to_string(state_.day_limits.loss_yen));
  OpenSettingsPanel(controls::kUnattendedPanel);
}

// Nothing is stored unless both amounts are right; the first wrong one is reported and
// given the focus. A key that cannot be written stops the saving there, with the values
// stored before it in force and the panel open.
void MainForm::BitLimitSetOKClick() {
  std::int32_t limits[2] = {};
  const std::string_view edits[2] = {controls::kInvestLimitEdit, controls::kLossLimitEdit};
  for (int i = 0; i < 2; ++i) {
    ui::Control& edit = form_[edits[i]];
    const DayLimitEntry entry = ReadDayLimitText(edit.caption());
    if (entry.problem != DayLimitEntry::Problem::kNone) {
      ShowMessage(entry.problem == DayLimitEntry::Problem::kWrong ? kLimitWrongMessage
                                                                  : kLimitTooLargeMessage);
      edit.Focus();
      return;
    }
    limits[i] = entry.yen;
  }

  namespace keys = settings_keys;
  SettingsFile file(platform_.profile, platform_.secrets, SettingsFilePath());
  state_.auto_resume.enabled = form_[controls::kCheckAutoResume].checked();
  file.WriteInteger(keys::kAutoResume, keys::kAutoResumeOn, state_.auto_resume.enabled ? 1 : 0);
  state_.auto_resume.count =
      ResumeCountFromListIndex(form_[controls::kResumeCountBox].selected_index());
  file.WriteInteger(keys::kAutoResume, keys::kAutoResumeCount, state_.auto_resume.count);
  state_.day_limits.invest_yen = limits[0];
  file.WriteInteger(keys::kLimits, keys::kInvestLimit, limits[0]);
  state_.day_limits.loss_yen = limits[1];
  file.WriteInteger(keys::kLimits, keys::kLossLimit, limits[1]);
  CloseSettingsPanel(controls::kUnattendedPanel);
}

// The next opening fills the panel again from the values in force.
void MainForm::BitLimitSetNGClick() { CloseSettingsPanel(controls::kUnattendedPanel); }

}  // namespace velmora::app
