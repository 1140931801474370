#pragma once
// The ticket file a ticket log entry names, in PAT's directory. The name comes from a
// file that any program can write, so it is used only when it names a plain file there.

#include <optional>
#include <string>
#include <string_view>

namespace velmora::patdata {

inline constexpr std::string_view kTicketFileExtension = ".jra";

// True when `name` (UTF-8) is one plain file name in a directory: not empty; no path
// separator "\" or "/", no "..", not dots alone, no drive or stream ":", no character Windows
// refuses in a name (< > " | ? * and codes 0-31), no undecodable byte (U+FFFD); and not a reserved
// device name (CON, PRN, AUX, NUL, COM0-9, LPT0-9; any letter case, with or without an
// extension).
bool IsPlainFileName(std::string_view name);

// PatDir + "\" + the entry's name (8 bytes of code page 932 as stored in the log) with
// leading and trailing bytes 0-32 removed + ".jra". nullopt when the name is no plain
// file name: nothing outside PAT's directory is ever named.
std::optional<std::string> TicketFilePath(std::string_view pat_dir, std::string_view raw_name);

}  // namespace velmora::patdata
