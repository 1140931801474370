#pragma once
// What help.html says of a stop: the page explains each stop under a <dt id="stop-…"> of
// its own, and each step's time-out under a <dt> of the time-out's words. The trial's
// report quotes it, so that a difference found before the day is explained in the same
// words as a stop on the day.

#include <string>
#include <string_view>

#include "state/stop.h"

namespace velmora::app {

// The <dd> that follows the <dt> opened by `dt_open` (everything up to its text:
// "<dt id=\"stop-login-refused\">", or "<dt>" + the text + "</dt>" for a <dt> known by its
// text) in `help_html`, as plain text: tags taken out, "&lt;", "&gt;", "&quot;" and
// "&amp;" as their characters. Empty when there is none.
std::string HelpExplanationAfter(std::string_view help_html, std::string_view dt_open);

// help.html's explanation of `stop`: a time-out by its step's own entry, any other stop by
// its id's anchor. Empty when the page has none.
std::string HelpExplanation(std::string_view help_html, const state::Stop& stop);

// The words help.html's <dt> of `stop` shows: a time-out as it is, any other stop by its
// pattern with "…" for the parts that vary.
std::string HelpEntryOf(const state::Stop& stop);

}  // namespace velmora::app
