// The day's report: written when a run ends (and when the program starts on a day it has a
// journal of), opened from the menu.

#include "app/main_window/main_form.h"
#include "app/records/day_report.h"

namespace velmora::app {

inline constexpr std::string_view kNoReportYet =
    "レポートはまだありません。自動実行が終わるとレポートが作られます。";

void MainForm::WriteDayReport() {
  const std::string settings = SettingsFilePath();
  const state::DayJournal& journal = state_.journal;
  notifier_.CollectOutcomes();
  DayReportContext context = ReportContextOf(state_);
  context.notifications = notifier_.ReportNotes();
  const std::size_t slash = journal_file_.path.find_last_of("\\/");
  context.journal_file =
      slash == std::string::npos ? journal_file_.path : journal_file_.path.substr(slash + 1);
  std::string error;
  // The tickets first: the page is what the menu looks for.
  const bool written =
      platform_.files.WriteWholeFile(DayTicketsPath(settings), DayTicketsCsv(journal), error) &&
      platform_.files.WriteWholeFile(DayReportPath(settings), DayReportHtml(journal, context),
                                     error);
  if (!written) ShowMessage("本日のレポートを保存できませんでした。（" + error + "）");
}

void MainForm::ReportViewClick() {
  const std::string report = DayReportPath(SettingsFilePath());
  if (!platform_.files.Exists(report)) {
    ShowMessage(kNoReportYet);
    return;
  }
  OpenWithShell(report);
}

}  // namespace velmora::app
