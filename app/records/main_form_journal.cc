// The day's journal on disk: read back when the program starts (and when a run starts on a
// new day), and written to, entry by entry, from then on. What could not be read of it is
// said at once and in the day's report; the entries that could be read are kept.

#include "app/main_window/main_form.h"
#include "app/records/day_report.h"
#include "state/journal_file.h"

namespace velmora::app {
namespace {

// A day's journal is a few hundred lines; a file far larger is not one of ours.
constexpr std::size_t kLargestJournal = 16u << 20;

std::string DamagedJournalMessage(std::string_view path, const std::vector<std::string>& problems) {
  std::string text = "本日の記録 " + std::string(path) +
                     " に読めないところがありました。読めた記録は使います（本日の上限とレポートは"
                     "読めた記録から数えます）。ファイルを確かめてください。";
  for (const std::string& problem : problems) text += "\n" + problem;
  return text;
}

}  // namespace

void MainForm::OpenDayJournal() {
  const platform::LocalTime now = platform_.clock.Now();
  const std::int32_t date = state::DateNumber(now.year, now.month, now.day);
  state::DayJournal& journal = state_.journal;
  if (journal.date() == date) return;

  platform::FileSystem& files = platform_.files;
  const std::string path = DayJournalPath(SettingsFilePath(), date);
  std::vector<std::string> problems;
  state::JournalFileReading reading;
  const std::optional<std::uintmax_t> size = files.Size(path);
  if (size && *size > kLargestJournal) {
    problems.push_back("大きすぎて本日の記録とは見なせません（" + std::to_string(*size) +
                       "バイト）");
    reading.header = state::JournalFileReading::Header::kForeign;
  } else {
    const platform::ReadResult read = files.ReadPrefix(path, kLargestJournal);
    if (read.status == platform::ReadStatus::kCannotOpen) {
      problems.push_back("開けません（" + read.error + "）");
      reading.header = state::JournalFileReading::Header::kForeign;
    } else if (read.status == platform::ReadStatus::kOk) {
      reading = state::ReadJournalFile(
          std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()),
          date);
      problems = reading.problems;
    }
  }

  journal_file_ = JournalFile{path, date, reading.header};
  journal.SetWriter([this](const state::JournalEntry& entry, std::string& error) {
    return AppendToDayJournal(entry, error);
  });
  journal.Open(date, std::move(reading.entries), problems);
  state_.money.NumberTicketsFrom(journal.NextTicketNumber());
  // This life of the program begins; its first line closes an entry a crash cut short.
  state::JournalEntry started;
  started.kind = state::JournalEntry::Kind::kProgramStarted;
  started.time = time_panel_.caption();
  started.mended = reading.cut_bytes;
  journal.Add(std::move(started));
  notifier_.SkipEarlier(journal);

  if (!problems.empty()) ShowMessage(DamagedJournalMessage(path, problems));
  // The day so far is in the report at once, before anything else happens.
  if (journal.earlier_count() > 0) WriteDayReport();
}

bool MainForm::AppendToDayJournal(const state::JournalEntry& entry, std::string& error) {
  using Header = state::JournalFileReading::Header;
  platform::FileSystem& files = platform_.files;
  switch (journal_file_.header) {
    case Header::kForeign:
      // Never written over: it may be what is left of the day, for the user to look at.
      error = journal_file_.path + " は本日の記録として読めないため、書き足しません";
      return false;
    case Header::kNone:
      // No file, or only a cut first line: nothing of the day is lost by starting it anew.
      if (!files.WriteWholeFile(journal_file_.path, state::JournalFileHeader(journal_file_.date),
                                error)) {
        return false;
      }
      journal_file_.header = Header::kWhole;
      break;
    case Header::kWhole:
      break;
  }
  return files.AppendToFile(journal_file_.path, state::JournalFileLine(entry), error);
}

}  // namespace velmora::app
