#include "app/resume/auto_resumer.h"

#include <utility>

#include "app/resume/auto_resume.h"
#include "platform/window_messages.h"
#include "sequencer/pat_window.h"

namespace velmora::app {
namespace {

bool IsPatTopLevel(const platform::WindowFacts& facts) {
  return facts.class_name == sequencer::pat_class::kForm ||
         facts.caption == sequencer::pat_caption::kErrorBox ||
         facts.caption == sequencer::pat_caption::kMessageBox;
}

}  // namespace

AutoResumer::AutoResumer(platform::Platform& platform, const state::ProgramState& state,
                         const sequencer::Sequencer& sequencer, ui::Timer& timer, Restart restart)
    : platform_(platform),
      state_(state),
      sequencer_(sequencer),
      timer_(timer),
      restart_(std::move(restart)) {}

std::optional<std::string> AutoResumer::Divert(const state::Stop& stop) {
  const state::AutoResume& setting = state_.auto_resume;
  const int done = state_.journal.resumes_since_start();
  if (DecideResume(setting, stop.id, done) != ResumeVerdict::kResume) {
    diverted_.reset();
    return std::nullopt;
  }
  diverted_ = stop;
  return ResumeStatusText(done + 1, setting.count);
}

void AutoResumer::Schedule() {
  const state::DayJournal& journal = state_.journal;
  std::optional<state::Stop> reason = std::move(diverted_);
  diverted_.reset();
  // Only when the run ended on that very stop: not when the user's button ended it.
  if (!reason || journal.stop != reason) return;
  pending_ = PendingResume{std::move(*reason), PendingResume::Stage::kClosingPat,
                           platform_.clock.MonotonicMs() + kPatCloseBoundMs};
  for (platform::WindowHandle window : PatWindows()) {
    platform_.desktop.Post(window, platform::kWmClose, 0, 0);
  }
  timer_.Arm();
}

std::vector<platform::WindowHandle> AutoResumer::PatWindows() {
  std::vector<platform::WindowHandle> windows;
  for (platform::WindowHandle window : platform_.desktop.TopLevelWindows()) {
    const std::optional<platform::WindowFacts> facts = platform_.desktop.Facts(window);
    if (facts && IsPatTopLevel(*facts)) windows.push_back(window);
  }
  return windows;
}

void AutoResumer::Cancel() {
  pending_.reset();
  diverted_.reset();
  timer_.Disarm();
}

void AutoResumer::Tick() {
  // The user started a run meanwhile: theirs stands. Or they turned the resume off.
  if (!pending_ || sequencer_.Running() || !state_.auto_resume.enabled) {
    Cancel();
    return;
  }
  const std::int64_t now = platform_.clock.MonotonicMs();
  switch (pending_->stage) {
    case PendingResume::Stage::kClosingPat:
      if (!PatWindows().empty() && now < pending_->due_ms) return;
      // Only the process this program started is ended, never another PAT the user runs.
      if (platform_.shell.Running(sequencer_.pat_process())) {
        platform_.shell.End(sequencer_.pat_process());
      }
      pending_->stage = PendingResume::Stage::kWaiting;
      pending_->due_ms = now + kResumeWaitMs;
      return;
    case PendingResume::Stage::kWaiting:
      if (now < pending_->due_ms) return;
      break;
  }
  const state::Stop reason = std::move(pending_->reason);
  Cancel();
  restart_(reason);
}

}  // namespace velmora::app
