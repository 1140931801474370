#pragma once
// The main window (window class "TMainForm"): its start-up, clock, menu and buttons,
// and the state the whole program shares. Handlers carry the names of the controls,
// menu items and timers they serve.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window/web_pages.h"
#include "app/notifications/notifier.h"
#include "app/resume/auto_resumer.h"
#include "app/settings/settings_file.h"
#include "platform/platform.h"
#include "sequencer/sequencer.h"
#include "sequencer/traced_platform.h"
#include "sequencer/trial_run.h"
#include "state/journal_file.h"
#include "state/program_state.h"
#include "ui/form.h"
#include "ui/form_host.h"

namespace velmora::app {

// The application title: taskbar button text and the caption of every message box.
inline constexpr std::string_view kApplicationTitle = "Velmora";
// The main window's caption once shown.
inline constexpr std::string_view kMainCaption = "Velmora Ver1.0d";
// A trial of PAT works PAT's windows: no run starts meanwhile, and no trial during a run.
inline constexpr std::string_view kAutoDuringTrial =
    "PAT試走の間は「AUTO実行」を始められません。試走が終わってから押してください。";
inline constexpr std::string_view kTrialDuringRun =
    "自動実行中はPAT試走を始められません。停止してからもう一度選んでください。";
// The application title of this process: marked as a rehearsal when it is one.
std::string ApplicationTitle(platform::Environment& environment);

class MainForm {
 public:
  // Builds the window from its design, realizes it as the application's main window
  // (hidden), wires its handlers and the sequencer's steps.
  MainForm(platform::Platform& platform, ui::FormHost& host);
  ~MainForm();
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  // Start-up after creation: the splash for 3000 ms with the thread paused, then this
  // window shown (FormShow runs before its first paint).
  void FormCreate(ui::Form& title_form);
  // Runs when the window is first shown: clock, caption, settings, counters, hidden
  // views, subscriber number.
  void FormShow();
  void DateTimerTimer();
  // Ends the program at once: the event loop stops; a step that is waiting gives up.
  void Exit1Click();
  void FormClose();

  // The start/stop button and the views' buttons.
  void AutoButClick();
  void BakenButClick();
  void KekkaButClick();
  void ImageTitleClick();
  void Mtrix_TimerTimer();
  void KekkaTimerTimer();
  // Hides the purchased-ticket view.
  void BakenHide();
  // A click on the ticket picture: hides the view.
  void ImageBakenClick();
  // Stops the result board's animation and hides the board.
  void KekkaHide();

  // Menu commands.
  void N6Click();
  void N5Click();
  void N4Click();
  void SetPat98DirClick();
  void SetPatIDPassClick();
  void SetTanKaiClick();
  // Opens the panel of the automatic resume and the day's limits.
  void SetUnattendedClick();
  void N1Click();
  void N3Click();
  void VerViewClick();
  // Opens the latest day's report in the user's browser (through the shell).
  void ReportViewClick();
  // Starts a rehearsal: a second Velmora, in the "Rehearsal" folder beside the program,
  // plays a day against the bundled stand-in with this program's bet settings.
  void RehearsalClick();
  // "PAT接続チェック": checks what can be checked without logging in to PAT (its
  // directory and program, patwin.def, the settings, the clock, PAT already running) and
  // shows one line per check with what to do.
  void PatCheckClick();
  // "PAT試走（購入しない）": PAT worked through what a day does, at once, up to the ticket keyed
  // in its vote window, never sent; then PAT's files read and the report written beside
  // the settings. Refused while a run is on (or about to start again).
  void PatTrialClick();
  // The trial's timer: one of its steps per tick, and its end.
  void TrialTimerTimer();
  // A trial is going.
  bool TrialRunning() const { return trial_ != nullptr; }
  // This program was started for a rehearsal.
  bool rehearsal() const { return rehearsal_; }

  // Writes the report of the run that just ended beside the settings file; a report that
  // cannot be written is said in a message box, and the program carries on.
  void WriteDayReport();
  // Tells the notification address that a run was started again by the program itself,
  // after the stop `reason` (nothing is sent when no address is set).
  void NotifyResume(const state::Stop& reason);

  // The automatic resume's timer: PAT closed (its windows asked, then the process the run
  // started ended after a bound), a short wait, then the run started again.
  void ResumeTimerTimer() { resumer_.Tick(); }
  // A resume is on its way (PAT closing or the wait after it).
  bool ResumePending() const { return resumer_.Pending(); }

  // The PAT directory panel: "ディレクトリ" lists the program's directory and its
  // subdirectories; a click on the tree takes a node as PAT's directory at once;
  // "設定" saves the directory shown, "キャンセル" closes without saving.
  void BitBtn2Click();
  void DirTreeClick();
  void BitSetOKClick();
  void BitSetNGClick();
  // The PAT login settings panel: "設定" stores and saves the subscriber number, the PIN
  // and the control speed; "キャンセル" closes without storing.
  void BitIDSetOKClick();
  void BitIDSetNGClick();
  // The bet registration panel: "設定" checks, stores, saves and closes; "ｷｬﾝｾﾙ" and "X"
  // close without storing; the buying method's buttons enable the lists that count for it.
  void ButTanKaiSetOKClick();
  void ButTanKaiSetNGClick();
  void ButTanKaiSetNOClick();
  void KaiPtnBut1Click();
  void KaiPtnBut2Click();
  // The automatic resume and day's limits panel: "設定" checks the two amounts, stores and
  // saves the four values and closes; "キャンセル" closes without storing.
  void BitLimitSetOKClick();
  void BitLimitSetNGClick();

  // The meeting panel's confirmation: goes on with the run at once (or ends it when the
  // balance is too low).
  void ButInfoOKClick();

  // Drops a trailing "\" from PatDir and, while PatId is "00000000", takes the
  // subscriber number from PAT's own file.
  void IDNumberGet();

  // The full path of the settings file (the program's path with ".set").
  std::string SettingsFilePath();
  // Shows `text` in a modal message box captioned with the application title.
  void ShowMessage(std::string_view text);

  ui::Form& form() { return form_; }
  state::ProgramState& state() { return state_; }
  sequencer::Sequencer& sequencer() { return sequencer_; }
  platform::Platform& platform() { return platform_; }
  ui::FormHost& host() { return host_; }

 private:
  void Wire();
  // A rehearsal's refusal to start a Pat98.exe that is not the bundled stand-in (nullopt:
  // start it).
  std::optional<state::Stop> RehearsalStartGuard();
  // What a stop adds below its words: for a stop that has one, its record is written and
  // named.
  std::string StopNote(const state::Stop& stop);
  // Writes the stop record (and the screen's picture) beside the day's report; its path,
  // or empty with the reason in `error`.
  std::string WriteStopRecord(std::string_view message, std::string& error);
  // Gives the sequencer the step handlers of the phases.
  void WirePhases();
  // The trial's end: PAT's files read, its report written, the box shown.
  void FinishTrial();
  // Tells a host on a virtual clock which ticks of the window's timers it may pass over.
  void WireQuietTicks();
  // How long Mtrix_Timer's ticks (every `interval_ms`) would change nothing but the step's
  // ticks left: while the run waits for the clock text to show another minute, else 0.
  std::int64_t ClockWaitQuietMs(std::int64_t interval_ms);
  // Loads the settings file into the state, Mtrix_Timer and the speed buttons.
  void LoadSettingsFile();
  // The handlers of the settings panels' controls.
  void WireSettingsPanels();
  // Shows `panel` alone of the settings panels: the others are hidden and their menu
  // items enabled, its own item is disabled, and the keyboard starts on its
  // first control. Closing it enables its item again.
  void OpenSettingsPanel(std::string_view panel);
  void CloseSettingsPanel(std::string_view panel);
  // The notifications: the setting, the journal watched on the clock's ticks (and the
  // posts' outcomes taken), the run's stop or the day's end the moment its message comes
  // up (with the stop's note of PAT's words), or when the run has ended.
  void LoadNotificationSetting(SettingsFile& file);
  NotificationContext NotificationContextNow();
  void WatchNotifications();
  void NotifyRunEndingNow(const state::Stop& stop, const std::optional<std::string>& stop_record);
  void NotifyRunEnd();
  // The day's journal: read back from its file for the clock's day (at start-up, and when a
  // run starts on a new day), then written to entry by entry.
  void OpenDayJournal();
  bool AppendToDayJournal(const state::JournalEntry& entry, std::string& error);
  // Asks the shell to open `target` (a document of the program's directory, or a web
  // address) with the program's directory as the working directory; the outcome is the
  // shell's and the opened program's.
  void OpenWithShell(std::string_view target);
  // A handler as the window runs it: an error inside it ends it with a message box
  // showing the error's own text, and the program carries on.
  std::function<void()> Guarded(void (MainForm::*handler)());

  platform::Platform& platform_;
  ui::FormHost& host_;
  const bool rehearsal_;  // read from the environment at start-up
  ui::Form form_;
  ui::Control& time_panel_;                                 // written on every tick of the clock
  platform::LocalTime shown_time_{0, 0, 0, -1, -1, -1, 0};  // the time it shows
  state::ProgramState state_;
  WebPages web_pages_;  // read with the settings at start-up
  Notifier notifier_;   // its address read with the settings at start-up
  // The platform as the run sees it: its actions on PAT noted for the stop record.
  sequencer::TracedPlatform traced_;
  sequencer::Context context_;
  sequencer::Sequencer sequencer_;
  // The automatic resume: told of the run's stops and its end, it starts the run again.
  AutoResumer resumer_;
  // The run whose stop (or day's end) was told when its message came up.
  int run_end_told_ = 0;
  // The day's journal file being written.
  struct JournalFile {
    std::string path;
    std::int32_t date = 0;
    state::JournalFileReading::Header header = state::JournalFileReading::Header::kNone;
  } journal_file_;
  // The trial going, if one is.
  std::unique_ptr<sequencer::TrialRun> trial_;
};

}  // namespace velmora::app
