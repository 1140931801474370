#pragma once
// Numbers in PAT's files are decimal text in fixed-width fields.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace velmora::patdata {

// The value of a decimal text field: leading blanks, an optional sign, then one or more
// ASCII digits and nothing else. nullopt for anything else (empty, blanks only, letters,
// trailing blanks, a value beyond 32 bits).
std::optional<std::int32_t> ParseDecimalField(std::span<const std::uint8_t> field);
std::optional<std::int32_t> ParseDecimalField(std::string_view field);

}  // namespace velmora::patdata
