#include "patdata/text_field.h"

#include <algorithm>

namespace velmora::patdata {

std::string TextField(std::span<const std::uint8_t> block, std::size_t offset, std::size_t width) {
  const auto field = block.subspan(offset, width);
  const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
  return std::string(field.begin(), end);
}

std::string_view Characters(std::string_view field, std::size_t first, std::size_t count) {
  if (first == 0 || field.size() < first) return {};
  return field.substr(first - 1, count);
}

std::string_view TrimControls(std::string_view text) {
  auto is_control = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && is_control(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_control(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace velmora::patdata
