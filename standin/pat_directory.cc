#include "standin/pat_directory.h"

namespace velmora::standin {
namespace {

constexpr std::uintmax_t kLargestFile = std::uintmax_t{1} << 24;

}  // namespace

PatDirectory::PatDirectory(platform::FileSystem& files, std::string path)
    : files_(files), path_(std::move(path)) {}

std::string PatDirectory::PathOf(std::string_view name) const {
  if (path_.empty()) return std::string(name);
  if (path_.back() == '\\') return path_ + std::string(name);
  return path_ + "\\" + std::string(name);
}

bool PatDirectory::Write(std::string_view name, std::span<const std::uint8_t> bytes,
                         std::string& error) {
  return Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
               error);
}

bool PatDirectory::Write(std::string_view name, std::string_view bytes, std::string& error) {
  return files_.WriteWholeFile(PathOf(name), bytes, error);
}

bool PatDirectory::Append(std::string_view name, std::string_view bytes, std::string& error) {
  return files_.AppendToFile(PathOf(name), bytes, error);
}

platform::ReadResult PatDirectory::Read(std::string_view name) {
  const std::string path = PathOf(name);
  // Reading asks for a count of bytes: the file's size (none when it is missing, and the
  // read then tells missing from unreadable).
  const std::uintmax_t size = files_.Size(path).value_or(0);
  if (size > kLargestFile) {
    platform::ReadResult result;
    result.status = platform::ReadStatus::kCannotOpen;
    result.error = "too large: " + std::to_string(size) + " bytes";
    return result;
  }
  return files_.ReadPrefix(path, static_cast<std::size_t>(size));
}

std::optional<std::uintmax_t> PatDirectory::Size(std::string_view name) {
  return files_.Size(PathOf(name));
}

bool PatDirectory::SetWrittenAt(std::string_view name, const platform::LocalTime& time,
                                std::string& error) {
  return files_.SetWrittenAt(PathOf(name), time, error);
}

}  // namespace velmora::standin
