#pragma once
// The record of a run that stopped for any reason other than the day's end or the user's
// stop: what the step was waiting for, PAT's windows with their controls, the last actions
// on PAT, PAT's files as the program reads them, and where the screen's picture lies. A
// pure function from the facts gathered at the stop to the file's text. The program's own
// parts (its times, names, steps, message, its readings of PAT's files, which show no
// digit of the subscriber number) hold no secret and are written as they are; what PAT
// showed (its captions, its words) is masked, and the text of a box typed into is never
// written.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "sequencer/action_trail.h"
#include "state/program_state.h"

namespace velmora::app {

struct StopFacts {
  std::string written_at;  // "2026-03-01 10:12:03"
  std::string program;     // "Velmora Ver1.0d"
  std::string message;     // the message the run stopped with
  std::int32_t step = 0;
  std::string handler;  // "Mtrix_PadocGet"; empty for a step without one
  std::string pat_dir;
  // The step names of the steps met in the trail, by number ("Mtrix_PadocGet").
  std::vector<std::pair<std::int32_t, std::string>> handlers;

  struct Window {
    int depth = 0;  // 0: a top-level window of PAT; 1 its child; ...
    platform::WindowHandle handle = platform::kNoWindow;
    platform::WindowFacts facts;
  };
  std::vector<Window> windows;  // each of PAT's top-level windows followed by its tree
  std::vector<sequencer::TrailEntry> actions;

  struct File {
    std::string name;
    std::uint64_t size = 0;
    std::string modified;
    std::string reading;  // the readers' summary line
  };
  std::vector<File> files;
  std::vector<state::PatBoxNote> pat_boxes;
  std::string screenshot;  // the picture's file name, or why there is none
};

// `settings`: the subscriber number and the PIN to mask in what came from PAT.
std::string StopRecordText(const StopFacts& facts, const state::Settings& settings);

// "C:\Velmora\Velmora-stop-20260301-101203.txt" for "C:\Velmora\Velmora.set" at 10:12:03,
// with `extension` (".txt", ".png").
std::string StopRecordPath(std::string_view settings_file, const platform::LocalTime& at,
                           std::string_view extension);

}  // namespace velmora::app
