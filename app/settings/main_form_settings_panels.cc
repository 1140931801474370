// The settings panels as the main window opens and closes them, the PAT directory panel
// and the PAT login settings panel. Each panel edits a working copy; the values in
// force change only when its "設定" stores them (the directory tree's click aside).

#include <stdexcept>

#include "app/main_window/main_form.h"
#include "app/settings/id_pass_panel.h"
#include "app/settings/opt_panel.h"
#include "app/settings/settings_file.h"
#include "resources/main_form_controls.h"
#include "ui/panel_keys.h"

namespace velmora::app {
namespace {

std::string_view MenuItemOf(std::string_view panel) {
  for (const auto& settings : controls::kSettingsPanels) {
    if (settings.panel == panel) return settings.menu_item;
  }
  throw std::out_of_range("no settings panel " + std::string(panel));
}

}  // namespace

void MainForm::WireSettingsPanels() {
  const struct {
    std::string_view control;
    void (MainForm::*handler)();
  } handlers[] = {
      {controls::kBitBtn2, &MainForm::BitBtn2Click},
      {controls::kDirTree, &MainForm::DirTreeClick},
      {controls::kBitSetOK, &MainForm::BitSetOKClick},
      {controls::kBitSetNG, &MainForm::BitSetNGClick},
      {controls::kBitIDSetOK, &MainForm::BitIDSetOKClick},
      {controls::kBitIDSetNG, &MainForm::BitIDSetNGClick},
      {controls::kButTanKaiSetOK, &MainForm::ButTanKaiSetOKClick},
      {controls::kButTanKaiSetNG, &MainForm::ButTanKaiSetNGClick},
      {controls::kButTanKaiSetNO, &MainForm::ButTanKaiSetNOClick},
      {controls::kKaiPtnBut1, &MainForm::KaiPtnBut1Click},
      {controls::kKaiPtnBut2, &MainForm::KaiPtnBut2Click},
      // The ticket type's buttons run the method's rule too; it leaves the enabling as it is.
      {controls::kKaiSikiBut1, &MainForm::KaiPtnBut1Click},
      {controls::kKaiSikiBut2, &MainForm::KaiPtnBut1Click},
      {controls::kBitLimitSetOK, &MainForm::BitLimitSetOKClick},
      {controls::kBitLimitSetNG, &MainForm::BitLimitSetNGClick},
  };
  for (const auto& entry : handlers) form_[entry.control].on_click = Guarded(entry.handler);
}

void MainForm::OpenSettingsPanel(std::string_view panel) {
  for (const auto& settings : controls::kSettingsPanels) {
    if (settings.panel == panel) continue;
    form_[settings.panel].Hide();
    form_.Menu(settings.menu_item).SetEnabled(true);
  }
  form_.Menu(MenuItemOf(panel)).SetEnabled(false);
  form_[panel].Show();
  if (ui::Control* first = ui::FirstFocusIn(form_, panel)) first->Focus();
}

void MainForm::CloseSettingsPanel(std::string_view panel) {
  form_[panel].Hide();
  form_.Menu(MenuItemOf(panel)).SetEnabled(true);
}

// --- the PAT directory panel

// The tree and the bar stay as the last listing left them.
void MainForm::SetPat98DirClick() {
  form_[controls::kEditPatWinDir].SetCaption(state_.settings.pat_dir);
  OpenSettingsPanel(controls::kOptPanel);
}

void MainForm::BitBtn2Click() {
  ui::Control& bar = form_[controls::kDirBar];
  ui::Control& tree = form_[controls::kDirTree];
  bar.SetPosition(0);
  const std::string directory = ProgramDirectory(platform_.files.ProgramPath());
  // Rebuilt from nothing: the root alone until the scan has run.
  tree.SetItems({directory});
  const std::vector<std::string> subdirectories = OfferedSubdirectories(platform_.files, directory);
  for (std::size_t i = 0; i < subdirectories.size(); ++i) {
    bar.SetPosition(DirBarStep(bar.position()));
  }
  tree.SetItems(DirTreeNodes(directory, subdirectories));
  while (bar.position() < kDirBarMax) bar.SetPosition(DirBarStep(bar.position()));
  tree.Show();
}

void MainForm::DirTreeClick() {
  const ui::Control& tree = form_[controls::kDirTree];
  const std::optional<std::string> chosen = PatDirForNode(tree.items(), tree.selected_index());
  if (!chosen) return;
  state_.settings.pat_dir = *chosen;
  form_[controls::kEditPatWinDir].SetCaption(*chosen);
  if (IsRootNode(tree.selected_index())) IDNumberGet();
}

void MainForm::BitSetOKClick() {
  CloseSettingsPanel(controls::kOptPanel);
  SettingsFile file(platform_.profile, platform_.secrets, SettingsFilePath());
  state_.settings.pat_dir = form_[controls::kEditPatWinDir].caption();
  file.WriteText(settings_keys::kOption, settings_keys::kPatDir, state_.settings.pat_dir);
}

// A directory chosen in the tree stays in force; only the file is left as it was.
void MainForm::BitSetNGClick() { CloseSettingsPanel(controls::kOptPanel); }

// --- the PAT login settings panel

// The two log-in switches are not touched: they keep what the user last set.
void MainForm::SetPatIDPassClick() {
  form_[controls::kPATIDEdit].SetCaption(state_.settings.pat_id);
  form_[controls::kPATPWEdit].SetCaption(state_.settings.pat_password);
  ShowSpeedButtons(form_, form_.GetTimer(controls::kMtrixTimer).interval_ms());
  OpenSettingsPanel(controls::kIDPassPanel);
}

// The texts are taken as typed; PAT itself judges them at log-in. A key that cannot be
// written stops here with the panel closed and the texts before it in force.
void MainForm::BitIDSetOKClick() {
  CloseSettingsPanel(controls::kIDPassPanel);
  SettingsFile file(platform_.profile, platform_.secrets, SettingsFilePath());
  state_.settings.pat_id = form_[controls::kPATIDEdit].caption();
  state_.settings.pat_password = form_[controls::kPATPWEdit].caption();
  file.WriteText(settings_keys::kOption, settings_keys::kPatId, state_.settings.pat_id);
  file.WritePin(state_.settings.pat_password);
  ui::Timer& timer = form_.GetTimer(controls::kMtrixTimer);
  timer.SetInterval(IntervalFromSpeedButtons(form_));
  file.WriteInteger(settings_keys::kOption, settings_keys::kControlSpeed,
                    SpeedForInterval(timer.interval_ms()));
}

// The next opening fills the panel again from the values in force.
void MainForm::BitIDSetNGClick() { CloseSettingsPanel(controls::kIDPassPanel); }

}  // namespace velmora::app
