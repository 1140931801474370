#include "sequencer/action_trail.h"

#include <cstdio>

namespace velmora::sequencer {

std::string TrailTime(const platform::LocalTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", time.hour, time.minute, time.second,
                time.millisecond);
  return text;
}

void ActionTrail::Record(std::string action, std::string target, std::string outcome, bool failed,
                         std::string window) {
  const platform::LocalTime now = clock_ ? clock_->Now() : platform::LocalTime{};
  if (!entries_.empty()) {
    TrailEntry& last = entries_.back();
    if (last.step == step_ && last.action == action && last.target == target &&
        last.outcome == outcome && last.waited_ms == 0 && last.at_stop == stopping_) {
      ++last.repeats;
      last.last_time = now;
      last.call = call_;
      return;
    }
  }
  TrailEntry entry;
  entry.time = now;
  entry.last_time = now;
  entry.step = step_;
  entry.call = call_;
  entry.action = std::move(action);
  entry.target = std::move(target);
  entry.outcome = std::move(outcome);
  entry.failed = failed;
  entry.window = std::move(window);
  entry.at_stop = stopping_;
  entries_.push_back(std::move(entry));
  if (entries_.size() > kKept) entries_.pop_front();
}

void ActionTrail::RecordWait(int ms) {
  if (!entries_.empty()) {
    TrailEntry& last = entries_.back();
    if (last.step == step_ && last.call == call_ && last.waited_ms == 0 && last.action != "wait") {
      last.waited_ms = ms;
      // A repeat of the action with its wait merges with it again.
      if (entries_.size() >= 2) {
        TrailEntry& before = entries_[entries_.size() - 2];
        if (before.step == last.step && before.action == last.action &&
            before.target == last.target && before.outcome == last.outcome &&
            before.waited_ms == ms && before.at_stop == last.at_stop) {
          before.repeats += last.repeats;
          before.last_time = last.last_time;
          before.call = last.call;
          entries_.pop_back();
        }
      }
      return;
    }
  }
  Record("wait", std::to_string(ms) + "ms", "", false);
}

void ActionTrail::Enter(std::int32_t step) {
  step_ = step;
  ++call_;
}

void ActionTrail::Clear() {
  entries_.clear();
  clipboard.clear();
}

}  // namespace velmora::sequencer
