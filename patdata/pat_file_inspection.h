#pragma once
// A PAT data file taken apart field by field with the program's own readers, for people:
// what each field holds and where it lies, or exactly what keeps the program from
// reading the file (which field, at which offset).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::patdata {

enum class PatFileKind { kMeeting, kRaceCard, kOdds, kTicketLog, kTicket, kResult, kPatwinDef };

// "meeting", "race-card", "odds", "ticket-log", "ticket", "result", "patwin.def".
std::string_view KindName(PatFileKind kind);
std::optional<PatFileKind> KindFromName(std::string_view name);
// The kind PAT's naming gives a file ("Uy-A.jra", "De-…", "Zo-…", "Lg-File.jra", "Ks-…",
// "patwin.def", letters compared without case, directory ignored); any other name is a
// ticket file, which the ticket log names freely.
PatFileKind KindOfFile(std::string_view path);

struct InspectedField {
  std::string name;
  std::size_t offset = 0;
  std::size_t width = 0;
  std::string value;  // UTF-8, as the program understands it
};

struct Inspection {
  PatFileKind kind = PatFileKind::kTicket;
  std::size_t size = 0;   // bytes in the file
  std::size_t block = 0;  // bytes the program reads from its start
  std::vector<InspectedField> fields;
  // What the program reads without complaint but a person may want to know (odds not
  // there yet, a subscriber number with skipped bytes, ...).
  std::vector<std::string> notes;
  // Empty when the program reads the file; otherwise why not, naming the field and its
  // offset.
  std::string problem;
};

// Reads `bytes` as a file of `kind`. Only the day's first meeting file must hold the
// amounts (balance, second amount); a later one is read without them. The subscriber number of
// patwin.def is shown with all but its last two digits masked: inspections get pasted into bug
// reports.
Inspection InspectPatFile(PatFileKind kind, std::span<const std::uint8_t> bytes,
                          bool first_meeting_file = true);
// True for "Uy-A.jra", the meeting file PAT writes first.
bool IsFirstMeetingFile(std::string_view path);

// One "name @offset+width: value" line per field, then notes and the problem.
std::string InspectionText(const Inspection& inspection, std::string_view path);
// One line without the fields' values: the kind, the size, and whether the program reads
// it (with the notes) or why not. "odds, 1200 bytes: read (the program reads 1200)".
std::string InspectionSummary(const Inspection& inspection);
// The same as one JSON object.
std::string InspectionJson(const Inspection& inspection, std::string_view path);

}  // namespace velmora::patdata
