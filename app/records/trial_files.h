#pragma once
// PAT's files as a day reads them, each read with the program's own readers for the
// trial's report: the meeting files, the card and odds of the race the trial fetched, the
// ticket log and the ticket its latest entry names, and the chosen meeting's latest result
// if there is one. Reading only: nothing is written.

#include <string_view>
#include <vector>

#include "app/records/trial_report.h"
#include "platform/file_system.h"
#include "sequencer/trial_run.h"

namespace velmora::app {

std::vector<TrialFile> ReadTrialFiles(platform::FileSystem& files, std::string_view pat_dir,
                                      const sequencer::TrialRecord& record);

// True when a trial's report beside `settings_file` found no difference with PAT's
// program (PatDir\Pat98.Exe) as it is now: a trial has passed since the program last
// changed.
bool TrialPassed(platform::FileSystem& files, std::string_view settings_file,
                 std::string_view pat_dir);

// What PAT's program file `name` in `pat_dir` is, for telling a later change:
// "1234567 bytes, 2026-02-01 10:00:00"; empty when there is no such file.
std::string ProgramStamp(platform::FileSystem& files, std::string_view pat_dir,
                         std::string_view name);

}  // namespace velmora::app
