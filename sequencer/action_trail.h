#pragma once
// The last actions a run took on PAT, with their times: finds, keys, clicks, pastes,
// file reads and waits, for the record written when a run stops. A paste is noted by
// what it was (the subscriber number, the PIN), never by its text. The same action met
// again at once with the same outcome (a step looking for its window tick after tick)
// is counted on one line.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "platform/clock.h"

namespace velmora::sequencer {

struct TrailEntry {
  // When it first happened and when last (repeats); formatted only for the record.
  platform::LocalTime time;
  platform::LocalTime last_time;
  std::int32_t step = 0;   // the step running it
  std::uint64_t call = 0;  // the handler call (or tick) it happened in
  std::string action;      // "find", "child", "send", "post", "move", "foreground", "clipboard",
                           // "read", "wait"
  std::string target;      // what it was done to or looked for
  std::string outcome;     // what came of it
  std::string window;      // the caption of the top-level window it went to, if any
  bool failed = false;     // looked for and not found, not answered, file missing
  bool at_stop = false;    // done while the run was stopping (a box answered at a time-out)
  int waited_ms = 0;       // the wait that followed it
  int repeats = 1;
};

// "HH:MM:SS.mmm".
std::string TrailTime(const platform::LocalTime& time);

class ActionTrail {
 public:
  // How many actions are kept.
  static constexpr std::size_t kKept = 50;

  explicit ActionTrail(platform::Clock* clock = nullptr) : clock_(clock) {}

  // Notes an action of the current step and call, stamped with the clock's time.
  void Record(std::string action, std::string target, std::string outcome, bool failed,
              std::string window = {});
  // Notes a wait: with the action before it when that has none yet, else on its own.
  void RecordWait(int ms);
  // Whether what follows is done while the run stops.
  void SetStopping(bool stopping) { stopping_ = stopping; }
  // The step now running, and the start of one more handler call (or tick).
  void Enter(std::int32_t step);
  std::int32_t step() const { return step_; }
  std::uint64_t call() const { return call_; }
  // Oldest first.
  const std::deque<TrailEntry>& entries() const { return entries_; }
  void Clear();

  // What the clipboard holds, as a paste shows it ("<PIN>", "\"100\"").
  std::string clipboard;
  // The name the next text put on the clipboard is noted by ("<PIN>"): a secret is named
  // by the one who pastes it, never recognised by its text.
  void NameNextClipboardText(std::string name) { next_clipboard_name_ = std::move(name); }
  std::string TakeClipboardName() { return std::exchange(next_clipboard_name_, {}); }

 private:
  std::string next_clipboard_name_;
  platform::Clock* clock_;
  std::deque<TrailEntry> entries_;
  std::int32_t step_ = 0;
  std::uint64_t call_ = 0;
  bool stopping_ = false;
};

}  // namespace velmora::sequencer
