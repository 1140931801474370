#include "platform/file_system.h"

#include <filesystem>
#include <fstream>

namespace velmora::platform {

std::optional<std::uintmax_t> FileSystem::Size(std::string_view path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(
      std::filesystem::path(std::u8string(path.begin(), path.end())), error);
  if (error) return std::nullopt;
  return size;
}

namespace {

// Writes `bytes` to the host file at `path` (UTF-8), replacing it or adding to it as
// `mode` says.
bool WriteHostFile(std::string_view path, std::string_view bytes, std::ios::openmode mode,
                   std::string& error) {
  // From UTF-8 explicitly: a plain string would be taken in the ANSI code page on Windows.
  const std::filesystem::path host(std::u8string(path.begin(), path.end()));
  std::ofstream out(host, std::ios::binary | mode);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (out) out.close();
  if (!out) {
    error = "ファイルに書き込めません: " + std::string(path);
    return false;
  }
  return true;
}

}  // namespace

bool FileSystem::WriteWholeFile(std::string_view path, std::string_view bytes, std::string& error) {
  return WriteHostFile(path, bytes, std::ios::trunc, error);
}

bool FileSystem::AppendToFile(std::string_view path, std::string_view bytes, std::string& error) {
  return WriteHostFile(path, bytes, std::ios::app, error);
}

bool FileSystem::CreateDirectories(std::string_view path, std::string& error) {
  std::error_code failure;
  std::filesystem::create_directories(
      std::filesystem::path(std::u8string(path.begin(), path.end())), failure);
  if (failure) {
    error = "フォルダを作れません: " + std::string(path);
    return false;
  }
  return true;
}

VersionStrings FileSystem::ProgramVersionStrings(std::string_view) { return {}; }

}  // namespace velmora::platform
