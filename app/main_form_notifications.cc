// The notifications of the runs: the journal watched from the clock's timer, the stops
// and the day's end from the run's end, the setting read with the others.

#include "app/main_form.h"

namespace velmora::app {

void MainForm::LoadNotificationSetting(SettingsFile& file) {
  notifier_.Configure(ParseNotificationSetting(
      file.ReadText(settings_keys::kNotification, settings_keys::kNotificationUrl, "")));
}

NotificationContext MainForm::NotificationContextNow() {
  return {MeetingText(state_), rehearsal_, {state_.settings.pat_id, state_.settings.pat_password}};
}

void MainForm::WatchNotifications() {
  if (notifier_.sending()) {
    notifier_.Watch(sequencer_.journal_run(), state_.journal, NotificationContextNow());
  }
  // A failure told after the run's report was written goes into it now.
  if (notifier_.CollectOutcomes() && state_.journal.ended) WriteDayReport();
}

void MainForm::NotifyRunEnd() {
  if (!notifier_.sending()) return;
  // The stop's record is the last one the run wrote, when it wrote one for this stop (a
  // resumed run keeps the records of the stops before).
  const state::DayJournal& journal = state_.journal;
  std::optional<std::string> record;
  if (stop_records_run_ != sequencer_.journal_run()) {
    stop_records_run_ = sequencer_.journal_run();
    stop_records_told_ = 0;
  }
  if (journal.stop_records.size() > stop_records_told_) {
    record = journal.stop_records.back();
  }
  stop_records_told_ = journal.stop_records.size();
  notifier_.RunEnded(sequencer_.journal_run(), journal, record, NotificationContextNow());
}

void MainForm::NotifyResume(const state::Stop& reason) {
  notifier_.Resumed(time_panel_.caption(), reason, NotificationContextNow());
}

}  // namespace velmora::app
