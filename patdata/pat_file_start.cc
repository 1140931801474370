#include "patdata/pat_file_start.h"

#include <stdexcept>

namespace velmora::patdata {

std::optional<std::vector<std::uint8_t>> ReadFileStart(platform::FileSystem& files,
                                                       const std::string& path, std::size_t block,
                                                       std::string_view what) {
  if (!files.Exists(path)) return std::nullopt;
  platform::ReadResult read = files.ReadPrefix(path, block);
  if (read.status == platform::ReadStatus::kMissing) return std::nullopt;
  if (read.status == platform::ReadStatus::kCannotOpen) {
    throw std::runtime_error(std::string(what) + " " + path + " を開けませんでした。（" +
                             read.error + "）");
  }
  return std::move(read.bytes);
}

std::optional<std::vector<std::uint8_t>> ReadThisDaysFileStart(platform::FileSystem& files,
                                                               const std::string& path,
                                                               std::size_t block,
                                                               std::string_view what,
                                                               const FileDay& day) {
  if (!IsThisDaysFile(files.WrittenAt(path), day)) return std::nullopt;
  return ReadFileStart(files, path, block, what);
}

}  // namespace velmora::patdata
