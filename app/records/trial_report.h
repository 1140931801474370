#pragma once
// The report of a trial of PAT that buys nothing, Velmora-trial-<date>-<time>.txt beside
// the settings: each step with what it looked for (class, caption, control, file), what it
// found, and OK or the difference, with what to check in help.html's own words; PAT's
// files with the inspector's summary; the ticket that was keyed and not sent. A pure
// function from the facts to the text. The program's own words never hold a secret (a
// paste is named, never shown); what comes from PAT passes through the one mask.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "sequencer/trial_run.h"
#include "state/program_state.h"

namespace velmora::app {

// One of PAT's files a day reads, as the trial found it.
struct TrialFile {
  TrialFile() = default;
  TrialFile(std::string file_name, std::string file_what)
      : name(std::move(file_name)), what(std::move(file_what)) {}

  std::string name;  // "Uy-A.jra"
  std::string what;  // "開催情報"
  bool exists = false;
  std::uint64_t size = 0;
  std::string modified;
  // The inspector's summary (from PAT's bytes), or why the file could not be read.
  std::string reading;
  bool readable = false;  // the program reads it
  // A day needs it: missing or unreadable, it is a difference. Otherwise only noted (no
  // ticket log before PAT's first vote, no result before a race has run).
  bool needed = true;
};

struct TrialReportFacts {
  std::string written_at;  // "2026-03-01 10:12:03"
  std::string program;     // "Velmora Ver1.0d"
  std::string pat_dir;
  std::string pat_program;  // PatDir\Pat98.Exe
  // What PAT's program file is: "1234567 bytes, 2026-02-01 10:00:00"; empty: not found.
  std::string pat_program_stamp;
  sequencer::TrialRecord record;
  std::vector<TrialFile> files;
};

// The differences the trial found: steps and files.
int TrialDifferences(const TrialReportFacts& facts);

// The report's text. `help_html` is help.html, whose explanations it quotes; what came
// from PAT is masked with `settings`' subscriber number and PIN.
std::string TrialReportText(const TrialReportFacts& facts, std::string_view help_html,
                            const state::Settings& settings);

// "C:\Velmora\Velmora-trial-20260301-101203.txt" for "C:\Velmora\Velmora.set" at 10:12:03.
std::string TrialReportPath(std::string_view settings_file, const platform::LocalTime& at);
// True when the file `name` is a trial's report.
bool IsTrialReportName(std::string_view name);

// True when `report` (a trial's report) found no difference with PAT's program
// `pat_program` as `pat_program_stamp` says it is now: a trial has passed since the
// program last changed.
bool TrialPassedFor(std::string_view report, std::string_view pat_program,
                    std::string_view pat_program_stamp);

// The box the trial ends with.
std::string TrialEndMessage(int differences, std::string_view report_path);

}  // namespace velmora::app
