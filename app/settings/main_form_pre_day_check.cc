// "PAT接続チェック": the check before the day, gathered from the machine and shown as one
// message. It reads only: nothing is started, logged in to or written.

#include "app/main_window/main_form.h"
#include "app/records/trial_files.h"
#include "app/settings/pre_day_check.h"
#include "patdata/pat_paths.h"
#include "patdata/patwin_def.h"
#include "resources/main_form_controls.h"
#include "sequencer/pat_window.h"
#include "state/run_table.h"
#include "state/ticket.h"

namespace velmora::app {

void MainForm::PatCheckClick() {
  platform::FileSystem& files = platform_.files;
  platform::Desktop& desktop = platform_.desktop;
  const state::Settings& settings = state_.settings;
  PreDayFacts facts;
  facts.rehearsal = rehearsal_;
  facts.pat_dir = settings.pat_dir;
  facts.pat_dir_exists =
      (files.Attributes(settings.pat_dir).value_or(0) & platform::kAttributeDirectory) != 0;
  facts.pat_program = patdata::PatFilePath(settings.pat_dir, "Pat98.Exe");
  facts.pat_program_is = ProveStandIn(files, facts.pat_program);
  const std::string patwin = patdata::PatFilePath(settings.pat_dir, "patwin.def");
  facts.patwin_exists = files.Exists(patwin);
  const platform::ReadResult read = files.ReadPrefix(patwin, patdata::kPatwinDefBlock);
  if (read.status == platform::ReadStatus::kOk) {
    facts.patwin_number = patdata::DecodePatwinSubscriber(read.bytes);
  }
  facts.subscriber = settings.pat_id;
  facts.pin = settings.pat_password;
  const state::RunTable& run = state_.run;
  facts.buy_method = run[state::run_index::kBuyMethod];
  facts.popularity_rank = run[state::run_index::kPopularityRank];
  for (int race = 1; race <= state::kMaxRaces; ++race) {
    facts.horses[static_cast<std::size_t>(race - 1)] = run.RaceHorse(race);
  }
  for (int step = 1; step <= state::kLadderSteps; ++step) {
    facts.stakes[static_cast<std::size_t>(step - 1)] = run.ChaseStake(step);
  }
  facts.clock_text = time_panel_.caption();
  facts.interval_ms = form_.GetTimer(controls::kMtrixTimer).interval_ms();
  facts.trial_passed = TrialPassed(files, SettingsFilePath(), settings.pat_dir);
  for (platform::WindowHandle window : desktop.TopLevelWindows()) {
    const std::optional<platform::WindowFacts> top = desktop.Facts(window);
    if (top && top->class_name == sequencer::pat_class::kForm)
      facts.pat_windows.push_back(top->caption);
  }
  // Shown past the sequencer: the check is no message of a run.
  platform_.message_boxes.Show(PreDayCheckText(PreDayCheck(facts)), context_.application_title);
}

}  // namespace velmora::app
