#include "patdata/pat_file_inspection.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "patdata/course_codes.h"
#include "patdata/meeting_file.h"
#include "patdata/odds_file.h"
#include "patdata/patwin_def.h"
#include "patdata/race_card_file.h"
#include "patdata/result_file.h"
#include "patdata/ticket_file.h"
#include "patdata/ticket_log_file.h"
#include "platform/text_codec.h"
#include "state/ticket.h"

namespace velmora::patdata {
namespace {

using Fields = std::vector<InspectedField>;

std::string Shown(std::string_view cp932) { return platform::Cp932ToUtf8(cp932); }

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The file's fields as the reader's record holds them. Called with an empty record, it
// gives the layout alone, which places the end of a short file.
Fields MeetingFields(const MeetingRecord& m) {
  return {
      {"taken date", 0, 8, m.taken_year + m.taken_month + m.taken_day},
      {"taken time", 8, 4, m.taken_hour + m.taken_minute},
      {"second amount (yen)", 20, 6, std::to_string(m.second_amount)},
      {"bank balance (yen)", 26, 6, std::to_string(m.bank_balance)},
      {"course code", 59, 1,
       std::to_string(m.course_code) + " " + std::string(CourseName(m.course_code))},
      {"meeting (year, kai, nichi)", 60, 8, m.year + " " + m.kai + " " + m.nichi},
      {"race count", 69, 24, std::to_string(m.race_count)},
      {"first open race", 573, 12, std::to_string(m.first_open_race)},
  };
}

Fields RaceCardFields(const RaceCardRecord& c, bool layout) {
  Fields fields{
      {"date", 0, 8, Shown(c.date)},
      {"course name", 8, 4, Shown(c.course_name)},
      {"meeting", 12, 8, Shown(c.meeting)},
      {"race number", 20, 2, Shown(c.race_number)},
      {"post time", 22, 4, Shown(c.post_time)},
      {"distance prefix", 26, 4, Shown(c.distance_prefix)},
      {"distance", 30, 4, Shown(c.distance)},
      {"title 1", 34, 28, Shown(c.title1)},
      {"title 2", 62, 28, Shown(c.title2)},
      {"starters", 90, 2, Shown(c.starters)},
  };
  for (std::size_t k = 0; k < c.horses.size(); ++k) {
    const HorseRecord& horse = c.horses[k];
    // An empty record (no number, or blanks) is no horse: left out of what is shown.
    const bool empty = horse.number.find_first_not_of(' ') == std::string::npos;
    if (!layout && empty) continue;
    const std::size_t at = 94 + 48 * k;
    const std::string prefix = "horse " + std::to_string(k + 1) + " ";
    fields.push_back({prefix + "number", at, 2, Shown(horse.number)});
    fields.push_back(
        {prefix + "status", at + 2, 1, Shown(horse.status) + (IsOutOfRace(horse) ? " (out)" : "")});
    fields.push_back({prefix + "name", at + 4, 18, Shown(horse.name)});
    fields.push_back({prefix + "rider", at + 22, 18, Shown(horse.rider)});
  }
  return fields;
}

std::string OddsShown(std::string_view text) {
  const OddsValue value = ReadOddsText(text);
  switch (value.kind) {
    case OddsKind::kNumber: {
      char shown[16];
      std::snprintf(shown, sizeof shown, "%d.%d", value.tenths / 10, value.tenths % 10);
      return shown;
    }
    case OddsKind::kScratched:
      return "scratched";
    case OddsKind::kUnreadable:
      break;
  }
  return "no odds (\"" + Shown(text) + "\")";
}

Fields OddsFields(const OddsRecord& o) {
  Fields fields;
  for (std::size_t k = 0; k < o.texts.size(); ++k) {
    fields.push_back(
        {"horse " + std::to_string(k + 1) + " win odds", 145 + 18 * k, 5, OddsShown(o.texts[k])});
  }
  return fields;
}

Fields TicketLogFields(const TicketLogEntry& e) {
  const std::size_t n = static_cast<std::size_t>(std::max(e.count, 1));
  return {
      {"entry count", 19, 2, std::to_string(e.count)},
      {"latest entry's ticket file", 26 * n - 3, 8, Shown(e.name)},
      {"latest entry's status", 26 * n + 19, 4,
       Shown(e.status) + (IsAccepted(e) ? " (accepted)" : " (not accepted)")},
  };
}

std::string BetTypeShown(std::int32_t code) {
  const std::optional<state::BetType> type = state::BetTypeOfCode(code);
  return std::to_string(code) + " " +
         (type ? std::string(state::BetTypeName(*type)) : std::string("(read as win)"));
}

Fields TicketFields(const TicketRecord& t) {
  return {
      {"year", 0, 4, Shown(t.year)},
      {"month", 4, 2, Shown(t.month)},
      {"day", 6, 2, Shown(t.day)},
      {"course code", 27, 1,
       std::to_string(t.course_code) + " " + std::string(CourseName(t.course_code))},
      {"race", 28, 2, std::to_string(t.race)},
      {"bet type", 30, 1, BetTypeShown(t.bet_type)},
      {"first number of a pair", 31, 2, std::to_string(t.first_number)},
      {"horse", 33, 2, std::to_string(t.horse)},
      {"amount (100-yen units)", 35, 4, std::to_string(t.units)},
      {"total of the purchase", 978, 6, std::to_string(t.total)},
  };
}

Fields ResultFields(const ResultRecord& r) {
  Fields fields{
      {"course name", 8, 4, Shown(r.course_name)},
      {"race number", 20, 2, Shown(r.race_number)},
      {"going (turf)", 26, 4, Shown(r.going_turf)},
      {"going (dirt)", 30, 4, Shown(r.going_dirt)},
  };
  for (std::size_t k = 0; k < r.placings.size(); ++k) {
    const std::size_t at = 92 + 40 * k;
    fields.push_back({"finisher " + std::to_string(k + 1) + " horse", at, 2, Shown(r.placings[k])});
    fields.push_back(
        {k == 0 ? std::string("race time") : "margin behind finisher " + std::to_string(k), at + 20,
         6, Shown(k == 0 ? r.race_time : r.margins[k - 1])});
  }
  fields.push_back({"payout horse", 375, 2, std::to_string(r.payout_horse)});
  fields.push_back({"payout per 100 yen", 377, 8, std::to_string(r.payout_per_100)});
  return fields;
}

Fields PatwinLayout() {
  return {
      {"opening quote", 0, 1, ""}, {"subscriber number", 1, 8, ""}, {"closing quote", 9, 1, ""}};
}

std::string ByteShown(std::uint8_t b) {
  char shown[8];
  std::snprintf(shown, sizeof shown, "0x%02X", b);
  return shown;
}

// Where a file too short for its block stops, in terms of the layout.
std::string ShortProblem(const Fields& layout, std::size_t size, std::size_t block) {
  std::string problem = "the file has " + std::to_string(size) + " bytes; the program reads " +
                        std::to_string(block) + " and takes a shorter file as not there yet";
  const auto cut = std::find_if(layout.begin(), layout.end(),
                                [&](const InspectedField& f) { return f.offset + f.width > size; });
  if (cut != layout.end()) {
    problem += ": field \"" + cut->name + "\" at offset " + std::to_string(cut->offset) + " (" +
               std::to_string(cut->width) + " bytes) is " +
               (cut->offset >= size ? "missing" : "cut at offset " + std::to_string(size));
  } else {
    problem += ": it ends at offset " + std::to_string(size) + ", after the last field";
  }
  return problem;
}

// A reader's answer as the inspection shows it: where a file too short for its block
// stops in the layout, the reader's reason for taking no record, or the record's fields.
template <typename Record, typename FieldsOf>
void ShowRead(Inspection& inspection, std::size_t size, bool too_short,
              const std::optional<Record>& record, const std::string& reason, FieldsOf fields_of) {
  if (too_short) {
    inspection.problem = ShortProblem(fields_of(Record{}), size, inspection.block);
  } else if (!record) {
    inspection.problem = reason;
  } else {
    inspection.fields = fields_of(*record);
  }
}

void InspectPatwin(std::span<const std::uint8_t> bytes, Inspection& inspection) {
  if (bytes.size() < kPatwinDefBlock) {
    inspection.problem = ShortProblem(PatwinLayout(), bytes.size(), kPatwinDefBlock);
    return;
  }
  for (std::size_t at : {std::size_t{0}, std::size_t{9}}) {
    if (bytes[at] != '"') {
      inspection.problem = std::string("field \"") + (at == 0 ? "opening" : "closing") +
                           " quote\" at offset " + std::to_string(at) + " holds " +
                           ByteShown(bytes[at]) + ", not '\"'";
      return;
    }
  }
  const std::optional<std::string> subscriber = DecodePatwinSubscriber(bytes);
  std::string masked = subscriber.value_or("");
  for (std::size_t i = 0; i + 2 < masked.size(); ++i) masked[i] = '*';
  inspection.fields = {{"opening quote", 0, 1, "\""},
                       {"subscriber number", 1, 8, masked},
                       {"closing quote", 9, 1, "\""}};
  for (std::size_t at = 1; at <= 8; ++at) {
    if (bytes[at] < 0xC6 || bytes[at] > 0xCF) {
      inspection.notes.push_back("offset " + std::to_string(at) + " holds " + ByteShown(bytes[at]) +
                                 ", no digit: the program skips it");
    }
  }
}

}  // namespace

std::string_view KindName(PatFileKind kind) {
  switch (kind) {
    case PatFileKind::kMeeting:
      return "meeting";
    case PatFileKind::kRaceCard:
      return "race-card";
    case PatFileKind::kOdds:
      return "odds";
    case PatFileKind::kTicketLog:
      return "ticket-log";
    case PatFileKind::kTicket:
      return "ticket";
    case PatFileKind::kResult:
      return "result";
    case PatFileKind::kPatwinDef:
      return "patwin.def";
  }
  return "ticket";
}

std::optional<PatFileKind> KindFromName(std::string_view name) {
  for (PatFileKind kind :
       {PatFileKind::kMeeting, PatFileKind::kRaceCard, PatFileKind::kOdds, PatFileKind::kTicketLog,
        PatFileKind::kTicket, PatFileKind::kResult, PatFileKind::kPatwinDef}) {
    if (KindName(kind) == name) return kind;
  }
  return std::nullopt;
}

PatFileKind KindOfFile(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::string name = Lower(slash == std::string_view::npos ? path : path.substr(slash + 1));
  if (name == "patwin.def") return PatFileKind::kPatwinDef;
  if (name == Lower(kTicketLogFileName)) return PatFileKind::kTicketLog;
  if (name.starts_with("uy-")) return PatFileKind::kMeeting;
  if (name.starts_with("de-")) return PatFileKind::kRaceCard;
  if (name.starts_with("zo-")) return PatFileKind::kOdds;
  if (name.starts_with("ks-")) return PatFileKind::kResult;
  return PatFileKind::kTicket;
}

bool IsFirstMeetingFile(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return Lower(slash == std::string_view::npos ? path : path.substr(slash + 1)) == "uy-a.jra";
}

Inspection InspectPatFile(PatFileKind kind, std::span<const std::uint8_t> bytes,
                          bool first_meeting_file) {
  Inspection inspection;
  inspection.kind = kind;
  inspection.size = bytes.size();
  switch (kind) {
    case PatFileKind::kMeeting: {
      inspection.block = kMeetingFileBlock;
      MeetingRead read = ReadMeetingFile(bytes);
      if (read.problem == MeetingProblem::kBadNumber && !first_meeting_file) {
        MeetingRead later = ReadMeetingFile(bytes, false);
        if (later.record) {
          inspection.notes.push_back("read as a later meeting file: " + read.reason +
                                     " (only the day's first file must hold the amounts)");
          read = std::move(later);
        }
      }
      ShowRead(inspection, bytes.size(), read.problem == MeetingProblem::kShort, read.record,
               read.reason, MeetingFields);
      break;
    }
    case PatFileKind::kRaceCard: {
      inspection.block = kRaceCardBlock;
      const RaceCardRead read = ReadRaceCardFile(bytes);
      if (!read.record) {
        inspection.problem = ShortProblem(RaceCardFields({}, true), bytes.size(), inspection.block);
        break;
      }
      inspection.fields = RaceCardFields(*read.record, false);
      if (!StarterCount(*read.record)) {
        inspection.notes.push_back("field \"starters\" at offset 90 is no number: \"" +
                                   Shown(read.record->starters) + "\"");
      }
      break;
    }
    case PatFileKind::kOdds: {
      inspection.block = kOddsFileBlock;
      const OddsRead read = ReadOddsFile(bytes);
      if (!read.record) {
        inspection.problem = ShortProblem(OddsFields({}), bytes.size(), inspection.block);
        break;
      }
      inspection.fields = OddsFields(*read.record);
      break;
    }
    case PatFileKind::kTicketLog: {
      inspection.block = kTicketLogBlock;
      const TicketLogRead read = ReadTicketLog(bytes);
      ShowRead(inspection, bytes.size(), read.problem == TicketLogProblem::kShort, read.latest,
               read.reason, TicketLogFields);
      break;
    }
    case PatFileKind::kTicket: {
      inspection.block = kTicketFileBlock;
      const TicketRead read = ReadTicketFile(bytes);
      ShowRead(inspection, bytes.size(), read.problem == TicketProblem::kShort, read.record,
               read.reason, TicketFields);
      break;
    }
    case PatFileKind::kResult: {
      inspection.block = kResultFileBlock;
      const ResultRead read = ReadResultFile(bytes);
      ShowRead(inspection, bytes.size(), read.problem == ResultProblem::kShort, read.record,
               read.reason, ResultFields);
      break;
    }
    case PatFileKind::kPatwinDef:
      inspection.block = kPatwinDefBlock;
      InspectPatwin(bytes, inspection);
      break;
  }
  return inspection;
}

std::string InspectionText(const Inspection& inspection, std::string_view path) {
  std::string text = std::string(path) + ": " + std::string(KindName(inspection.kind)) + ", " +
                     std::to_string(inspection.size) + " bytes (the program reads " +
                     std::to_string(inspection.block) + ")\n";
  for (const InspectedField& field : inspection.fields) {
    char place[48];
    std::snprintf(place, sizeof place, "  @%4zu+%-2zu ", field.offset, field.width);
    text += place + field.name + ": " + field.value + "\n";
  }
  for (const std::string& note : inspection.notes) text += "  note: " + note + "\n";
  if (!inspection.problem.empty()) text += "  UNREADABLE: " + inspection.problem + "\n";
  return text;
}

std::string InspectionSummary(const Inspection& inspection) {
  std::string text =
      std::string(KindName(inspection.kind)) + ", " + std::to_string(inspection.size) + " bytes: ";
  if (!inspection.problem.empty()) return text + "UNREADABLE: " + inspection.problem;
  text += "read (the program reads " + std::to_string(inspection.block) + ")";
  for (const std::string& note : inspection.notes) text += "; " + note;
  return text;
}

namespace {

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + "\"";
}

}  // namespace

std::string InspectionJson(const Inspection& inspection, std::string_view path) {
  std::string json = "{\"file\":" + JsonString(path) +
                     ",\"kind\":" + JsonString(KindName(inspection.kind)) +
                     ",\"size\":" + std::to_string(inspection.size) +
                     ",\"block\":" + std::to_string(inspection.block) +
                     ",\"readable\":" + (inspection.problem.empty() ? "true" : "false");
  if (!inspection.problem.empty()) json += ",\"problem\":" + JsonString(inspection.problem);
  json += ",\"fields\":[";
  for (std::size_t i = 0; i < inspection.fields.size(); ++i) {
    const InspectedField& field = inspection.fields[i];
    if (i > 0) json += ",";
    json += "{\"name\":" + JsonString(field.name) + ",\"offset\":" + std::to_string(field.offset) +
            ",\"width\":" + std::to_string(field.width) + ",\"value\":" + JsonString(field.value) +
            "}";
  }
  json += "],\"notes\":[";
  for (std::size_t i = 0; i < inspection.notes.size(); ++i) {
    if (i > 0) json += ",";
    json += JsonString(inspection.notes[i]);
  }
  return json + "]}\n";
}

}  // namespace velmora::patdata
