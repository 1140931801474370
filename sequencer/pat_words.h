#pragma once
// PAT's own words: the text of a message box PAT shows, read before the box is answered,
// so that a run that stops because of it can quote it rather than give a bare number.

#include <string>
#include <string_view>

#include "platform/desktop.h"
#include "state/program_state.h"

namespace velmora::sequencer {

// The text a PAT box shows: the captions of its "Static" children in order, joined by a
// blank; empty when it shows none (or the box is gone).
std::string BoxText(platform::Desktop& desktop, platform::WindowHandle box);

// How a message's note quotes PAT: "PATの表示：「…」"; empty for no words.
std::string PatWordsNote(std::string_view words);

// What the program may copy of a window's caption: of a box typed into (PAT's log-in
// boxes hold the subscriber number and the PIN) nothing, of any other the caption with
// the subscriber number and the PIN masked.
std::string ShownCaption(const platform::WindowFacts& facts, const state::Settings& settings);

}  // namespace velmora::sequencer
