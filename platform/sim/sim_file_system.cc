#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>

#include "platform/sim/sim_world_impl.h"

namespace velmora::platform::sim {
namespace {

namespace fs = std::filesystem;

// Host paths hold UTF-8 names on every host (a plain std::string would be taken in
// the ANSI code page on Windows).
fs::path FromUtf8(std::string_view utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string ToUtf8(const std::u8string& text) { return std::string(text.begin(), text.end()); }

// A host file's last write as local time, "2026-03-01 10:12:03".
std::string HostTimeText(fs::file_time_type written) {
  const auto system = std::chrono::file_clock::to_sys(written);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
  // The simulated machine runs on one thread.
  const std::tm* local = std::localtime(&seconds);
  if (!local) return {};
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", local);
  return text;
}

std::string TimeText(const LocalTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && AsciiLower(a) == AsciiLower(b);
}

// A Windows path split into its drive and its components, with "." and ".." resolved.
// A path without a drive is taken relative to `current` (itself absolute).
struct WindowsPath {
  char drive = 'C';
  std::vector<std::string> parts;
};

WindowsPath Split(std::string_view text, std::string_view current) {
  WindowsPath path;
  std::string_view rest = text;
  if (rest.size() >= 2 && rest[1] == ':') {
    path.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    rest.remove_prefix(2);
  } else if (!current.empty()) {
    path = Split(current, {});
    if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) path.parts.clear();
  }
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = rest.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = rest.size();
    std::string_view part = rest.substr(start, end - start);
    if (part == "..") {
      if (!path.parts.empty()) path.parts.pop_back();
    } else if (!part.empty() && part != ".") {
      path.parts.emplace_back(part);
    }
    start = end + 1;
  }
  return path;
}

std::string Join(const WindowsPath& path) {
  std::string text{path.drive, ':'};
  for (const std::string& part : path.parts) text += "\\" + part;
  if (path.parts.empty()) text += "\\";
  return text;
}

// "*" and "?" as the system matches them in a directory search, without regard to case;
// "*.*" matches every name, dotted or not.
bool WildcardMatches(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") return true;
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || AsciiLower(pattern[p]) == AsciiLower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

namespace {

// Whether names on the host's disk under `root` differ by letter case: then the name as
// asked, when it is there, is the name as the host spells it.
bool HostTellsCase(const fs::path& root) {
  std::string name = root.filename().string();
  bool letters = false;
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
      letters = true;
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
      letters = true;
    }
  }
  std::error_code error;
  return letters && !fs::exists(root.parent_path() / name, error);
}

}  // namespace

SimFileSystem::SimFileSystem(fs::path root)
    : root_(std::move(root)), host_tells_case_(HostTellsCase(root_)) {
  SetProgramPath("C:\\Velmora\\Velmora.exe");
}

fs::path SimFileSystem::HostPath(std::string_view windows_path) const {
  const bool has_drive = windows_path.size() >= 2 && windows_path[1] == ':';
  std::string spelling = has_drive ? std::string() : current_directory_ + '|';
  spelling += windows_path;
  if (auto known = spelled_.find(spelling); known != spelled_.end()) return known->second;

  const WindowsPath path = Split(windows_path, current_directory_);
  fs::path host = root_ / std::string(1, path.drive);
  // The directories above the name, as found before: they are looked up on every file
  // operation and are not taken away while the machine runs.
  std::string key(1, path.drive);
  std::size_t resolved = 0;
  for (std::size_t i = 0; i + 1 < path.parts.size(); ++i) {
    key += '\\';
    key += AsciiLower(path.parts[i]);
    auto known = directories_.find(key);
    if (known == directories_.end()) break;
    host = known->second;
    resolved = i + 1;
  }
  key.resize(1);
  for (std::size_t i = 0; i < resolved; ++i) {
    key += '\\';
    key += AsciiLower(path.parts[i]);
  }
  bool searching = true;  // once a component is missing, the rest cannot exist either
  for (std::size_t i = resolved; i < path.parts.size(); ++i) {
    const std::string& part = path.parts[i];
    // The name as the host spells it (an exact match first), so that every spelling
    // of a path gives the same host path, also on hosts that ignore case themselves.
    std::optional<fs::path> found;
    std::error_code error;
    // The exact spelling costs one look; the directory is listed only when it is not there.
    if (searching && host_tells_case_ && fs::exists(host / FromUtf8(part), error)) {
      found = host / FromUtf8(part);
    } else if (searching) {
      for (const fs::directory_entry& entry : fs::directory_iterator(host, error)) {
        const std::string name = ToUtf8(entry.path().filename().u8string());
        if (name == part) {
          found = entry.path();
          break;
        }
        if (!found && EqualsIgnoringCase(name, part)) found = entry.path();
      }
    }
    searching = found.has_value();
    host = found ? *found : host / FromUtf8(part);
    if (found && i + 1 < path.parts.size()) {
      key += '\\';
      key += AsciiLower(part);
      directories_.emplace(key, host);
    }
  }
  // Found, and spelled on the disk exactly as asked.
  if (searching && !path.parts.empty()) {
    fs::path spelled = root_ / std::string(1, path.drive);
    for (const std::string& part : path.parts) spelled /= FromUtf8(part);
    if (spelled == host) spelled_.emplace(std::move(spelling), host);
  }
  return host;
}

std::string SimFileSystem::PathKey(std::string_view windows_path) const {
  return AsciiLower(ToUtf8(HostPath(windows_path).generic_u8string()));
}

bool SimFileSystem::Exists(std::string_view path) {
  std::error_code error;
  return fs::exists(HostPath(path), error);
}

ReadResult SimFileSystem::ReadPrefix(std::string_view path, std::size_t count) {
  ReadResult result;
  const fs::path host = HostPath(path);
  std::error_code error;
  const fs::file_status status = fs::status(host, error);
  if (!fs::exists(status)) return result;
  if (IsUnreadable(path) || fs::is_directory(status)) {
    result.status = ReadStatus::kCannotOpen;
    result.error = "アクセスが拒否されました。";
    return result;
  }
  std::ifstream in(host, std::ios::binary);
  if (!in) {
    result.status = ReadStatus::kCannotOpen;
    result.error = "ファイルを開けません。";
    return result;
  }
  result.bytes.resize(count);
  in.read(reinterpret_cast<char*>(result.bytes.data()), static_cast<std::streamsize>(count));
  result.bytes.resize(static_cast<std::size_t>(in.gcount()));
  result.status = ReadStatus::kOk;
  return result;
}

std::vector<DirectoryEntry> SimFileSystem::List(std::string_view pattern) {
  std::vector<DirectoryEntry> entries;
  const std::size_t slash = pattern.find_last_of("\\/");
  const std::string directory(slash == std::string_view::npos ? "" : pattern.substr(0, slash + 1));
  const std::string_view name_pattern =
      slash == std::string_view::npos ? pattern : pattern.substr(slash + 1);
  const WindowsPath dir_path = Split(directory, current_directory_);
  const fs::path host = HostPath(Join(dir_path));
  std::error_code error;
  if (!fs::is_directory(host, error)) return entries;

  std::vector<DirectoryEntry> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(host, error)) {
    const std::string name = ToUtf8(entry.path().filename().u8string());
    if (!WildcardMatches(name_pattern, name)) continue;
    std::string child = Join(dir_path);
    if (child.back() != '\\') child += '\\';
    DirectoryEntry found_entry;
    found_entry.name = name;
    found_entry.attributes = Attributes(child + name).value_or(0);
    if (entry.is_regular_file(error)) {
      found_entry.size = entry.file_size(error);
      // A file this machine wrote carries its virtual time; one put there from outside
      // (a recorded day's folder) the host's.
      auto written = written_at_.find(PathKey(child + name));
      found_entry.modified = written != written_at_.end()
                                 ? TimeText(written->second)
                                 : HostTimeText(entry.last_write_time(error));
    }
    found.push_back(std::move(found_entry));
  }
  std::sort(found.begin(), found.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
    return AsciiLower(a.name) < AsciiLower(b.name);
  });
  // The system lists "." and ".." first in every directory but a drive's root.
  if (!dir_path.parts.empty()) {
    for (const char* dots : {".", ".."}) {
      if (WildcardMatches(name_pattern, dots)) {
        DirectoryEntry dot_entry;
        dot_entry.name = dots;
        dot_entry.attributes = kAttributeDirectory;
        entries.push_back(std::move(dot_entry));
      }
    }
  }
  entries.insert(entries.end(), found.begin(), found.end());
  return entries;
}

std::optional<std::uint32_t> SimFileSystem::Attributes(std::string_view path) {
  const fs::path host = HostPath(path);
  std::error_code error;
  const fs::file_status status = fs::status(host, error);
  if (error || !fs::exists(status)) return std::nullopt;
  const std::uint32_t kind = fs::is_directory(status) ? kAttributeDirectory : 0;
  auto set = attributes_.empty() ? attributes_.end() : attributes_.find(PathKey(path));
  if (set != attributes_.end()) return set->second | kind;
  return fs::is_directory(status) ? kAttributeDirectory : kAttributeArchive;
}

std::optional<std::uintmax_t> SimFileSystem::Size(std::string_view path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(HostPath(path), error);
  if (error) return std::nullopt;
  return size;
}

bool SimFileSystem::SetCurrentDirectory(std::string_view path) {
  const WindowsPath resolved = Split(path, current_directory_);
  std::error_code error;
  if (!fs::is_directory(HostPath(Join(resolved)), error)) return false;
  current_directory_ = Join(resolved);
  return true;
}

void SimFileSystem::WriteFile(std::string_view windows_path, std::string_view bytes) {
  const fs::path host = HostPath(windows_path);
  std::error_code error;
  if (!fs::is_directory(host.parent_path(), error)) fs::create_directories(host.parent_path());
  std::ofstream out(host, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + ToUtf8(host.u8string()));
  NoteWritten(windows_path);
}

void SimFileSystem::NoteWritten(std::string_view path) {
  if (!now_) return;
  LocalTime t = now_();
  t.millisecond = 0;
  written_at_[PathKey(path)] = t;
}

std::optional<LocalTime> SimFileSystem::WrittenAt(std::string_view path) {
  if (!Exists(path)) return std::nullopt;
  auto written = written_at_.find(PathKey(path));
  if (written != written_at_.end()) return written->second;
  return FileSystem::WrittenAt(ToUtf8(HostPath(path).u8string()));
}

bool SimFileSystem::SetWrittenAt(std::string_view path, const LocalTime& time, std::string& error) {
  if (!Exists(path)) {
    error = "ファイルがありません。";
    return false;
  }
  LocalTime dated = time;
  dated.millisecond = 0;
  written_at_[PathKey(path)] = dated;
  return true;
}

bool SimFileSystem::WriteWholeFile(std::string_view path, std::string_view bytes,
                                   std::string& error) {
  return Write(path, bytes, std::ios::trunc, error);
}

bool SimFileSystem::AppendToFile(std::string_view path, std::string_view bytes,
                                 std::string& error) {
  return Write(path, bytes, std::ios::app, error);
}

bool SimFileSystem::Write(std::string_view path, std::string_view bytes, std::ios::openmode mode,
                          std::string& error) {
  const fs::path host = HostPath(path);
  std::error_code status;
  // As on Windows, a file is written only into a directory that is there.
  if (IsUnwritable(path) || !fs::is_directory(host.parent_path(), status)) {
    error = "アクセスが拒否されました。";
    return false;
  }
  std::ofstream out(host, std::ios::binary | mode);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (out) out.close();
  if (!out) {
    error = "ファイルに書き込めません。";
    return false;
  }
  NoteWritten(path);
  return true;
}

bool SimFileSystem::CreateDirectories(std::string_view path, std::string& error) {
  std::error_code failure;
  fs::create_directories(HostPath(path), failure);
  if (failure || IsUnwritable(path)) {
    error = "アクセスが拒否されました。";
    return false;
  }
  return true;
}

VersionStrings SimFileSystem::ProgramVersionStrings(std::string_view path) {
  if (!Exists(path)) return {};
  auto found = versions_.find(PathKey(path));
  return found == versions_.end() ? VersionStrings{} : found->second;
}

void SimFileSystem::SetVersionStrings(std::string_view windows_path, VersionStrings strings) {
  versions_[PathKey(windows_path)] = std::move(strings);
}

void SimFileSystem::SetAttributes(std::string_view windows_path, std::uint32_t attributes) {
  attributes_[PathKey(windows_path)] = attributes & ~kAttributeDirectory;
}

void SimFileSystem::SetUnreadable(std::string_view windows_path, bool unreadable) {
  if (unreadable) {
    unreadable_.insert(PathKey(windows_path));
  } else {
    unreadable_.erase(PathKey(windows_path));
  }
}

void SimFileSystem::SetUnwritable(std::string_view windows_path, bool unwritable) {
  if (unwritable) {
    unwritable_.insert(PathKey(windows_path));
  } else {
    unwritable_.erase(PathKey(windows_path));
  }
}

bool SimFileSystem::IsUnreadable(std::string_view windows_path) const {
  return !unreadable_.empty() && unreadable_.contains(PathKey(windows_path));
}

bool SimFileSystem::IsUnwritable(std::string_view windows_path) const {
  return !unwritable_.empty() && unwritable_.contains(PathKey(windows_path));
}

void SimFileSystem::SetProgramPath(std::string_view windows_path) {
  program_path_ = Join(Split(windows_path, current_directory_));
  const WindowsPath path = Split(program_path_, {});
  WindowsPath directory = path;
  if (!directory.parts.empty()) directory.parts.pop_back();
  current_directory_ = Join(directory);
}

}  // namespace velmora::platform::sim
