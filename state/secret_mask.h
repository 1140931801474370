#pragma once
// The one mask for the subscriber number and the PIN. The program's own texts never hold a
// secret (a paste is noted by name, PAT's edit boxes are never read back), so only what
// comes from PAT (its box words, its captions) passes through here. PAT may quote the
// number or the PIN back, in half- or full-width digits.
//
// A secret made of digits is masked only where a whole number equals it: a run of digits
// (half and full width alike) bounded by non-digits. A secret inside a longer number is
// left as it is: masking it there would show the rest of that number around the secret,
// and a date, a time or an amount of PAT's that happens to hold the PIN's digits would
// point at the PIN. A secret with other characters is masked wherever it stands, in
// either width.

#include <string>
#include <string_view>

#include "state/program_state.h"

namespace velmora::state {

// What stands in the text where a secret was.
inline constexpr std::string_view kMaskedSubscriberNumber = "<subscriber number>";
inline constexpr std::string_view kMaskedPin = "<PIN>";

// `text` (UTF-8) with the subscriber number and the PIN of `settings` masked.
std::string MaskSecrets(std::string_view text, const Settings& settings);

}  // namespace velmora::state
