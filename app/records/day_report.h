#pragma once
// The report of the day: an HTML page for the user's browser and a CSV of the tickets,
// written beside the settings file when a run ends and when the program starts on a day
// it has a journal of. Pure functions from the day's journal and the bet settings to the
// files' text: every run of the day, whichever life of the program ran it. Nothing of the
// account (subscriber number, PIN) goes in: PAT's words are masked.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/program_state.h"

namespace velmora::app {

struct JournalTotals {
  std::int64_t invested_yen = 0;
  std::int64_t returned_yen = 0;
  std::int64_t profit_yen() const { return returned_yen - invested_yen; }
  int tickets = 0;
  int hits = 0;
  int returns_not_known = 0;   // hits whose return PAT must tell (place tickets)
  int longest_losing_run = 0;  // misses in a row
  int deepest_step = 0;        // the highest ladder step a ticket was bought at (1-12)
};
JournalTotals TotalsOf(const state::DayJournal& journal);

// The ladder's path: the step of every ticket in order, "1→2→3→1".
std::string LadderPath(const state::DayJournal& journal);

// What the report says of the day besides the journal.
struct DayReportContext {
  std::string meeting;        // "阪神 第02回06日", empty when the run chose none
  std::int32_t bet_kind = 0;  // BetKind (state::BetTypeOfSetting)
  std::int32_t buy_method = 0;
  std::int32_t popularity_rank = 0;  // list position 0-17 of ranks 1-18
  std::int32_t min_odds = 0;         // tenths
  std::array<std::int32_t, state::kLadderSteps> stakes{};
  // The ticket the next stake waits for when the run ended: unknown, sold and not yet
  // judged, or not what was keyed. The money's own record of it.
  std::optional<state::MoneyTicket> open_ticket;
  // What the notifications did (a refused address, those that failed); empty when none
  // are set.
  std::vector<std::string> notifications;
  // The journal's file name beside the report.
  std::string journal_file;
  // The subscriber number and the PIN, masked in what came from PAT.
  state::Settings account;
};
DayReportContext ReportContextOf(const state::ProgramState& state);
// The chosen meeting as the report names it, "阪神 第02回06日"; "" when none is chosen.
std::string MeetingText(const state::ProgramState& state);

// The page (UTF-8 HTML) and the tickets' CSV (UTF-8 with a byte-order mark, so that a
// spreadsheet opens it in the right encoding).
std::string DayReportHtml(const state::DayJournal& journal, const DayReportContext& context);
std::string DayTicketsCsv(const state::DayJournal& journal);

// Where the latest report lies: the settings file's path with "-report.html" or
// "-tickets.csv" in place of ".set" ("C:\Velmora\Velmora.set" gives
// "C:\Velmora\Velmora-report.html").
std::string DayReportPath(std::string_view settings_file);
std::string DayTicketsPath(std::string_view settings_file);
// The journal of day `date` beside them: "C:\Velmora\Velmora-journal-20261213.txt".
std::string DayJournalPath(std::string_view settings_file, std::int32_t date);

}  // namespace velmora::app
