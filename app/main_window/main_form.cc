#include "app/main_window/main_form.h"

#include "app/rehearsal/rehearsal.h"
#include "app/settings/settings_file.h"
#include "resources/main_form_controls.h"
#include "resources/main_form_design.h"

namespace velmora::app {
namespace {

constexpr int kSplashMs = 3000;

}  // namespace

MainForm::MainForm(platform::Platform& platform, ui::FormHost& host)
    : platform_(platform),
      host_(host),
      rehearsal_(IsRehearsal(platform.environment)),
      form_(resources::MainFormDesign()),
      time_panel_(form_[controls::kTimePanel]),
      notifier_(platform.web),
      traced_(platform, state_.settings),
      context_{traced_.platform(), form_, state_, ApplicationTitle(platform.environment),
               &traced_.trail()},
      sequencer_(context_),
      resumer_(platform, state_, sequencer_, form_.GetTimer(controls::kResumeTimer),
               // The run started again as the start button starts it, told of first.
               [this](const state::Stop& reason) {
                 NotifyResume(reason);
                 OpenDayJournal();
                 sequencer_.Resume(reason);
               }) {
  host_.Realize(form_, true);
  sequencer_.SetMainWindow(host_.Handle(form_));
  sequencer_.SetViewHiders([this] { BakenHide(); }, [this] { KekkaHide(); });
  Wire();
  WirePhases();
}

MainForm::~MainForm() { host_.Destroy(form_); }

std::function<void()> MainForm::Guarded(void (MainForm::*handler)()) {
  return [this, handler] {
    try {
      (this->*handler)();
    } catch (const sequencer::RunStopped&) {
      // A step gave up because its run was stopped; nothing to report.
    } catch (const std::exception& error) {
      ShowMessage(error.what());
    }
  };
}

void MainForm::Wire() {
  form_.on_show = Guarded(&MainForm::FormShow);
  form_.on_close = [this] { FormClose(); };

  form_[controls::kAutoBut].on_click = Guarded(&MainForm::AutoButClick);
  form_[controls::kBakenBut].on_click = Guarded(&MainForm::BakenButClick);
  form_[controls::kImageBaken].on_click = Guarded(&MainForm::ImageBakenClick);
  form_[controls::kKekkaBut].on_click = Guarded(&MainForm::KekkaButClick);
  form_[controls::kImageTitle].on_click = Guarded(&MainForm::ImageTitleClick);

  form_.GetTimer(controls::kMtrixTimer).on_tick = Guarded(&MainForm::Mtrix_TimerTimer);
  form_.GetTimer(controls::kDateTimer).on_tick = Guarded(&MainForm::DateTimerTimer);
  form_.GetTimer(controls::kKekkaTimer).on_tick = Guarded(&MainForm::KekkaTimerTimer);
  form_.GetTimer(controls::kResumeTimer).on_tick = Guarded(&MainForm::ResumeTimerTimer);
  form_.GetTimer(controls::kTrialTimer).on_tick = Guarded(&MainForm::TrialTimerTimer);

  const struct {
    std::string_view item;
    void (MainForm::*handler)();
  } menu[] = {
      {controls::kMenuN6, &MainForm::N6Click},
      {controls::kReportView, &MainForm::ReportViewClick},
      {controls::kRehearsal, &MainForm::RehearsalClick},
      {controls::kPatCheck, &MainForm::PatCheckClick},
      {controls::kPatTrial, &MainForm::PatTrialClick},
      {controls::kMenuExit1, &MainForm::Exit1Click},
      {controls::kMenuN5, &MainForm::N5Click},
      {controls::kMenuN4, &MainForm::N4Click},
      {controls::kSetPat98Dir, &MainForm::SetPat98DirClick},
      {controls::kSetPatIDPass, &MainForm::SetPatIDPassClick},
      {controls::kSetTanKai, &MainForm::SetTanKaiClick},
      {controls::kSetUnattended, &MainForm::SetUnattendedClick},
      {controls::kMenuN1, &MainForm::N1Click},
      {controls::kMenuN3, &MainForm::N3Click},
      {controls::kVerView, &MainForm::VerViewClick},
  };
  for (const auto& entry : menu) form_.Menu(entry.item).on_click = Guarded(entry.handler);
  // A rehearsal does not start another.
  form_.Menu(controls::kRehearsal).SetEnabled(!rehearsal_);
  // A rehearsal never starts the real PAT.
  if (rehearsal_) sequencer_.SetStartGuard([this] { return RehearsalStartGuard(); });
  sequencer_.SetRunEndListener([this] {
    NotifyRunEnd();
    WriteDayReport();
    resumer_.Schedule();
  });
  sequencer_.SetStopDiverter([this](const state::Stop& stop) { return resumer_.Divert(stop); });
  sequencer_.SetStopRecorder([this](const state::Stop& stop) { return StopNote(stop); });
  WireSettingsPanels();
  WireQuietTicks();
}

void MainForm::FormCreate(ui::Form& title_form) {
  title_form.SetVisible(true);
  host_.Repaint(title_form);
  // The splash stays on screen while the whole program waits: no message is handled.
  platform_.loop.Sleep(kSplashMs);
  host_.Destroy(title_form);
  form_.SetVisible(true);
  host_.Repaint(form_);
}

void MainForm::FormShow() {
  DateTimerTimer();
  form_.SetCaption(std::string(kMainCaption) + (rehearsal_ ? std::string(kRehearsalMark) : ""));
  LoadSettingsFile();
  state::RunTable& run = state_.run;
  run.SetChaseStep(state::LadderStep::First());
  run[state::run_index::kInvestedTotal] = 0;
  run[state::run_index::kReturnNow] = 0;
  BakenHide();
  KekkaHide();
  IDNumberGet();
  OpenDayJournal();
}

void MainForm::LoadSettingsFile() {
  SettingsFile file(platform_.profile, platform_.secrets, SettingsFilePath());
  const int interval = LoadSettings(file, state_);
  web_pages_ = LoadWebPages(file);
  LoadNotificationSetting(file);
  form_.GetTimer(controls::kMtrixTimer).SetInterval(interval);
  for (int speed = 1; speed <= 5; ++speed) {
    form_[controls::ConSpeed(speed)].SetChecked(false);
  }
  form_[SpeedButtonForInterval(interval)].SetChecked(true);
}

std::string ApplicationTitle(platform::Environment& environment) {
  return std::string(kApplicationTitle) +
         (IsRehearsal(environment) ? std::string(kRehearsalMark) : "");
}

std::string MainForm::SettingsFilePath() {
  // A rehearsal has its own settings, in its own folder.
  if (rehearsal_) return RehearsalPlaceOf(platform_.files.ProgramPath()).settings_file;
  return app::SettingsFilePath(platform_.files.ProgramPath());
}

void MainForm::DateTimerTimer() {
  WatchNotifications();
  platform::Clock& clock = platform_.clock;
  const platform::LocalTime now = clock.Now();
  // Three ticks in four show the same second again: nothing to write.
  if (now.hour == shown_time_.hour && now.minute == shown_time_.minute &&
      now.second == shown_time_.second && !time_panel_.caption().empty()) {
    return;
  }
  shown_time_ = now;
  time_panel_.SetCaption(clock.LongTimeText(now));
}

void MainForm::Exit1Click() {
  sequencer_.Abandon();
  if (trial_) trial_->Abandon();
  platform_.loop.Quit(0);
}

void MainForm::FormClose() {
  sequencer_.Abandon();
  if (trial_) trial_->Abandon();
}

// The user's own start or stop takes over from a resume on its way. A trial works PAT's
// windows too: a run must not reach the windows it works.
void MainForm::AutoButClick() {
  if (trial_) {
    // No message of a run: the day's journal stays as it is.
    platform_.message_boxes.Show(kAutoDuringTrial, context_.application_title);
    return;
  }
  resumer_.Cancel();
  // A start on a new day begins that day's journal.
  if (!sequencer_.Running()) OpenDayJournal();
  sequencer_.AutoButClick();
}

void MainForm::Mtrix_TimerTimer() { sequencer_.Mtrix_TimerTimer(); }

// One place captions the program's message boxes: the sequencer's.
void MainForm::ShowMessage(std::string_view text) { sequencer_.ShowMessage(text); }

}  // namespace velmora::app
