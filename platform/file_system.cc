#include "platform/file_system.h"

#include <chrono>
#include <ctime>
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

std::optional<LocalTime> FileSystem::WrittenAt(std::string_view path) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(
      std::filesystem::path(std::u8string(path.begin(), path.end())), error);
  if (error) return std::nullopt;
  const std::time_t seconds = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(
          std::chrono::file_clock::to_sys(written)));
  std::tm local{};
#ifdef _WIN32
  if (localtime_s(&local, &seconds) != 0) return std::nullopt;
#else
  if (!localtime_r(&seconds, &local)) return std::nullopt;
#endif
  return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                   local.tm_hour,        local.tm_min,     local.tm_sec};
}

bool FileSystem::SetWrittenAt(std::string_view path, const LocalTime& time, std::string& error) {
  std::tm local{};
  local.tm_year = time.year - 1900;
  local.tm_mon = time.month - 1;
  local.tm_mday = time.day;
  local.tm_hour = time.hour;
  local.tm_min = time.minute;
  local.tm_sec = time.second;
  local.tm_isdst = -1;
  const std::time_t seconds = std::mktime(&local);
  std::error_code failure;
  if (seconds != static_cast<std::time_t>(-1)) {
    std::filesystem::last_write_time(
        std::filesystem::path(std::u8string(path.begin(), path.end())),
        std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(seconds)),
        failure);
  }
  if (seconds == static_cast<std::time_t>(-1) || failure) {
    error = "ファイルの日時を変えられません: " + std::string(path);
    return false;
  }
  return true;
}

}  // namespace velmora::platform
