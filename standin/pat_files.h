#pragma once
// PAT's data files as the stand-in writes them: pure functions from the scenario to
// the bytes of each file, and the files' names. Text fields are code page 932.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "standin/scenario.h"

namespace velmora::standin {

using Bytes = std::vector<std::uint8_t>;

// One ticket as PAT records it.
struct Ticket {
  std::string file_name;  // ticket file name without extension, at most 8 characters
  int year = 0, month = 0, day = 0;
  int course_code = 0;
  int race = 0;
  int bet_type = 1;       // 1 win, 2 place (3-5 pairs, not sold by the stand-in)
  int first_number = 0;   // pairs only
  int horse = 0;
  int units = 0;          // stake in 100-yen units
  int total_units = 0;    // total of the purchase, in 100-yen units
};

struct TicketLogEntry {
  std::string ticket_file;  // name without extension
  std::string status;       // "0000" = accepted; anything else = not accepted
};

// File names (without directory), as PAT names them.
std::string MeetingFileName(int index);  // index 0-5: "Uy-A.jra" .. "Uy-F.jra"
std::string RaceCardFileName(const Meeting& meeting, int race);   // "De-" ...
std::string OddsFileName(const Meeting& meeting, int race);       // "Zo-" ...
std::string ResultFileName(const Meeting& meeting, int race);     // "Ks-" ...
inline constexpr std::string_view kTicketLogFileName = "Lg-File.jra";
inline constexpr std::string_view kPatwinDefFileName = "patwin.def";

// File contents.
Bytes MeetingFileBytes(const Scenario& scenario, const Meeting& meeting,
                       const platform::LocalTime& taken);
Bytes RaceCardBytes(const Scenario& scenario, const Meeting& meeting, const Race& race);
Bytes OddsBytes(const Race& race, const std::vector<int>& win_odds_tenths);
Bytes ResultBytes(const Scenario& scenario, const Meeting& meeting, const Race& race);
Bytes TicketLogBytes(const std::vector<TicketLogEntry>& entries);
Bytes TicketFileBytes(const Ticket& ticket);
Bytes PatwinDefBytes(std::string_view subscriber);

}  // namespace velmora::standin
