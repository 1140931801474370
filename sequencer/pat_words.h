#pragma once
// PAT's own words: the text of a message box PAT shows, read before the box is answered,
// so that a run that stops because of it can quote it rather than give a bare number.

#include <string>
#include <string_view>

#include "platform/desktop.h"

namespace velmora::sequencer {

// The text a PAT box shows: the captions of its "Static" children in order, joined by a
// blank; empty when it shows none (or the box is gone).
std::string BoxText(platform::Desktop& desktop, platform::WindowHandle box);

// How a message's note quotes PAT: "PATの表示：「…」"; empty for no words.
std::string PatWordsNote(std::string_view words);

// True when PAT's words speak of the account's number or PIN: such a refusal is not
// typed into again, since a PIN tried wrong again and again may lock the account.
bool SpeaksOfCredentials(std::string_view words);

}  // namespace velmora::sequencer
