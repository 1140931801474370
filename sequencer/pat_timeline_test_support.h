#pragma once
// Test support: what reached PAT's windows in the simulated world, in order, each with
// the virtual time since the one before, as readable lines ("+100 post grid key Up"), and
// a builder for the lines a step is expected to produce. Comparing the two checks the
// waits between the messages as well as the messages.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/sim/sim_world.h"
#include "platform/window_messages.h"

namespace velmora::sequencer::testing_support {

inline std::string KeyName(std::uintptr_t key) {
  switch (key) {
    case platform::kVkUp:
      return "Up";
    case platform::kVkDown:
      return "Down";
    case platform::kVkLeft:
      return "Left";
    case platform::kVkRight:
      return "Right";
    case platform::kVkReturn:
      return "Enter";
    case platform::kVkTab:
      return "Tab";
    default:
      return std::to_string(key);
  }
}

inline std::string MessageText(const platform::sim::MessageRecord& m) {
  std::string text = m.posted ? "post " : "send ";
  switch (m.message) {
    case platform::kWmSetFocus:
      text += "focus";
      if (m.wparam != 0 || m.lparam != 1) text += " " + std::to_string(m.lparam);
      break;
    case platform::kBmClick:
      text += "click";
      break;
    case platform::kWmPaste:
      text += "paste";
      break;
    case platform::kWmKeyDown:
      text += "key " + KeyName(m.wparam);
      if (m.lparam != 1) text += " lp" + std::to_string(m.lparam);
      break;
    default:
      text += "message " + std::to_string(m.message);
      break;
  }
  return text;
}

// The messages, moves and foregrounds that reached the windows named in `names` since
// `start_ms`: "+<ms since the one before> <what> <window name>".
inline std::vector<std::string> Timeline(const platform::sim::SimWorld& world,
                                         const std::map<platform::WindowHandle, std::string>& names,
                                         std::int64_t start_ms) {
  struct Entry {
    std::int64_t at_ms;
    std::size_t order;  // messages delivered before it, then actions before messages
    int kind;           // 0: window action, 1: message
    std::string text;
  };
  std::vector<Entry> entries;
  const auto& messages = world.messages();
  for (std::size_t i = 0; i < messages.size(); ++i) {
    const auto& m = messages[i];
    auto name = names.find(m.window);
    if (name == names.end() || m.at_ms < start_ms) continue;
    std::string text = MessageText(m);
    text.insert(text.find(' ') + 1, name->second + " ");
    entries.push_back({m.at_ms, i, 1, text});
  }
  for (const auto& a : world.window_actions()) {
    auto name = names.find(a.window);
    if (name == names.end() || a.at_ms < start_ms) continue;
    std::string text = a.kind == platform::sim::WindowAction::Kind::kMove
                           ? "move " + name->second + " to " + std::to_string(a.rect.left) + "," +
                                 std::to_string(a.rect.top)
                           : "foreground " + name->second;
    entries.push_back({a.at_ms, a.after_messages, 0, text});
  }
  // In the order they happened: an action recorded after n messages comes before the
  // (n+1)-th message.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.kind < b.kind;
  });
  std::vector<std::string> lines;
  std::int64_t previous = start_ms;
  for (const Entry& e : entries) {
    lines.push_back("+" + std::to_string(e.at_ms - previous) + " " + e.text);
    previous = e.at_ms;
  }
  return lines;
}

// The expected lines, written as waits and actions in the order a step does them.
class Expected {
 public:
  Expected& Wait(std::int64_t ms) {
    pending_ms_ += ms;
    return *this;
  }
  Expected& Then(const std::string& what) {
    lines_.push_back("+" + std::to_string(pending_ms_) + " " + what);
    pending_ms_ = 0;
    return *this;
  }
  // `what` `times` times, with `wait_ms` after each.
  Expected& Repeat(int times, const std::string& what, std::int64_t wait_ms = 0) {
    for (int i = 0; i < times; ++i) Then(what).Wait(wait_ms);
    return *this;
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  std::int64_t pending_ms_ = 0;
};

}  // namespace velmora::sequencer::testing_support
