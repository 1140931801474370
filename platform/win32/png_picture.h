#pragma once
// Pictures as PNG files through the system's own imaging component (WIC), reached through
// COM: ole32 is loaded only while a picture is made, windowscodecs by COM itself. No image
// library of ours, and nothing beyond the DLLs that ship with Windows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform::win32 {

// 24-bit pixels, blue, green, red, rows `stride` bytes apart, the top row first.
struct BgrPicture {
  int width = 0;
  int height = 0;
  int stride = 0;
  std::vector<std::uint8_t> pixels;
};

// The PNG file of `picture`, scaled down (its shape kept) so that its longer side has at
// most `longest_side` pixels. Empty, with the system's reason in `error`, when it cannot be
// made.
std::string EncodePng(const BgrPicture& picture, int longest_side, std::string& error);

// The picture a PNG file holds (its stride is width × 3); nullopt, with the reason in
// `error`, when the bytes are not a PNG the system can read.
std::optional<BgrPicture> DecodePng(std::string_view bytes, std::string& error);

}  // namespace velmora::platform::win32
