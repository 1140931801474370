#pragma once
// The first bytes of one of PAT's files, as every reader of PAT's files takes them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "patdata/file_day.h"
#include "platform/file_system.h"

namespace velmora::patdata {

// The first `block` bytes of the file at `path` (fewer when it is shorter); nullopt when
// there is no such file. A file that is there but cannot be opened throws
// std::runtime_error naming `what` ("馬券ファイル"), the path and the system's reason.
std::optional<std::vector<std::uint8_t>> ReadFileStart(platform::FileSystem& files,
                                                       const std::string& path, std::size_t block,
                                                       std::string_view what);

// As ReadFileStart, for a file that is used only when it is this day's (IsThisDaysFile):
// one that is not is taken as missing.
std::optional<std::vector<std::uint8_t>> ReadThisDaysFileStart(platform::FileSystem& files,
                                                               const std::string& path,
                                                               std::size_t block,
                                                               std::string_view what,
                                                               const FileDay& day);

}  // namespace velmora::patdata
