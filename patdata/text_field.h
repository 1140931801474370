#pragma once
// Fixed-width text fields of PAT's files: code-page-932 bytes, each field ending at its
// first zero byte or running its whole width.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmora::patdata {

// The field at `offset` of `width` bytes, cut at its first zero byte. The field must lie
// inside `block`.
std::string TextField(std::span<const std::uint8_t> block, std::size_t offset, std::size_t width);

// Characters `first`..`first + count - 1` (1-based, single bytes) of a field, as far as
// it reaches; empty when the field is shorter than `first`.
std::string_view Characters(std::string_view field, std::size_t first, std::size_t count);

// The text without leading and trailing bytes of codes 0-32 (blanks and control
// characters). A full-width blank is text and stays: no byte of a double-byte
// character of code page 932 lies in 0-32.
std::string_view TrimControls(std::string_view text);

}  // namespace velmora::patdata
