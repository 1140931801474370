#include "app/records/trial_files.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "patdata/pat_file_inspection.h"
#include "patdata/pat_paths.h"
#include "patdata/race_file_names.h"
#include "patdata/result_file.h"
#include "patdata/ticket_file_name.h"
#include "patdata/ticket_log_file.h"

namespace velmora::app {
namespace {

// The largest PAT file read for its summary: every block the readers read fits.
constexpr std::size_t kLargestRead = 256u << 10;
constexpr char kMeetingLetters[] = "ABCDEF";

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string NameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

class Reader {
 public:
  Reader(platform::FileSystem& files, std::string_view pat_dir)
      : files_(files),
        pat_dir_(pat_dir),
        listing_(files.List(patdata::PatFilePath(pat_dir, "*"))) {}

  // The file at `path` as the trial found it, with its bytes when the program reads it.
  TrialFile Read(const std::string& path, std::string what, bool needed,
                 std::vector<std::uint8_t>* bytes = nullptr) {
    TrialFile file{NameOf(path), std::move(what)};
    file.needed = needed;
    if (const platform::DirectoryEntry* entry = Entry(file.name)) {
      file.size = entry->size;
      file.modified = entry->modified;
    }
    platform::ReadResult read = files_.ReadPrefix(path, kLargestRead);
    switch (read.status) {
      case platform::ReadStatus::kMissing:
        file.reading = "ありません";
        return file;
      case platform::ReadStatus::kCannotOpen:
        file.exists = true;
        file.reading = "開けません（" + read.error + "）";
        return file;
      case platform::ReadStatus::kOk:
        break;
    }
    file.exists = true;
    const patdata::Inspection inspection = patdata::InspectPatFile(
        patdata::KindOfFile(file.name), read.bytes, patdata::IsFirstMeetingFile(file.name));
    file.reading = patdata::InspectionSummary(inspection);
    file.readable = inspection.problem.empty();
    if (bytes) *bytes = std::move(read.bytes);
    return file;
  }

  bool Exists(std::string_view name) const { return Entry(name) != nullptr; }
  const std::string& pat_dir() const { return pat_dir_; }

 private:
  const platform::DirectoryEntry* Entry(std::string_view name) const {
    const std::string lower = Lower(name);
    for (const platform::DirectoryEntry& entry : listing_) {
      if (Lower(entry.name) == lower) return &entry;
    }
    return nullptr;
  }

  platform::FileSystem& files_;
  std::string pat_dir_;
  std::vector<platform::DirectoryEntry> listing_;
};

}  // namespace

std::vector<TrialFile> ReadTrialFiles(platform::FileSystem& files, std::string_view pat_dir,
                                      const sequencer::TrialRecord& record) {
  Reader reader(files, pat_dir);
  std::vector<TrialFile> found;
  // The first meeting file a day always needs once PAT has fetched the meeting data (a
  // trial that stopped before it differed there already); the others come with the
  // day's meetings.
  const bool meeting_fetched = !record.data_date.empty();
  for (const char letter : std::string_view(kMeetingLetters)) {
    const std::string name = std::string("Uy-") + letter + ".jra";
    if (letter != 'A' && !reader.Exists(name)) continue;
    found.push_back(reader.Read(patdata::PatFilePath(pat_dir, name), "開催情報",
                                letter == 'A' && meeting_fetched));
  }

  const state::ChosenMeeting& meeting = record.meeting;
  if (record.meeting_chosen && record.race > 0) {
    found.push_back(reader.Read(patdata::RaceCardFilePath(pat_dir, meeting.keibajou_code,
                                                          meeting.kaisai_nichi, record.race),
                                std::to_string(record.race) + "レースの出馬表", true));
    found.push_back(reader.Read(
        patdata::OddsFilePath(pat_dir, meeting.keibajou_code, meeting.kaisai_nichi, record.race),
        std::to_string(record.race) + "レースのオッズ", true));
  }

  // A PAT that has never voted has no log yet: noted, not a difference. A log that is
  // there must read as the purchase's proof reads it, empty (count 00) or not.
  std::vector<std::uint8_t> log;
  TrialFile& log_file = found.emplace_back(reader.Read(
      patdata::PatFilePath(pat_dir, patdata::kTicketLogFileName), "投票履歴", false, &log));
  log_file.needed = log_file.exists;
  if (log_file.exists && !log.empty()) {
    const patdata::TicketLogEntries entries = patdata::ReadTicketLogEntries(log);
    log_file.readable = entries.problem == patdata::TicketLogProblem::kNone;
    if (log_file.readable && entries.entries.empty()) log_file.reading = "空の投票履歴です（00件）";
  }
  if (log_file.readable) {
    const patdata::TicketLogRead latest = patdata::ReadTicketLog(log);
    if (latest.latest) {
      if (const std::optional<std::string> path =
              patdata::TicketFilePath(pat_dir, latest.latest->name)) {
        // An earlier day's ticket may be gone: a day proves only the tickets it votes.
        TrialFile& ticket = found.emplace_back(reader.Read(*path, "投票履歴の最新の馬券", true));
        ticket.needed = ticket.exists;
      } else {
        found.emplace_back("（名前が正しくありません）", "投票履歴の最新の馬券");
        found.back().reading = "投票履歴の最新の記録が示す馬券ファイル名はファイル名になりません";
      }
    }
  }

  // The latest result of the chosen meeting, if a race has run.
  if (record.meeting_chosen) {
    for (std::int32_t race = meeting.race_count; race >= 1; --race) {
      const std::string name = patdata::ResultFileName(meeting.keibajou_code, meeting.kaisai_kai,
                                                       meeting.kaisai_nichi, race);
      if (!reader.Exists(name)) continue;
      found.push_back(reader.Read(patdata::PatFilePath(pat_dir, name),
                                  std::to_string(race) + "レースの確定結果（最新）", true));
      break;
    }
  }
  return found;
}

bool TrialPassed(platform::FileSystem& files, std::string_view settings_file,
                 std::string_view pat_dir) {
  constexpr std::string_view kProgram = "Pat98.Exe";
  const std::string stamp = ProgramStamp(files, pat_dir, kProgram);
  if (stamp.empty()) return false;
  const std::string program = patdata::PatFilePath(pat_dir, kProgram);
  const std::size_t slash = settings_file.find_last_of("\\/");
  const std::string folder(settings_file.substr(0, slash == std::string_view::npos ? 0 : slash));
  for (const platform::DirectoryEntry& entry : files.List(folder + "\\*")) {
    if (!IsTrialReportName(entry.name)) continue;
    const platform::ReadResult read = files.ReadPrefix(folder + "\\" + entry.name, kLargestRead);
    if (read.status != platform::ReadStatus::kOk) continue;
    const std::string text(read.bytes.begin(), read.bytes.end());
    if (TrialPassedFor(text, program, stamp)) return true;
  }
  return false;
}

std::string ProgramStamp(platform::FileSystem& files, std::string_view pat_dir,
                         std::string_view name) {
  const std::string lower = Lower(name);
  for (const platform::DirectoryEntry& entry : files.List(patdata::PatFilePath(pat_dir, "*"))) {
    if (Lower(entry.name) != lower || (entry.attributes & platform::kAttributeDirectory)) continue;
    return std::to_string(entry.size) + " bytes, " + entry.modified;
  }
  return {};
}

}  // namespace velmora::app
