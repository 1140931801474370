#pragma once
// Files on the real system, through the W functions.

#include <optional>

#include "platform/demo_clock.h"
#include "platform/file_system.h"

namespace velmora::platform::win32 {

class Win32FileSystem : public FileSystem {
 public:
  // With `demo_clock`, a file's write time is told as the demo clock tells the time of
  // that moment, so that it compares with the program's clock.
  explicit Win32FileSystem(std::optional<DemoClockSetting> demo_clock = std::nullopt)
      : demo_clock_(std::move(demo_clock)) {}

  bool Exists(std::string_view path) override;
  // Opens for reading while letting other programs (PAT) keep writing the file.
  ReadResult ReadPrefix(std::string_view path, std::size_t count) override;
  std::vector<DirectoryEntry> List(std::string_view pattern) override;
  std::optional<std::uint32_t> Attributes(std::string_view path) override;
  std::optional<std::uintmax_t> Size(std::string_view path) override;
  bool SetCurrentDirectory(std::string_view path) override;
  std::string ProgramPath() override;
  VersionStrings ProgramVersionStrings(std::string_view path) override;
  // Written through to the disk before it returns (FlushFileBuffers): what is added is
  // a record that must outlast a crash of the program or of the system.
  bool AppendToFile(std::string_view path, std::string_view bytes, std::string& error) override;
  std::optional<LocalTime> WrittenAt(std::string_view path) override;
  // `time` is the real local time (a date of an earlier day, for a file left from it).
  bool SetWrittenAt(std::string_view path, const LocalTime& time, std::string& error) override;

 private:
  std::optional<DemoClockSetting> demo_clock_;
};

}  // namespace velmora::platform::win32
