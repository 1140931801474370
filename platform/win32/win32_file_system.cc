#include "platform/win32/win32_file_system.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "platform/win32/scoped_win.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_error.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {
namespace {

// A file time as local time, "2026-03-01 10:12:03"; empty when it cannot be converted.
std::string LocalTimeText(const FILETIME& written) {
  FILETIME local;
  SYSTEMTIME time;
  if (!FileTimeToLocalFileTime(&written, &local) || !FileTimeToSystemTime(&local, &time)) return {};
  char text[32];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", time.wYear, time.wMonth,
                time.wDay, time.wHour, time.wMinute, time.wSecond);
  return text;
}

// The version resource's string keys a program is asked for.
constexpr const wchar_t* kVersionKeys[] = {L"CompanyName",   L"FileDescription",  L"FileVersion",
                                           L"InternalName",  L"OriginalFilename", L"ProductName",
                                           L"ProductVersion"};

}  // namespace

bool Win32FileSystem::Exists(std::string_view path) { return Attributes(path).has_value(); }

bool Win32FileSystem::AppendToFile(std::string_view path, std::string_view bytes,
                                   std::string& error) {
  ScopedHandle file(CreateFileW(ToWide(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    error = std::string(path) + ": " + LastErrorText("CreateFileW");
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data() + done, chunk, &written, nullptr) || written == 0) {
      error = std::string(path) + ": " + LastErrorText("WriteFile");
      return false;
    }
    done += written;
  }
  if (!FlushFileBuffers(file.get())) {
    error = std::string(path) + ": " + LastErrorText("FlushFileBuffers");
    return false;
  }
  return true;
}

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
    DirectoryEntry entry;
    entry.name = ToUtf8(data.cFileName);
    entry.attributes = data.dwFileAttributes;
    entry.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    entry.modified = LocalTimeText(data.ftLastWriteTime);
    entries.push_back(std::move(entry));
  } while (FindNextFileW(search.get(), &data));
  return entries;
}

std::optional<LocalTime> Win32FileSystem::WrittenAt(std::string_view path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(ToWide(path).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return std::nullopt;
  }
  FILETIME local;
  SYSTEMTIME time;
  if (!FileTimeToLocalFileTime(&data.ftLastWriteTime, &local) ||
      !FileTimeToSystemTime(&local, &time)) {
    return std::nullopt;
  }
  const LocalTime real{time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
  if (!demo_clock_) return real;
  ULARGE_INTEGER ticks;  // 100 ns since 1601-01-01
  ticks.LowPart = data.ftLastWriteTime.dwLowDateTime;
  ticks.HighPart = data.ftLastWriteTime.dwHighDateTime;
  constexpr std::uint64_t kUnixEpochTicks = 116444736000000000ULL;
  const auto unix_ms = static_cast<std::int64_t>((ticks.QuadPart - kUnixEpochTicks) / 10000);
  LocalTime demo = ApplyDemoClock(*demo_clock_, real, unix_ms);
  demo.millisecond = 0;
  return demo;
}

bool Win32FileSystem::SetWrittenAt(std::string_view path, const LocalTime& time,
                                   std::string& error) {
  const SYSTEMTIME local{static_cast<WORD>(time.year),
                         static_cast<WORD>(time.month),
                         0,
                         static_cast<WORD>(time.day),
                         static_cast<WORD>(time.hour),
                         static_cast<WORD>(time.minute),
                         static_cast<WORD>(time.second),
                         0};
  FILETIME local_file_time;
  FILETIME written;
  if (!SystemTimeToFileTime(&local, &local_file_time) ||
      !LocalFileTimeToFileTime(&local_file_time, &written)) {
    error = LastErrorText("SystemTimeToFileTime");
    return false;
  }
  ScopedHandle file(CreateFileW(ToWide(path).c_str(), FILE_WRITE_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    error = LastErrorText("CreateFileW");
    return false;
  }
  if (!SetFileTime(file.get(), nullptr, nullptr, &written)) {
    error = LastErrorText("SetFileTime");
    return false;
  }
  return true;
}

bool Win32FileSystem::SetCurrentDirectory(std::string_view path) {
  return SetCurrentDirectoryW(ToWide(path).c_str()) != FALSE;
}

VersionStrings Win32FileSystem::ProgramVersionStrings(std::string_view path) {
  VersionStrings strings;
  const std::wstring file = ToWide(path);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
  if (size == 0) return strings;
  std::vector<unsigned char> block(size);
  if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data())) return strings;
  // The strings of the first language the resource lists.
  struct Translation {
    WORD language;
    WORD code_page;
  };
  Translation* translations = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translations), &length) ||
      length < sizeof(Translation)) {
    return strings;
  }
  wchar_t prefix[64];
  swprintf(prefix, 64, L"\\StringFileInfo\\%04x%04x\\", translations[0].language,
           translations[0].code_page);
  for (const wchar_t* key : kVersionKeys) {
    const std::wstring query = std::wstring(prefix) + key;
    wchar_t* value = nullptr;
    UINT characters = 0;
    if (VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&value),
                       &characters) &&
        value && characters > 0) {
      // The count includes the closing zero.
      std::wstring text(value, characters);
      while (!text.empty() && text.back() == L'\0') text.pop_back();
      strings[ToUtf8(key)] = ToUtf8(text);
    }
  }
  return strings;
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
