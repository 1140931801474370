#include "platform/sim/ini_text.h"

#include <vector>

#include "platform/text_codec.h"

namespace velmora::platform::sim {
namespace {

struct Line {
  std::string_view text;        // without its line break
  std::string_view terminator;  // "\r\n", "\n" or "" for the last line
};

std::vector<Line> SplitLines(std::string_view bytes) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(Line{bytes.substr(start), {}});
      break;
    }
    std::size_t text_end = (end > start && bytes[end - 1] == '\r') ? end - 1 : end;
    lines.push_back(
        Line{bytes.substr(start, text_end - start), bytes.substr(text_end, end + 1 - text_end)});
    start = end + 1;
  }
  return lines;
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The section name of a header line "[name]", as UTF-8; nullopt for other lines.
// Decoded first, so that a double-byte character whose second byte is ']' is no end.
std::optional<std::string> SectionName(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
  const std::string utf8 = Cp932ToUtf8(trimmed.substr(1));
  const std::size_t close = utf8.find(']');
  return std::string(Trim(std::string_view(utf8).substr(0, close)));
}

struct Entry {
  std::string_view key;    // raw bytes, trimmed
  std::string_view value;  // raw bytes, trimmed
  bool has_value = true;   // false for a line without '=': the key reads as missing
};

// '=' (0x3D) is never part of a double-byte character, so raw bytes can be split at it.
std::optional<Entry> EntryOf(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
  const std::size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return Entry{trimmed, {}, false};
  return Entry{Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1)), true};
}

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

std::string_view CapValue(std::string_view value) {
  if (value.size() <= kIniValueCap) return value;
  std::size_t end = 0;
  while (end < kIniValueCap) {
    const std::size_t width = IsLeadByte(static_cast<unsigned char>(value[end])) ? 2 : 1;
    if (end + width > kIniValueCap) break;
    end += width;
  }
  return value.substr(0, end);
}

}  // namespace

std::optional<std::string> IniLookup(std::string_view file_bytes, std::string_view section,
                                     std::string_view key) {
  bool in_section = false;
  for (const Line& line : SplitLines(file_bytes)) {
    if (std::optional<std::string> name = SectionName(line.text)) {
      in_section = EqualsIgnoringAsciiCase(*name, section);
      continue;
    }
    if (!in_section) continue;
    const std::optional<Entry> entry = EntryOf(line.text);
    if (!entry || !EqualsIgnoringAsciiCase(Cp932ToUtf8(entry->key), key)) continue;
    if (!entry->has_value) return std::nullopt;
    std::string_view value = entry->value;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return Cp932ToUtf8(CapValue(value));
  }
  return std::nullopt;
}

std::string IniUpdate(std::string_view file_bytes, std::string_view section, std::string_view key,
                      std::string_view value) {
  const std::vector<Line> lines = SplitLines(file_bytes);
  const std::string new_entry = Utf8ToCp932(key) + "=" + Utf8ToCp932(value);

  std::optional<std::size_t> section_line;  // header of the first matching section
  std::optional<std::size_t> key_line;      // the key within it
  std::optional<std::size_t> last_entry;    // last non-blank line of that section
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (std::optional<std::string> name = SectionName(lines[i].text)) {
      if (section_line) break;
      if (EqualsIgnoringAsciiCase(*name, section)) {
        section_line = i;
        last_entry = i;
      }
      continue;
    }
    if (!section_line) continue;
    if (!Trim(lines[i].text).empty()) last_entry = i;
    const std::optional<Entry> entry = EntryOf(lines[i].text);
    if (entry && EqualsIgnoringAsciiCase(Cp932ToUtf8(entry->key), key)) {
      key_line = i;
      break;
    }
  }

  std::string out;
  auto append_line = [&out](std::string_view text, std::string_view terminator) {
    out.append(text);
    out.append(terminator.empty() ? std::string_view("\r\n") : terminator);
  };
  if (!section_line) {
    for (const Line& line : lines) append_line(line.text, line.terminator);
    append_line("[" + Utf8ToCp932(section) + "]", {});
    append_line(new_entry, {});
    return out;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (key_line && i == *key_line) {
      // The key keeps its spelling; only the value changes.
      const std::optional<Entry> entry = EntryOf(lines[i].text);
      append_line(std::string(entry->key) + "=" + Utf8ToCp932(value), lines[i].terminator);
      continue;
    }
    append_line(lines[i].text, lines[i].terminator);
    if (!key_line && i == *last_entry) append_line(new_entry, {});
  }
  return out;
}

}  // namespace velmora::platform::sim
