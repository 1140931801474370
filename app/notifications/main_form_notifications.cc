// The notifications: the journal watched from the clock's timer; a stop or the day's end
// told the moment its message is to be shown, before a box waits for someone to answer it;
// what is left told when the run has ended; the setting read with the others.

#include "app/main_window/main_form.h"

namespace velmora::app {

void MainForm::LoadNotificationSetting(SettingsFile& file) {
  notifier_.Configure(ParseNotificationSetting(file.ReadText(settings_keys::kNotification,
                                                             settings_keys::kNotificationUrl, "")),
                      rehearsal_);
}

NotificationContext MainForm::NotificationContextNow() {
  return {MeetingText(state_), rehearsal_, state_.settings};
}

void MainForm::WatchNotifications() {
  if (notifier_.sending()) notifier_.Watch(state_.journal, NotificationContextNow());
  // A failure told after the run's report was written goes into it now.
  if (notifier_.CollectOutcomes() && !state_.journal.running()) WriteDayReport();
}

void MainForm::NotifyRunEndingNow(const state::Stop& stop,
                                  const std::optional<std::string>& stop_record) {
  run_end_told_ = sequencer_.run_number();
  if (!notifier_.sending()) return;
  notifier_.RunEnding(state_.journal, time_panel_.caption(), stop, /*by_user=*/false, stop.note,
                      stop_record, NotificationContextNow());
}

void MainForm::NotifyRunEnd() {
  // Told already when its message came up: only what the journal noted since goes now.
  const bool told = std::exchange(run_end_told_, 0) == sequencer_.run_number();
  if (!notifier_.sending()) return;
  const state::DayJournal& journal = state_.journal;
  if (told) {
    notifier_.Watch(journal, NotificationContextNow());
    return;
  }
  notifier_.RunEnding(journal, journal.ended_at(), journal.stop, journal.stopped_by_user(), {},
                      std::nullopt, NotificationContextNow());
}

void MainForm::NotifyResume(const state::Stop& reason) {
  notifier_.Resumed(time_panel_.caption(), reason, NotificationContextNow());
}

}  // namespace velmora::app
