// "PAT試走（購入しない）": the trial of PAT that buys nothing, started from the menu, driven
// by its own timer at the speed PAT is worked at, and ended with its report and a box.

#include <cstdio>

#include "app/main_window/main_form.h"
#include "app/records/trial_files.h"
#include "app/records/trial_report.h"
#include "patdata/pat_paths.h"
#include "resources/help_document.h"
#include "resources/main_form_controls.h"

namespace velmora::app {
namespace {

constexpr std::string_view kPatProgram = "Pat98.Exe";

// The trial's boxes are no messages of a run: shown past the sequencer, they leave the
// day's journal as it is.
void Show(platform::Platform& platform, std::string_view text, std::string_view title) {
  platform.message_boxes.Show(text, title);
}

std::string DateTimeText(const platform::LocalTime& at) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", at.year, at.month, at.day,
                at.hour, at.minute, at.second);
  return text;
}

}  // namespace

void MainForm::PatTrialClick() {
  if (trial_) return;
  // Both would work PAT's windows, and a run resumed meanwhile would find PAT elsewhere.
  if (sequencer_.Running() || ResumePending()) {
    Show(platform_, kTrialDuringRun, context_.application_title);
    return;
  }
  // A rehearsal never starts the real PAT, for a trial either.
  if (rehearsal_) {
    if (const std::optional<state::Stop> refusal = RehearsalStartGuard()) {
      Show(platform_, refusal->Text(), context_.application_title);
      return;
    }
  }
  // The trial works with what the program holds now; it never writes any of it.
  trial_ = std::make_unique<sequencer::TrialRun>(platform_, form_, state_,
                                                 context_.application_title, host_.Handle(form_));
  form_.Menu(controls::kPatTrial).SetEnabled(false);
  trial_->Start();
  if (trial_->over()) {
    FinishTrial();
    return;
  }
  ui::Timer& timer = form_.GetTimer(controls::kTrialTimer);
  timer.SetInterval(form_.GetTimer(controls::kMtrixTimer).interval_ms());
  timer.Arm();
}

void MainForm::TrialTimerTimer() {
  ui::Timer& timer = form_.GetTimer(controls::kTrialTimer);
  // No tick starts while a step waits.
  timer.Disarm();
  if (!trial_) return;
  if (trial_->Tick()) {
    timer.Arm();
    return;
  }
  // The program is ending: no report, no box.
  if (trial_->abandoned()) {
    trial_.reset();
    return;
  }
  FinishTrial();
}

void MainForm::FinishTrial() {
  std::unique_ptr<sequencer::TrialRun> trial = std::move(trial_);
  form_.GetTimer(controls::kTrialTimer).Disarm();
  form_.Menu(controls::kPatTrial).SetEnabled(true);
  // The board may show the chosen horse's mark: nothing was bought on it.
  form_[controls::kLabelGTime].SetCaption(sequencer::kTrialOver);
  platform::FileSystem& files = platform_.files;
  const state::Settings& settings = state_.settings;
  const platform::LocalTime now = platform_.clock.Now();

  TrialReportFacts facts;
  facts.written_at = DateTimeText(now);
  facts.program = form_.caption();
  facts.pat_dir = settings.pat_dir;
  facts.pat_program = patdata::PatFilePath(settings.pat_dir, kPatProgram);
  facts.pat_program_stamp = ProgramStamp(files, settings.pat_dir, kPatProgram);
  facts.record = trial->record();
  facts.files = ReadTrialFiles(files, settings.pat_dir, facts.record);
  const int differences = TrialDifferences(facts);

  const std::string path = TrialReportPath(SettingsFilePath(), now);
  std::string error;
  if (!files.WriteWholeFile(path, TrialReportText(facts, resources::HelpDocument(), settings),
                            error)) {
    Show(platform_,
         "PAT試走が終わりました。購入はしていません。\n違い: " + std::to_string(differences) +
             "件\n報告を保存できませんでした。（" + error + "）",
         context_.application_title);
    return;
  }
  Show(platform_, TrialEndMessage(differences, path), context_.application_title);
}

}  // namespace velmora::app
