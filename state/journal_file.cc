#include "state/journal_file.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <variant>

namespace velmora::state {
namespace {

using Kind = JournalEntry::Kind;

constexpr std::string_view kHeaderHead = "Velmora day journal 1 ";

// The name each kind has in the file. Every kind has one: a kind without a name does not
// build (the switch names them all).
std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::kProgramStarted:
      return "program-started";
    case Kind::kRunStarted:
      return "run-started";
    case Kind::kRunEnded:
      return "run-ended";
    case Kind::kRaceLooked:
      return "race-looked";
    case Kind::kTicket:
      return "ticket";
    case Kind::kResult:
      return "result";
    case Kind::kTicketMoved:
      return "ticket-moved";
    case Kind::kPatBox:
      return "pat-box";
    case Kind::kStopRecord:
      return "stop-record";
    case Kind::kPassedOver:
      return "passed-over";
    case Kind::kTicketUnknown:
      return "ticket-unknown";
  }
  return {};
}

std::optional<Kind> KindNamed(std::string_view name) {
  // The kinds are numbered from 0 up; the first number without a name is past the last.
  for (int value = 0;; ++value) {
    const std::string_view known = KindName(static_cast<Kind>(value));
    if (known.empty()) return std::nullopt;
    if (known == name) return static_cast<Kind>(value);
  }
}

constexpr TicketStage kStages[] = {TicketStage::kKeyed,   TicketStage::kSent,
                                   TicketStage::kSold,    TicketStage::kJudged,
                                   TicketStage::kRefused, TicketStage::kMismatch};

// The members, by their names in the file. A new member is one more row.
using Member =
    std::variant<std::int32_t JournalEntry::*, std::string JournalEntry::*, bool JournalEntry::*,
                 std::optional<std::int32_t> JournalEntry::*, TicketStage JournalEntry::*,
                 BetType JournalEntry::*, LadderStep JournalEntry::*>;
struct Field {
  std::string_view key;
  Member member;
};
const Field kFields[] = {
    {"time", &JournalEntry::time},
    {"ticket", &JournalEntry::ticket},
    {"date", &JournalEntry::date},
    {"course", &JournalEntry::course_code},
    {"kai", &JournalEntry::kaisai_kai},
    {"nichi", &JournalEntry::kaisai_nichi},
    {"race", &JournalEntry::race},
    {"horse", &JournalEntry::horse},
    {"post", &JournalEntry::post_time},
    {"method", &JournalEntry::buy_method},
    {"rank", &JournalEntry::popularity_rank},
    {"odds", &JournalEntry::odds_tenths},
    {"reason", &JournalEntry::reason},
    {"bet", &JournalEntry::bet_type},
    {"stake", &JournalEntry::stake_yen},
    {"step", &JournalEntry::ladder_step},
    {"stage", &JournalEntry::stage},
    {"hit", &JournalEntry::hit},
    {"return", &JournalEntry::return_yen},
    {"after", &JournalEntry::ladder_step_after},
    {"pat-step", &JournalEntry::step},
    {"caption", &JournalEntry::caption},
    {"text", &JournalEntry::text},
    {"message", &JournalEntry::message},
    {"stop", &JournalEntry::stop},
    {"by-user", &JournalEntry::by_user},
    {"file", &JournalEntry::file},
    {"mended", &JournalEntry::mended},
};

std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> made{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      made[n] = c;
    }
    return made;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (crc >> 8);
  }
  return crc ^ 0xFFFFFFFFu;
}

std::string Hex8(std::uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::optional<std::string> Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\\') {
      plain += text[at];
      continue;
    }
    if (++at == text.size()) return std::nullopt;
    switch (text[at]) {
      case '\\':
        plain += '\\';
        break;
      case 't':
        plain += '\t';
        break;
      case 'n':
        plain += '\n';
        break;
      case 'r':
        plain += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return plain;
}

std::optional<std::int32_t> Number(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The member's value as the file writes it; nullopt when it holds its default.
std::optional<std::string> Written(const JournalEntry& entry, const Member& member) {
  static const JournalEntry kDefault;
  return std::visit(
      [&](auto pointer) -> std::optional<std::string> {
        const auto& value = entry.*pointer;
        if (value == kDefault.*pointer) return std::nullopt;
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::int32_t>) {
          return std::to_string(value);
        } else if constexpr (std::is_same_v<Value, std::string>) {
          return Escaped(value);
        } else if constexpr (std::is_same_v<Value, bool>) {
          return std::string(value ? "1" : "0");
        } else if constexpr (std::is_same_v<Value, TicketStage>) {
          return std::string(TicketStageName(value));
        } else if constexpr (std::is_same_v<Value, BetType>) {
          return std::to_string(CodeOf(value));
        } else if constexpr (std::is_same_v<Value, LadderStep>) {
          return std::to_string(value.number());
        } else {
          return value ? std::to_string(*value) : std::string("unknown");
        }
      },
      member);
}

// Sets the member from its text; false when the text is not one the writer writes.
bool Read(JournalEntry& entry, const Member& member, std::string_view text) {
  return std::visit(
      [&](auto pointer) {
        auto& value = entry.*pointer;
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::int32_t>) {
          const std::optional<std::int32_t> number = Number(text);
          if (number) value = *number;
          return number.has_value();
        } else if constexpr (std::is_same_v<Value, std::string>) {
          std::optional<std::string> plain = Unescaped(text);
          if (plain) value = std::move(*plain);
          return plain.has_value();
        } else if constexpr (std::is_same_v<Value, bool>) {
          value = text == "1";
          return text == "1" || text == "0";
        } else if constexpr (std::is_same_v<Value, TicketStage>) {
          for (const TicketStage stage : kStages) {
            if (TicketStageName(stage) == text) {
              value = stage;
              return true;
            }
          }
          return false;
        } else if constexpr (std::is_same_v<Value, BetType>) {
          const std::optional<std::int32_t> code = Number(text);
          const std::optional<BetType> type = code ? BetTypeOfCode(*code) : std::nullopt;
          if (type) value = *type;
          return type.has_value();
        } else if constexpr (std::is_same_v<Value, LadderStep>) {
          // A step outside the ladder may be held (a table set wrong); the file keeps it.
          const std::optional<std::int32_t> number = Number(text);
          if (number) value = LadderStep(*number);
          return number.has_value();
        } else {
          if (text == "unknown") {
            value = std::nullopt;
            return true;
          }
          const std::optional<std::int32_t> number = Number(text);
          if (number) value = *number;
          return number.has_value();
        }
      },
      member);
}

// One line without its line end: the entry, or why it cannot be read.
std::variant<JournalEntry, std::string> ParseLine(std::string_view line) {
  if (line.size() < 9 || line[8] != '\t') return std::string("チェックサムがありません");
  const std::string_view body = line.substr(9);
  if (Hex8(Crc32(body)) != line.substr(0, 8)) return std::string("チェックサムが合いません");
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t tab = body.find('\t', start);
    parts.push_back(body.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  const std::optional<Kind> kind = KindNamed(parts[0]);
  if (!kind) return "知らない種類の記録です（" + std::string(parts[0]) + "）";
  JournalEntry entry;
  entry.kind = *kind;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::size_t equals = parts[i].find('=');
    const std::string_view key = parts[i].substr(0, equals);
    const Field* field = nullptr;
    for (const Field& known : kFields) {
      if (known.key == key) field = &known;
    }
    if (equals == std::string_view::npos || !field ||
        !Read(entry, field->member, parts[i].substr(equals + 1))) {
      return "読めない項目があります（" + std::string(key) + "）";
    }
  }
  return entry;
}

std::string LineName(std::size_t number) { return std::to_string(number) + "行目"; }

}  // namespace

std::string JournalFileHeader(std::int32_t date) {
  return std::string(kHeaderHead) + std::to_string(date) + "\n";
}

std::string JournalFileLine(const JournalEntry& entry) {
  std::string body(KindName(entry.kind));
  for (const Field& field : kFields) {
    if (const std::optional<std::string> value = Written(entry, field.member)) {
      body += '\t';
      body += field.key;
      body += '=';
      body += *value;
    }
  }
  const std::string closing = entry.kind == Kind::kProgramStarted && entry.mended > 0 ? "\n" : "";
  return closing + Hex8(Crc32(body)) + "\t" + body + "\n";
}

JournalFileReading ReadJournalFile(std::string_view bytes, std::int32_t date) {
  JournalFileReading reading;
  const std::string header = JournalFileHeader(date);
  const std::size_t header_end = bytes.find('\n');
  if (header_end == std::string_view::npos) {
    // A file cut short before its first line was whole holds no entry: written anew.
    if (std::string_view(header).starts_with(bytes)) return reading;
    reading.header = JournalFileReading::Header::kForeign;
    reading.problems.push_back(LineName(1) + ": 本日（" + std::to_string(date) +
                               "）の記録の先頭行ではありません");
    return reading;
  }
  if (bytes.substr(0, header_end + 1) != header) {
    reading.header = JournalFileReading::Header::kForeign;
    reading.problems.push_back(LineName(1) + ": 本日（" + std::to_string(date) +
                               "）の記録の先頭行ではありません");
    return reading;
  }
  reading.header = JournalFileReading::Header::kWhole;

  // A damaged line is named only once it is known not to be a crash's cut, which the
  // next line would say.
  struct Damaged {
    std::size_t line = 0;
    std::size_t bytes = 0;
    std::string why;
  };
  std::optional<Damaged> damaged;
  std::size_t line_number = 1;
  for (std::size_t start = header_end + 1; start < bytes.size(); ++line_number) {
    const std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) {
      // No line end: the last entry, cut short by a crash while it was written.
      reading.cut_bytes = static_cast<std::int32_t>(
          std::min<std::size_t>(bytes.size() - start, std::numeric_limits<std::int32_t>::max()));
      break;
    }
    const std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    std::variant<JournalEntry, std::string> parsed = ParseLine(line);
    if (auto* why = std::get_if<std::string>(&parsed)) {
      if (damaged) {
        reading.problems.push_back(LineName(damaged->line) + ": " + damaged->why);
      }
      damaged = Damaged{line_number + 1, line.size(), std::move(*why)};
      continue;
    }
    JournalEntry& entry = std::get<JournalEntry>(parsed);
    if (damaged && !(entry.kind == Kind::kProgramStarted &&
                     static_cast<std::size_t>(entry.mended) == damaged->bytes)) {
      reading.problems.push_back(LineName(damaged->line) + ": " + damaged->why);
    }
    damaged.reset();
    reading.entries.push_back(std::move(entry));
  }
  if (damaged) reading.problems.push_back(LineName(damaged->line) + ": " + damaged->why);
  return reading;
}

}  // namespace velmora::state
