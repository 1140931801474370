#include "patdata/patwin_def.h"

#include "patdata/pat_paths.h"

namespace velmora::patdata {

std::optional<std::string> DecodePatwinSubscriber(std::span<const std::uint8_t> first_bytes) {
  if (first_bytes.size() < kPatwinDefBlock) return std::nullopt;
  if (first_bytes[0] != '"' || first_bytes[9] != '"') return std::nullopt;
  std::string digits;
  for (std::size_t i = 1; i <= 8; ++i) {
    const std::uint8_t b = first_bytes[i];
    if (b >= 0xC6 && b <= 0xCF) digits += static_cast<char>('0' + (0xCF - b));
  }
  return digits;
}

void IDNumberGet(platform::FileSystem& files, state::Settings& settings) {
  DropTrailingBackslash(settings.pat_dir);
  if (settings.pat_id != kUnsetPatId) return;
  const std::string path = PatFilePath(settings.pat_dir, "patwin.def");
  if (!files.Exists(path)) return;
  const platform::ReadResult read = files.ReadPrefix(path, kPatwinDefBlock);
  if (read.status != platform::ReadStatus::kOk) return;
  if (auto subscriber = DecodePatwinSubscriber(read.bytes)) settings.pat_id = *subscriber;
}

}  // namespace velmora::patdata
