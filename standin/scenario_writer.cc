#include "standin/scenario_writer.h"

#include <cstdio>

namespace velmora::standin {
namespace {

// A word as the parser reads it back: quoted when it is empty or holds a blank, a
// quote, a backslash, a '#' or (for a word without key) an '='.
std::string Word(std::string_view text, bool keyed = false) {
  bool quote = text.empty() && !keyed;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '"' || c == '\\' || c == '#' || (!keyed && c == '=')) {
      quote = true;
    }
  }
  if (!quote) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

std::string Key(std::string_view key, std::string_view value) {
  return " " + std::string(key) + "=" + Word(value, true);
}

std::string Key(std::string_view key, int value) { return Key(key, std::to_string(value)); }

std::string OddsWord(int tenths) {
  if (tenths <= 0) return "-";
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

template <typename T, typename F>
std::string List(const std::vector<T>& items, F format) {
  std::string out;
  for (const T& item : items) {
    if (!out.empty()) out += ",";
    out += format(item);
  }
  return out;
}

void WriteRace(const Race& race, std::string& out) {
  out += "  race " + std::to_string(race.number) + Key("post", FormatTimeSpec(race.post_time)) +
         Key("surface", race.surface) + Key("distance", race.distance_m) +
         Key("title1", race.title1) + Key("title2", race.title2) + "\n";
  for (const Horse& horse : race.horses) {
    out += "    horse " + std::to_string(horse.number) + " " + Word(horse.name) + " " +
           Word(horse.rider) + (horse.scratched ? " scratched" : "") + "\n";
  }
  for (const OddsSnapshot& snapshot : race.odds) {
    out += "    odds " + FormatTimeSpec(snapshot.at);
    for (int tenths : snapshot.win_odds_tenths) out += " " + OddsWord(tenths);
    out += "\n";
  }
  if (!race.finish_order.empty()) {
    out += "    result" +
           Key("order", List(race.finish_order, [](int n) { return std::to_string(n); }));
    if (!race.race_time.empty()) out += Key("time", race.race_time);
    if (!race.margins.empty()) {
      out += Key("margins", List(race.margins, [](const std::string& m) { return m; }));
    }
    if (!race.going_turf.empty()) out += Key("turf", race.going_turf);
    if (!race.going_dirt.empty()) out += Key("dirt", race.going_dirt);
    out += Key("win", race.win_payout_yen);
    // Written even when empty: left out, the parser would work place payouts out itself.
    out += Key("place", List(race.place_payouts_yen, [](int yen) { return std::to_string(yen); }));
    out += "\n";
  }
}

void WriteFault(const Fault& fault, std::string& out) {
  const Fault defaults;
  out += "fault " + std::string(FaultKindName(fault.kind)) + Key("count", fault.count);
  bool needs_file = fault.kind == FaultKind::kMissingFile || fault.kind == FaultKind::kShortFile;
  if (needs_file || fault.file != defaults.file) out += Key("file", FileKindName(fault.file));
  if (fault.race != 0) out += Key("race", fault.race);
  if (!fault.phase.empty()) out += Key("phase", fault.phase);
  if (fault.delay_ms != 0) out += Key("delay", std::to_string(fault.delay_ms) + "ms");
  if (!fault.text.empty()) out += Key("text", fault.text);
  if (fault.kind == FaultKind::kHandTicket) {
    if (fault.status != "0000") out += Key("status", fault.status);
  } else if (fault.kind == FaultKind::kRejectTicket || fault.status != defaults.status) {
    out += Key("status", fault.status);
  }
  out += "\n";
}

}  // namespace

std::string FormatScenario(const Scenario& scenario) {
  std::string out = "# PAT stand-in scenario (format: docs/scenario-format.md)\n";
  if (!scenario.title.empty()) out += "title " + Word(scenario.title) + "\n";
  if (!scenario.recorded_folder.empty()) out += "replay " + Word(scenario.recorded_folder) + "\n";
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", scenario.year, scenario.month, scenario.day);
  out += "date " + std::string(date) + "\n";
  const Account& account = scenario.account;
  out += "account" + Key("subscriber", account.subscriber) + Key("pin", account.pin) +
         Key("balance", account.balance_yen) + Key("second", account.second_amount_yen) + "\n";
  out += "timing" + Key("communication", std::to_string(scenario.communication_ms) + "ms") +
         Key("window", std::to_string(scenario.window_delay_ms) + "ms") + "\n";
  const Behaviour& behaviour = scenario.behaviour;
  if (behaviour != Behaviour{}) {
    out += "behaviour";
    if (behaviour.vote_form_kept) out += Key("vote-form", "kept");
    if (behaviour.log_wrap_restart) out += Key("log-wrap", "restart");
    if (behaviour.grease) out += Key("grease", "on");
    if (behaviour.ticket_names_cyclic) out += Key("ticket-names", "cyclic");
    out += "\n";
  }
  if (scenario.ticket_log_at_start) {
    out += "ticket-log" + Key("entries", *scenario.ticket_log_at_start) + "\n";
  }
  if (scenario.stale_files) out += "stale-files\n";
  if (!scenario.vote_window_without.empty()) {
    out += "vote-window" +
           Key("without",
               List(scenario.vote_window_without, [](const std::string& name) { return name; })) +
           "\n";
  }
  for (const Meeting& meeting : scenario.meetings) {
    out += "\n";
    std::string_view name = CourseNameOf(meeting.course_code);
    out += "meeting " + (name.empty() ? std::to_string(meeting.course_code) : std::string(name)) +
           Key("year", meeting.year) + Key("kai", meeting.kai) + Key("nichi", meeting.nichi) +
           Key("open", meeting.open_flags) + "\n";
    for (const Race& race : meeting.races) WriteRace(race, out);
  }
  if (!scenario.faults.empty()) out += "\n";
  for (const Fault& fault : scenario.faults) WriteFault(fault, out);
  return out;
}

}  // namespace velmora::standin
