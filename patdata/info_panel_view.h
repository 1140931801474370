#pragma once
// The meeting information panel: PAT's meeting files read into the meeting table and
// the balance, and shown for the user's confirmation.

#include <string_view>

#include "platform/platform.h"
#include "state/program_state.h"
#include "ui/form.h"

namespace velmora::patdata {

// Message when a meeting file is shorter than its block.
inline constexpr std::string_view kMeetingUnreadable = "正常に読取りませんでした。";

// Reads PatDir\Uy-A.jra .. Uy-F.jra (PatDir kept without one trailing "\"), rebuilds
// KaisaiTable (first three files) and BankBalance (first file), writes the taking time,
// the balance and one line per file on the panel, shows IniDataPanel and focuses
// ButInfoOK. Missing files are passed over. A file shorter than its block shows
// kMeetingUnreadable and ends the reading: what the files before it gave stays (with
// no file before it the panel is not shown and BankBalance is 0).
// A file that cannot be opened or a numeric field that is no number throws
// std::runtime_error naming the file and the field; the table, the balance and the
// panel are then left as they were.
// Only this day's meeting files are read (written on the clock's date): one left from an
// earlier day is passed over as missing.
// True when InfoPanelView would have a meeting to show: at least one of the meeting files
// reads before any file that is too short. Throws as InfoPanelView does.
bool MeetingFilesReadable(platform::FileSystem& files, std::string_view pat_dir,
                          const platform::LocalTime& today);

void InfoPanelView(platform::Platform& platform, std::string_view application_title, ui::Form& main,
                   state::ProgramState& state);

}  // namespace velmora::patdata
