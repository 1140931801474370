#pragma once
// The purchased-ticket view: PAT's latest accepted ticket, read from its ticket log and
// the ticket file the log names, drawn on the main window's BakenPanel.

#include <cstdint>
#include <string>

#include "platform/file_system.h"
#include "state/program_state.h"
#include "ui/form.h"

namespace velmora::patdata {

// Reads PAT's ticket log and, when its latest entry is an accepted ticket ("0000"), the
// ticket file it names; fills and shows BakenPanel and returns 1. Returns 0 and leaves
// the panel as it was when there is no accepted ticket to show (no log, short log, n
// outside 1-99, status not "0000", a name that is no plain file name, ticket file
// missing or short). A file that exists but cannot be opened throws std::runtime_error
// naming the file; so does a log whose count, or a ticket whose numeric field, is no
// number (naming the file and the field): a garbled record is never taken for "no ticket
// yet", which would have the purchase voted again. A ticket file not written on `today`'s
// date is taken as missing: a name PAT gives again may still hold an earlier ticket.
std::int32_t BakenView(platform::FileSystem& files, ui::Form& main,
                       const state::ProgramState& state, const platform::LocalTime& today);

// The same for the ticket file an accepted log entry names (`ticket_name` as the log
// stores it), which need not be the latest entry.
std::int32_t BakenViewOf(platform::FileSystem& files, ui::Form& main,
                         const state::ProgramState& state, const std::string& ticket_name,
                         const platform::LocalTime& today);

}  // namespace velmora::patdata
