#pragma once
// The texts the program can give a label of the main window, beyond the one a view
// shows: every label that shows PAT's files, the clock or the run's status. They are
// made by the program's own formatting (the race card's header, the ticket's face, the
// meeting lines) from records that hold:
// - every value of a field with few values: race numbers 1-12, racecourses, bet types,
//   horse numbers 1-18, goings, margins;
// - each digit repeated through a digit field shown as it is stored (dates, times,
//   amounts, distances): GDI adds up the widths of characters, so one of the ten is the
//   widest digit string of that length, whatever the font's digits are;
// - full-width text filling a free text field (titles, names) to its length.

#include <string>
#include <string_view>
#include <vector>

namespace velmora::e2e {

// The texts for the control `name`; empty for a control whose text the design fixes
// (its caption as shown is all it ever holds).
const std::vector<std::string>& TextsLabelCanHold(std::string_view name);

}  // namespace velmora::e2e
