// The bet registration panel as the main window fills, checks and saves it.

#include <array>
#include <optional>

#include "app/main_window/main_form.h"
#include "app/settings/settings_file.h"
#include "app/settings/tan_kai_panel.h"
#include "resources/main_form_controls.h"
#include "state/ticket.h"

namespace velmora::app {

void MainForm::SetTanKaiClick() {
  const state::RunTable& run = state_.run;
  namespace index = state::run_index;
  for (int race = 1; race <= state::kMaxRaces; ++race) {
    form_[controls::TanKaiBox(race)].SetSelectedIndex(HorseListIndex(run.RaceHorse(race)));
  }
  for (int step = 1; step <= state::kLadderSteps; ++step) {
    form_[controls::TanKinEdit(step)].SetCaption(std::to_string(run.ChaseStake(step)));
  }
  const bool win = state::BetTypeOfSetting(run[index::kBetKind]) == state::BetType::kWin;
  form_[win ? controls::kKaiSikiBut1 : controls::kKaiSikiBut2].SetChecked(true);
  form_[run[index::kBuyMethod] == 1 ? controls::kKaiPtnBut1 : controls::kKaiPtnBut2].SetChecked(
      true);
  ApplyBuyMethodEnabling(form_);
  form_[controls::kUmaRankBox1].SetSelectedIndex(RankListIndex(run[index::kPopularityRank]));
  form_[controls::kBairitBox].SetSelectedIndex(MinOddsListIndex(run[index::kMinOdds]));
  ui::Control& lead = form_[controls::kGetTimeBox1];
  lead.SetSelectedIndex(LeadMinutesListIndex(run[index::kOddsLeadMinutes]));
  lead.SetEnabled(true);
  OpenSettingsPanel(controls::kTanKaiPanel);
}

// Nothing is stored unless every entry is right: the stakes are checked before the
// horses, and the first wrong one is reported and given the focus. A key that cannot be
// written stops the saving there: the values stored before it stay in force, the later
// ones are neither stored nor written, and the panel stays open.
void MainForm::ButTanKaiSetOKClick() {
  std::array<std::int32_t, state::kLadderSteps> stakes{};
  for (int step = 1; step <= state::kLadderSteps; ++step) {
    ui::Control& edit = form_[controls::TanKinEdit(step)];
    std::optional<std::int32_t> stake;
    if (!CheckNumEditZero(edit.caption())) stake = StakeForKeypads(edit.caption());
    if (!stake) {
      ShowMessage(CheckNumEditZero(edit.caption()) ? kStakeWrongMessage : kStakeTooLargeMessage);
      edit.Focus();
      return;
    }
    stakes[static_cast<std::size_t>(step - 1)] = *stake;
  }
  // Under either method: a method chosen later finds its horses saved.
  for (int race = 1; race <= state::kMaxRaces; ++race) {
    ui::Control& list = form_[controls::TanKaiBox(race)];
    if (CheckNumEditData(ListText(list))) {
      ShowMessage(kHorseWrongMessage);
      if (list.enabled()) list.Focus();
      return;
    }
  }

  namespace keys = settings_keys;
  namespace index = state::run_index;
  state::RunTable& run = state_.run;
  SettingsFile file(platform_.profile, platform_.secrets, SettingsFilePath());
  for (int race = 1; race <= state::kMaxRaces; ++race) {
    run.RaceHorse(race) = HorseFromListText(ListText(form_[controls::TanKaiBox(race)]));
  }
  for (int race = 1; race <= state::kMaxRaces; ++race) {
    file.WriteInteger(keys::kHorses, keys::RaceKey(race), run.RaceHorse(race));
  }
  for (int step = 1; step <= state::kLadderSteps; ++step) {
    run.ChaseStake(step) = stakes[static_cast<std::size_t>(step - 1)];
  }
  for (int step = 1; step <= state::kLadderSteps; ++step) {
    file.WriteInteger(keys::kStakes, keys::RaceKey(step), run.ChaseStake(step));
  }
  run[index::kBetKind] = state::CodeOf(
      form_[controls::kKaiSikiBut1].checked() ? state::BetType::kWin : state::BetType::kPlace);
  file.WriteInteger(keys::kBuying, keys::kBetKind, run[index::kBetKind]);
  run[index::kBuyMethod] = form_[controls::kKaiPtnBut1].checked() ? 1 : 2;
  file.WriteInteger(keys::kBuying, keys::kBuyMethod, run[index::kBuyMethod]);
  run[index::kPopularityRank] = form_[controls::kUmaRankBox1].selected_index();
  file.WriteInteger(keys::kBuying, keys::kPopularityRank, run[index::kPopularityRank]);
  const int odds_position = form_[controls::kBairitBox].selected_index();
  file.WriteInteger(keys::kBuying, keys::kMinOddsIndex, odds_position);
  run[index::kMinOdds] = MinOddsForIndex(odds_position);
  run[index::kOddsLeadMinutes] = form_[controls::kGetTimeBox1].selected_index() + 3;
  file.WriteInteger(keys::kOther, keys::kOddsLeadMinutes, run[index::kOddsLeadMinutes]);
  CloseSettingsPanel(controls::kTanKaiPanel);
}

// The next opening fills every control again from the values in force.
void MainForm::ButTanKaiSetNGClick() { CloseSettingsPanel(controls::kTanKaiPanel); }
void MainForm::ButTanKaiSetNOClick() { CloseSettingsPanel(controls::kTanKaiPanel); }

void MainForm::KaiPtnBut1Click() { ApplyBuyMethodEnabling(form_); }
void MainForm::KaiPtnBut2Click() { KaiPtnBut1Click(); }

}  // namespace velmora::app
