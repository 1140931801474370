#include "sequencer/action_trail.h"

#include <cstdio>

namespace velmora::sequencer {

std::string TrailTime(const platform::LocalTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", time.hour, time.minute, time.second,
                time.millisecond);
  return text;
}

void ActionTrail::Record(std::string action, std::string target, std::string outcome,
                         bool failed) {
  const std::string now = clock_ ? TrailTime(clock_->Now()) : std::string();
  if (!entries_.empty()) {
    TrailEntry& last = entries_.back();
    if (last.step == step_ && last.action == action && last.target == target &&
        last.outcome == outcome) {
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
  entries_.push_back(std::move(entry));
  if (entries_.size() > kKept) entries_.pop_front();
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
