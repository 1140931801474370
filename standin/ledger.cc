#include "standin/ledger.h"

#include <charconv>
#include <cstdio>

namespace velmora::standin {
namespace {

constexpr std::string_view kHeader =
    "# PAT stand-in ledger: one line per ticket and per payout (see docs/scenario-format.md)\n";

std::string BetTypeWord(int bet_type) {
  if (bet_type == 1) return "win";
  if (bet_type == 2) return "place";
  return std::to_string(bet_type);
}

bool ParseInt(std::string_view text, int& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool ParseDateTime(std::string_view date, std::string_view time, platform::LocalTime& out) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-' || time.size() != 8 || time[2] != ':' ||
      time[5] != ':') {
    return false;
  }
  return ParseInt(date.substr(0, 4), out.year) && ParseInt(date.substr(5, 2), out.month) &&
         ParseInt(date.substr(8, 2), out.day) && ParseInt(time.substr(0, 2), out.hour) &&
         ParseInt(time.substr(3, 2), out.minute) && ParseInt(time.substr(6, 2), out.second);
}

// Parses one non-comment line; returns the reason when it cannot.
std::string ParseLine(std::string_view line, LedgerEntry& entry) {
  std::vector<std::string_view> words = Words(line);
  if (words.size() < 3) return "expected date, time, kind and fields";
  if (!ParseDateTime(words[0], words[1], entry.time)) return "bad date or time";
  if (words[2] == "ticket") {
    entry.kind = LedgerKind::kTicket;
  } else if (words[2] == "payout") {
    entry.kind = LedgerKind::kPayout;
  } else {
    return "unknown kind \"" + std::string(words[2]) + "\"";
  }
  bool seen_balance = false;
  for (std::size_t i = 3; i < words.size(); ++i) {
    std::size_t eq = words[i].find('=');
    if (eq == std::string_view::npos)
      return "expected key=value, found \"" + std::string(words[i]) + "\"";
    std::string_view key = words[i].substr(0, eq);
    std::string_view value = words[i].substr(eq + 1);
    bool ok = true;
    if (key == "course") {
      ok = ParseInt(value, entry.course_code);
    } else if (key == "race") {
      ok = ParseInt(value, entry.race);
    } else if (key == "type") {
      entry.bet_type = value == "win" ? 1 : value == "place" ? 2 : 0;
      ok = entry.bet_type != 0 || ParseInt(value, entry.bet_type);
    } else if (key == "horse") {
      ok = ParseInt(value, entry.horse);
    } else if (key == "units") {
      ok = ParseInt(value, entry.units);
    } else if (key == "amount") {
      ok = ParseInt(value, entry.amount_yen);
    } else if (key == "status") {
      entry.status = std::string(value);
    } else if (key == "by") {
      entry.by_hand = value == "hand";
      ok = entry.by_hand;
    } else if (key == "balance") {
      ok = ParseInt(value, entry.balance_after_yen);
      seen_balance = true;
    } else {
      return "unknown key \"" + std::string(key) + "\"";
    }
    if (!ok) return "bad value for " + std::string(key);
  }
  if (!seen_balance) return "balance= is missing";
  return {};
}

}  // namespace

std::string FormatLedgerLine(const LedgerEntry& entry) {
  const platform::LocalTime& t = entry.time;
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  std::string line = stamp;
  line += entry.kind == LedgerKind::kTicket ? " ticket" : " payout";
  line += " course=" + std::to_string(entry.course_code) + " race=" + std::to_string(entry.race) +
          " type=" + BetTypeWord(entry.bet_type) + " horse=" + std::to_string(entry.horse);
  if (entry.kind == LedgerKind::kTicket) line += " units=" + std::to_string(entry.units);
  line += " amount=" + std::to_string(entry.amount_yen);
  if (entry.kind == LedgerKind::kTicket) line += " status=" + entry.status;
  line += " balance=" + std::to_string(entry.balance_after_yen);
  if (entry.by_hand) line += " by=hand";
  return line;
}

LedgerReadResult ParseLedger(std::string_view text) {
  LedgerReadResult result;
  std::size_t start = 0;
  int number = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos || line[0] == '#') continue;
    LedgerEntry entry;
    std::string error = ParseLine(line, entry);
    if (!error.empty()) {
      result.error = "line " + std::to_string(number) + ": " + error;
      return result;
    }
    result.entries.push_back(std::move(entry));
  }
  return result;
}

std::optional<LedgerReadResult> ReadLedger(PatDirectory& directory) {
  platform::ReadResult read = directory.Read(kLedgerFileName);
  if (read.status == platform::ReadStatus::kMissing) return std::nullopt;
  if (read.status != platform::ReadStatus::kOk) {
    LedgerReadResult result;
    result.error =
        "cannot open the ledger " + directory.PathOf(kLedgerFileName) + ": " + read.error;
    return result;
  }
  return ParseLedger(
      std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
}

bool AppendLedgerEntry(PatDirectory& directory, const LedgerEntry& entry, std::string& error) {
  std::string text = directory.Size(kLedgerFileName) ? "" : std::string(kHeader);
  text += FormatLedgerLine(entry);
  text += '\n';
  std::string reason;
  if (!directory.Append(kLedgerFileName, text, reason)) {
    error = "cannot write to the ledger " + directory.PathOf(kLedgerFileName) + ": " + reason;
    return false;
  }
  return true;
}

}  // namespace velmora::standin
