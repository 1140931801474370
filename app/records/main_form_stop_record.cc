// The stop record: written when a run stops for a reason other than the day's end or the
// user's stop, before the stop's message is shown, which then names it.

#include <algorithm>

#include "app/main_window/main_form.h"
#include "app/records/stop_record.h"
#include "patdata/pat_file_inspection.h"
#include "patdata/pat_paths.h"
#include "sequencer/pat_window.h"
#include "sequencer/pat_words.h"

namespace velmora::app {
namespace {

// The largest PAT file read for its summary: every block the readers read fits.
constexpr std::size_t kLargestRead = 256u << 10;

std::string DateTimeText(const platform::LocalTime& at) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", at.year, at.month, at.day,
                at.hour, at.minute, at.second);
  return text;
}

std::string FileNameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool IsPatDataFile(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.ends_with(".jra") || lower == "patwin.def";
}

// PAT's windows: its forms and its message boxes, whatever their class.
bool IsPatWindow(const platform::WindowFacts& facts) {
  return facts.class_name == sequencer::pat_class::kForm ||
         facts.caption == sequencer::pat_caption::kErrorBox ||
         facts.caption == sequencer::pat_caption::kMessageBox;
}

void AddTree(platform::Desktop& desktop, const state::Settings& settings,
             platform::WindowHandle window, int depth, std::vector<StopFacts::Window>& windows) {
  std::optional<platform::WindowFacts> facts = desktop.Facts(window);
  if (!facts) return;
  // Nothing typed into PAT's boxes is kept, and its captions only masked.
  facts->caption = sequencer::ShownCaption(*facts, settings);
  windows.push_back({depth, window, *facts});
  // Deep enough for PAT's nesting; a window of ours never has more.
  if (depth >= 8) return;
  for (platform::WindowHandle child : desktop.Children(window)) {
    AddTree(desktop, settings, child, depth + 1, windows);
  }
}

}  // namespace

std::string MainForm::StopNote(const state::Stop& stop) {
  std::string shown;
  std::optional<std::string> record;
  if (state::WritesStopRecord(stop.id)) {
    std::string error;
    const std::string text = stop.Text();
    const std::string path =
        WriteStopRecord(stop.note.empty() ? text : text + "\n" + stop.note, error);
    if (path.empty()) {
      shown = "停止の記録を保存できませんでした。（" + error + "）";
    } else {
      shown = "停止の記録: " + path;
      record = FileNameOf(path);
    }
  }
  // Told now: its box may wait for hours on an unattended day.
  NotifyRunEndingNow(stop, record);
  return shown;
}

std::string MainForm::WriteStopRecord(std::string_view message, std::string& error) {
  platform::Desktop& desktop = platform_.desktop;
  platform::FileSystem& files = platform_.files;
  const platform::LocalTime now = platform_.clock.Now();
  const std::string settings = SettingsFilePath();
  const std::string path = StopRecordPath(settings, now, ".txt");

  StopFacts facts;
  facts.written_at = DateTimeText(now);
  facts.program = form_.caption();
  facts.message = std::string(message);
  facts.step = sequencer_.MtrixState();
  facts.pat_dir = state_.settings.pat_dir;
  for (const auto& [number, step] : sequencer_.steps()) {
    facts.handlers.emplace_back(number, std::string(step.handler_name));
  }
  facts.actions.assign(traced_.trail().entries().begin(), traced_.trail().entries().end());
  facts.pat_boxes = state_.journal.PatBoxesSinceStart();

  for (platform::WindowHandle window : desktop.TopLevelWindows()) {
    const std::optional<platform::WindowFacts> top = desktop.Facts(window);
    if (top && IsPatWindow(*top)) AddTree(desktop, state_.settings, window, 0, facts.windows);
  }

  const std::string pattern = patdata::PatFilePath(state_.settings.pat_dir, "*");
  for (const platform::DirectoryEntry& entry : files.List(pattern)) {
    if ((entry.attributes & platform::kAttributeDirectory) || !IsPatDataFile(entry.name)) continue;
    StopFacts::File file{entry.name, entry.size, entry.modified, {}};
    const platform::ReadResult read =
        files.ReadPrefix(patdata::PatFilePath(state_.settings.pat_dir, entry.name), kLargestRead);
    if (read.status == platform::ReadStatus::kOk) {
      const patdata::PatFileKind kind = patdata::KindOfFile(entry.name);
      file.reading = patdata::InspectionSummary(
          patdata::InspectPatFile(kind, read.bytes, patdata::IsFirstMeetingFile(entry.name)));
    } else {
      file.reading = read.status == platform::ReadStatus::kMissing
                         ? "なくなりました"
                         : "開けません（" + read.error + "）";
    }
    facts.files.push_back(std::move(file));
  }

  const std::string picture = desktop.ScreenPicture();
  if (picture.empty()) {
    facts.screenshot = "画面の写しは撮れませんでした。";
  } else {
    const std::string picture_path = StopRecordPath(settings, now, ".png");
    std::string picture_error;
    facts.screenshot = files.WriteWholeFile(picture_path, picture, picture_error)
                           ? FileNameOf(picture_path)
                           : "画面の写しを保存できませんでした。（" + picture_error + "）";
  }

  if (!files.WriteWholeFile(path, StopRecordText(facts, state_.settings), error)) return {};
  state::JournalEntry written;
  written.kind = state::JournalEntry::Kind::kStopRecord;
  written.time = time_panel_.caption();
  written.file = FileNameOf(path);
  state_.journal.Add(std::move(written));
  return path;
}

}  // namespace velmora::app
