#include "platform/win32/win32_file_system.h"

#include <algorithm>

#include "platform/win32/scoped_win.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_error.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {

bool Win32FileSystem::Exists(std::string_view path) { return Attributes(path).has_value(); }

std::optional<std::uint32_t> Win32FileSystem::Attributes(std::string_view path) {
  DWORD attributes = GetFileAttributesW(ToWide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return attributes;
}

std::optional<std::uintmax_t> Win32FileSystem::Size(std::string_view path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(ToWide(path).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return std::nullopt;
  }
  return (static_cast<std::uintmax_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

ReadResult Win32FileSystem::ReadPrefix(std::string_view path, std::size_t count) {
  ReadResult result;
  ScopedHandle file(CreateFileW(ToWide(path).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
      result.status = ReadStatus::kMissing;
    } else {
      result.status = ReadStatus::kCannotOpen;
      result.error = ErrorText(error);
    }
    return result;
  }
  result.bytes.resize(count);
  std::size_t filled = 0;
  while (filled < count) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - filled, 1 << 20));
    DWORD read = 0;
    if (!ReadFile(file.get(), result.bytes.data() + filled, chunk, &read, nullptr)) {
      result.status = ReadStatus::kCannotOpen;
      result.error = ErrorText(GetLastError());
      result.bytes.clear();
      return result;
    }
    if (read == 0) break;  // end of file
    filled += read;
  }
  result.bytes.resize(filled);
  result.status = ReadStatus::kOk;
  return result;
}

std::vector<DirectoryEntry> Win32FileSystem::List(std::string_view pattern) {
  std::vector<DirectoryEntry> entries;
  WIN32_FIND_DATAW data;
  ScopedFindHandle search(FindFirstFileW(ToWide(pattern).c_str(), &data));
  if (!search) return entries;
  do {
    entries.push_back(DirectoryEntry{ToUtf8(data.cFileName), data.dwFileAttributes});
  } while (FindNextFileW(search.get(), &data));
  return entries;
}

bool Win32FileSystem::SetCurrentDirectory(std::string_view path) {
  return SetCurrentDirectoryW(ToWide(path).c_str()) != FALSE;
}

std::string Win32FileSystem::ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return ToUtf8(path);
    }
    path.resize(path.size() * 2);  // cut off: try a larger buffer
  }
}

}  // namespace velmora::platform::win32
