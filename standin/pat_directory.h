#pragma once
// PAT's directory on the machine the stand-in runs on: its files read and written by name
// through the platform's FileSystem, so that Pat98.exe and the simulated stand-in run the
// same file code.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace velmora::standin {

class PatDirectory {
 public:
  // `path`: the directory as a path of `files` (a Windows path in UTF-8: "C:\Pat98").
  PatDirectory(platform::FileSystem& files, std::string path);

  // The file `name` (without directory) as a path of the file system.
  std::string PathOf(std::string_view name) const;
  // Writes `bytes` as the whole file `name`, replacing what was there. False, with the
  // reason in `error`, when it cannot be written.
  bool Write(std::string_view name, std::span<const std::uint8_t> bytes, std::string& error);
  bool Write(std::string_view name, std::string_view bytes, std::string& error);
  // Adds `bytes` at the end of the file `name`, making it when there is none. False, with
  // the reason in `error`, when it cannot be written.
  bool Append(std::string_view name, std::string_view bytes, std::string& error);
  // The whole file `name`: kMissing when there is none, kCannotOpen (with the reason) when
  // it cannot be read or holds more than the 16 MiB none of PAT's files comes near.
  platform::ReadResult Read(std::string_view name);
  // Dates the file `name` as last written at `time`, as a file left from an earlier day.
  bool SetWrittenAt(std::string_view name, const platform::LocalTime& time, std::string& error);
  // The size of the file `name`, nullopt when there is none.
  std::optional<std::uintmax_t> Size(std::string_view name);

  const std::string& path() const { return path_; }

 private:
  platform::FileSystem& files_;
  std::string path_;
};

}  // namespace velmora::standin
