#pragma once
// What every fuzz target is handed: libFuzzer's bytes as a span and as text.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora::fuzz {

inline std::span<const std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size) {
  return {data, size};
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace velmora::fuzz
