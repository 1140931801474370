#include "tools/day_trace.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/settings/sandbox_settings.h"
#include "harness/pat_folder.h"
#include "harness/simulated_day.h"
#include "platform/text_codec.h"
#include "standin/scenario_generator.h"
#include "standin/scenario_parser.h"

namespace velmora::tools {
namespace {

namespace fs = std::filesystem;

// The bet rules the pinned days are played with (UTF-8; written as code page 932).
constexpr struct {
  const char* name;
  const char* settings;
} kRules[] = {
    {"nothing bought", "[買い方]\r\n方法=1\r\n"},
    {"win favourite", "[買い方]\r\n方法=2\r\n購入勝式=1\r\n馬人気=0\r\n条件倍率=0\r\n"},
    {"place favourite", "[買い方]\r\n方法=2\r\n購入勝式=2\r\n馬人気=0\r\n条件倍率=0\r\n"},
    {"horses for races 1, 3, 5",
     "[買い方]\r\n方法=1\r\n購入勝式=1\r\n[買い目]\r\n1Race=3\r\n3Race=3\r\n5Race=3\r\n"},
};

// The faults the flow tests add to the full day.
constexpr const char* kFlowFaults[] = {
    "fault reject-ticket race=1 count=1 status=0102",
    "fault reject-ticket race=3 count=4 status=0051",
    "fault short-file file=ticket-log race=1 count=1 delay=6s",
    "fault missing-file file=ticket-log race=1 count=1 delay=20s",
    "fault missing-file file=ticket-log race=1 count=1 delay=60s",
    "fault missing-file file=ticket-log race=1 count=1",
    "fault communication-error phase=vote count=1",
    "fault short-file file=race-card race=1 count=1",
};

// Races 80 minutes apart: the odds wait (7200 ticks, an hour) runs out before race 2.
constexpr char kLongGapDay[] = R"(date 2026-03-01
account subscriber=12345678 pin=8147 balance=100000
timing communication=3s window=300ms
meeting 阪神 kai=2 nichi=6
  fill races=11 seed=5 first-post=10:05 every=80m
)";

std::string SettingsFor(const standin::Scenario& scenario, std::string_view rule_utf8,
                        std::string_view extra_utf8 = {}) {
  const standin::Account& account = scenario.account;
  return app::SandboxSettings(
      platform::Utf8ToCp932(std::string(rule_utf8) + std::string(extra_utf8)), account.subscriber,
      account.pin, harness::kPatFolder);
}

standin::Scenario Parse(std::string_view text, std::string_view what) {
  standin::ScenarioParseResult parsed = standin::ParseScenario(text);
  if (!parsed.ok()) throw std::runtime_error(std::string(what) + ": " + parsed.error);
  return *parsed.scenario;
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Text on one line: control characters, "\" and bytes above 0x7E escaped.
std::string Escaped(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20 || c > 0x7E) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void AppendLine(std::string& trace, const char* format, auto... values) {
  char line[256];
  std::snprintf(line, sizeof line, format, values...);
  trace += line;
  trace += '\n';
}

// Every file of the machine, in the order of their paths, in rows of 32 bytes; a path
// reads from its drive's letter with "/" between names ("C/Pat98/Uy-A.jra").
void AppendFiles(std::string& trace, const platform::sim::SimWorld& world) {
  std::vector<std::pair<fs::path, std::string>> files;
  for (const std::string& path : world.FilePaths()) {
    std::string relative = path.substr(0, 1) + path.substr(2);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    files.emplace_back(fs::path(relative), path);
  }
  std::sort(files.begin(), files.end());
  for (const auto& [relative, path] : files) {
    const std::string bytes = world.ReadFile(path).value_or("");
    trace +=
        "file " + Escaped(relative.generic_string()) + " " + std::to_string(bytes.size()) + "\n";
    for (std::size_t row = 0; row < bytes.size(); row += 32) {
      std::string line = " ";
      for (std::size_t i = row; i < std::min(bytes.size(), row + 32); ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(bytes[i]));
        line += hex;
      }
      trace += line + "\n";
    }
  }
}

std::string Trace(const platform::sim::SimWorld& world, app::MainForm& main) {
  std::string trace;
  for (const platform::sim::MessageRecord& m : world.messages()) {
    AppendLine(trace, "msg %lld %llx %x %llx %llx %s", static_cast<long long>(m.at_ms),
               static_cast<unsigned long long>(m.window), m.message,
               static_cast<unsigned long long>(m.wparam), static_cast<unsigned long long>(m.lparam),
               m.posted ? "posted" : "sent");
  }
  for (const platform::sim::WindowAction& a : world.window_actions()) {
    AppendLine(trace, "%s %lld %llx %d,%d,%d,%d after %zu",
               a.kind == platform::sim::WindowAction::Kind::kMove ? "move" : "foreground",
               static_cast<long long>(a.at_ms), static_cast<unsigned long long>(a.window),
               a.rect.left, a.rect.top, a.rect.right, a.rect.bottom, a.after_messages);
  }
  for (const platform::sim::ShownMessageBox& box : world.message_boxes()) {
    trace += "box " + std::to_string(box.at_ms) + " " + Escaped(box.caption) + " | " +
             Escaped(box.text) + "\n";
  }
  for (const platform::sim::SimWorld::ShellRequest& r : world.shell_requests()) {
    trace += "shell " + Escaped(r.file) + " | " + Escaped(r.parameters) + " | " +
             Escaped(r.directory) + " | " + std::to_string(r.show_mode) + " " +
             std::to_string(r.result) + "\n";
  }
  const sequencer::Sequencer& run = main.sequencer();
  AppendLine(trace, "end %lld step %d ticks %d", static_cast<long long>(world.now_ms()),
             run.MtrixState(), run.MtrixTicks());
  trace += "clipboard " + Escaped(world.clipboard_text().value_or("(none)")) + "\n";
  AppendFiles(trace, world);
  return trace;
}

}  // namespace

std::string PlayAndTraceDay(const SimDay& day, bool pass_quiet_ticks,
                            platform::sim::SimWorld::TickCounts* ticks) {
  app::SimulatedDay sim(day.scenario, day.settings, day.start);
  sim.world().SetPassingQuietTicks(pass_quiet_ticks);
  sim.StartProgram();
  sim.PlayToEnd();
  if (ticks) *ticks = sim.world().tick_counts();
  return Trace(sim.world(), sim.program());
}

std::string FirstDifference(std::string_view a, std::string_view b) {
  if (a == b) return {};
  std::size_t line = 1;
  for (;;) {
    const std::size_t a_end = a.find('\n');
    const std::size_t b_end = b.find('\n');
    const std::string_view a_line = a.substr(0, a_end);
    const std::string_view b_line = b.substr(0, b_end);
    if (a_line != b_line || a_end == std::string_view::npos || b_end == std::string_view::npos) {
      return "line " + std::to_string(line) + ":\n  " + std::string(a_line) + "\n  " +
             std::string(b_line);
    }
    a.remove_prefix(a_end + 1);
    b.remove_prefix(b_end + 1);
    ++line;
  }
}

std::vector<SimDay> PinnedDays() {
  std::vector<SimDay> days;
  std::vector<fs::path> scenarios;
  for (const fs::directory_entry& entry : fs::directory_iterator(VELMORA_SCENARIO_DIR)) {
    if (entry.path().extension() == ".scn") scenarios.push_back(entry.path());
  }
  std::sort(scenarios.begin(), scenarios.end());
  for (const fs::path& path : scenarios) {
    const standin::Scenario scenario = Parse(ReadWhole(path), path.filename().string());
    for (const auto& rule : kRules) {
      days.push_back({path.filename().string() + ", " + rule.name, scenario,
                      SettingsFor(scenario, rule.settings)});
    }
  }
  const std::string full_day = ReadWhole(fs::path(VELMORA_SCENARIO_DIR) / "full-day.scn");
  for (const char* fault : kFlowFaults) {
    const standin::Scenario scenario = Parse(full_day + fault + "\n", fault);
    days.push_back({std::string("full-day.scn, ") + fault, scenario,
                    SettingsFor(scenario, kRules[3].settings),
                    platform::LocalTime{2026, 3, 1, 9, 40, 0, 0}});
  }
  // The step machine's fastest and slowest speeds.
  const standin::Scenario full = Parse(full_day, "full-day.scn");
  for (const char* speed : {"1", "5"}) {
    days.push_back({std::string("full-day.scn, win favourite, speed ") + speed, full,
                    SettingsFor(full, kRules[1].settings,
                                std::string("[Option]\r\nPatControlSpeed=") + speed + "\r\n")});
  }
  const standin::Scenario gap = Parse(kLongGapDay, "the long gap");
  days.push_back(
      {"80 minutes between races, nothing bought", gap, SettingsFor(gap, kRules[0].settings)});
  return days;
}

SimDay GeneratedDay(std::uint64_t seed) {
  standin::GeneratorOptions options;
  options.seed = seed;
  options.first_post = standin::TimeSpec{false, 10 * 3600};
  options.year = 2026, options.month = 3, options.day = 1;
  const standin::Scenario scenario = standin::GenerateScenario(options);
  return {"generated day, seed " + std::to_string(seed), scenario,
          SettingsFor(scenario, kRules[1].settings)};
}

}  // namespace velmora::tools
