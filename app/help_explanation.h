#pragma once
// What help.html says of a message a run shows: the page explains each stop message and
// each step's time-out under a <dt> of the message. The trial's report quotes it, so that
// a difference found before the day is explained in the same words as a stop on the day.

#include <string>
#include <string_view>

namespace velmora::app {

// The <dd> that follows "<dt>" + `entry` + "</dt>" in `help_html`, as plain text: tags taken
// out, "&lt;", "&gt;", "&quot;" and "&amp;" as their characters. Empty when there is none.
std::string HelpExplanation(std::string_view help_html, std::string_view entry);

// The <dt> under which help.html explains `message`: a time-out as it is, a stop message
// by its pattern with "…" for the parts that vary; any other message as it is.
std::string HelpEntryOf(std::string_view message);

}  // namespace velmora::app
