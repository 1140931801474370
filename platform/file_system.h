#pragma once
// The few file operations the program needs. Paths are Windows paths in UTF-8
// ("C:\Pat98\Uy-A.jra"); the simulated backend maps them onto a host directory.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace velmora::platform {

inline constexpr std::uint32_t kAttributeReadOnly = 0x01;
inline constexpr std::uint32_t kAttributeHidden = 0x02;
inline constexpr std::uint32_t kAttributeSystem = 0x04;
inline constexpr std::uint32_t kAttributeDirectory = 0x10;
inline constexpr std::uint32_t kAttributeArchive = 0x20;

struct DirectoryEntry {
  std::string name;  // name alone, UTF-8
  std::uint32_t attributes = 0;
  std::uint64_t size = 0;  // bytes; 0 for a directory
  std::string modified;    // local time of the last write, "2026-03-01 10:12:03"; empty if unknown
};

// The strings of a program's version resource by key ("ProductName", "InternalName",
// ...); empty when the file has none.
using VersionStrings = std::map<std::string, std::string, std::less<>>;

enum class ReadStatus { kOk, kMissing, kCannotOpen };

struct ReadResult {
  ReadStatus status = ReadStatus::kMissing;
  std::vector<std::uint8_t> bytes;  // at most the bytes asked for; fewer when the file is shorter
  std::string error;                // the system's reason when status is kCannotOpen
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool Exists(std::string_view path) = 0;
  // Reads up to `count` bytes from the start of the file.
  virtual ReadResult ReadPrefix(std::string_view path, std::size_t count) = 0;
  // Entries matching `pattern` (a directory path followed by "*"), directories included,
  // in the order the system returns them ("." and ".." included when the system lists them).
  virtual std::vector<DirectoryEntry> List(std::string_view pattern) = 0;
  // Attributes of a path, nullopt when it cannot be read.
  virtual std::optional<std::uint32_t> Attributes(std::string_view path) = 0;
  // The size of the file at `path` in bytes, nullopt when there is no such file. The
  // default asks the host's file system (UTF-8 path).
  virtual std::optional<std::uintmax_t> Size(std::string_view path);
  virtual bool SetCurrentDirectory(std::string_view path) = 0;
  // The full path of the running program file.
  virtual std::string ProgramPath() = 0;
  // Writes `bytes` as the whole file at `path`, replacing what was there. False, with the
  // reason in `error`, when it cannot be written. The default writes through the host's
  // file system (UTF-8 path).
  virtual bool WriteWholeFile(std::string_view path, std::string_view bytes, std::string& error);
  // Adds `bytes` at the end of the file at `path`, making the file when there is none.
  // False, with the reason in `error`, when it cannot be written. The default writes
  // through the host's file system (UTF-8 path).
  virtual bool AppendToFile(std::string_view path, std::string_view bytes, std::string& error);
  // Makes the directory at `path` and any missing above it. False, with the reason in
  // `error`, when it cannot be made. The default uses the host's file system.
  virtual bool CreateDirectories(std::string_view path, std::string& error);
  // The version strings of the program file at `path` (empty: none, or no such file). The
  // default knows of none.
  virtual VersionStrings ProgramVersionStrings(std::string_view path);
  // When the file at `path` was last written, as the program's clock tells time (the demo
  // clock's time of day on the real date, when it is set); nullopt when there is no such
  // file or its time cannot be read. The default asks the host's file system.
  virtual std::optional<LocalTime> WrittenAt(std::string_view path);
  // Dates the file at `path` as last written at `time` (local time), as a file left from
  // an earlier day is. False, with the reason in `error`, when it cannot be dated. The
  // default uses the host's file system.
  virtual bool SetWrittenAt(std::string_view path, const LocalTime& time, std::string& error);
};

}  // namespace velmora::platform
