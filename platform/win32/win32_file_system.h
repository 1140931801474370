#pragma once
// Files on the real system, through the W functions.

#include "platform/file_system.h"

namespace velmora::platform::win32 {

class Win32FileSystem : public FileSystem {
 public:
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
};

}  // namespace velmora::platform::win32
