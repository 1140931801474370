// The automatic resume: a run that stopped on PAT's failure is started again by the
// program itself. The stop's message goes to the status line instead of a box; when the
// run has ended (its stop record, notification and report written), PAT is asked to close
// its windows, the process the run started is ended if it is still there after a bound,
// and after a short wait the run starts again as the start button would start it. The
// money's rules keep a resumed run from buying a race twice or passing over a ticket
// still to be judged.

#include "app/main_window/main_form.h"
#include "app/resume/auto_resume.h"
#include "platform/window_messages.h"
#include "resources/main_form_controls.h"
#include "sequencer/pat_window.h"

namespace velmora::app {
namespace {

bool IsPatTopLevel(const platform::WindowFacts& facts) {
  return facts.class_name == sequencer::pat_class::kForm ||
         facts.caption == sequencer::pat_caption::kErrorBox ||
         facts.caption == sequencer::pat_caption::kMessageBox;
}

}  // namespace

std::optional<std::string> MainForm::DivertStop(const state::Stop& stop) {
  const state::AutoResume& setting = state_.auto_resume;
  const int done = state_.journal.resumes_since_start();
  if (DecideResume(setting, stop.id, done) != ResumeVerdict::kResume) {
    resume_reason_.reset();
    return std::nullopt;
  }
  resume_reason_ = stop;
  return ResumeStatusText(done + 1, setting.count);
}

void MainForm::ScheduleResume() {
  const state::DayJournal& journal = state_.journal;
  std::optional<state::Stop> reason = std::move(resume_reason_);
  resume_reason_.reset();
  // Only when the run ended on that very stop: not when the user's button ended it.
  if (!reason || journal.stop != reason) return;
  resume_ = PendingResume{std::move(*reason), PendingResume::Stage::kClosingPat,
                          platform_.clock.MonotonicMs() + kPatCloseBoundMs};
  for (platform::WindowHandle window : PatWindows()) {
    platform_.desktop.Post(window, platform::kWmClose, 0, 0);
  }
  form_.GetTimer(controls::kResumeTimer).Arm();
}

std::vector<platform::WindowHandle> MainForm::PatWindows() {
  std::vector<platform::WindowHandle> windows;
  for (platform::WindowHandle window : platform_.desktop.TopLevelWindows()) {
    const std::optional<platform::WindowFacts> facts = platform_.desktop.Facts(window);
    if (facts && IsPatTopLevel(*facts)) windows.push_back(window);
  }
  return windows;
}

void MainForm::CancelResume() {
  resume_.reset();
  resume_reason_.reset();
  form_.GetTimer(controls::kResumeTimer).Disarm();
}

void MainForm::ResumeTimerTimer() {
  ui::Timer& timer = form_.GetTimer(controls::kResumeTimer);
  // The user started a run meanwhile: theirs stands. Or they turned the resume off.
  if (!resume_ || sequencer_.Running() || !state_.auto_resume.enabled) {
    CancelResume();
    return;
  }
  const std::int64_t now = platform_.clock.MonotonicMs();
  switch (resume_->stage) {
    case PendingResume::Stage::kClosingPat:
      if (!PatWindows().empty() && now < resume_->due_ms) return;
      // Only the process this program started is ended, never another PAT the user runs.
      if (platform_.shell.Running(sequencer_.pat_process())) {
        platform_.shell.End(sequencer_.pat_process());
      }
      resume_->stage = PendingResume::Stage::kWaiting;
      resume_->due_ms = now + kResumeWaitMs;
      return;
    case PendingResume::Stage::kWaiting:
      if (now < resume_->due_ms) return;
      break;
  }
  const state::Stop reason = std::move(resume_->reason);
  CancelResume();
  timer.Disarm();
  NotifyResume(reason);
  OpenDayJournal();
  sequencer_.Resume(reason);
}

}  // namespace velmora::app
