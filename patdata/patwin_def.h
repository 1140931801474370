#pragma once
// PAT's own settings file "patwin.def": its first bytes hold the subscriber number,
// framed by double quotes and written with one byte per digit.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "state/program_state.h"

namespace velmora::patdata {

// How many bytes from the start of patwin.def hold the framed number.
inline constexpr std::size_t kPatwinDefBlock = 10;

// The subscriber number held in the first bytes of patwin.def: with byte 0 and byte 9
// both '"', each of bytes 1-8 in 0xC6..0xCF is the digit 0xCF - b (other bytes are
// skipped, so the number may be shorter). nullopt when fewer than 10 bytes are given
// or the frame is not there.
std::optional<std::string> DecodePatwinSubscriber(std::span<const std::uint8_t> first_bytes);

// The subscriber number placeholder: the setting has not been made yet.
inline constexpr std::string_view kUnsetPatId = "00000000";

// Drops one trailing "\" from PatDir; then, while PatId is still the placeholder,
// takes the subscriber number from PatDir\patwin.def. A missing, unreadable, short or
// unframed file leaves PatId as it is. The settings file is not touched.
void IDNumberGet(platform::FileSystem& files, state::Settings& settings);

}  // namespace velmora::patdata
