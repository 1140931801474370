#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "platform/sim/sim_world_impl.h"

namespace velmora::platform::sim {
namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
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

// "2026-03-01 10:12:03", as a directory listing tells a file's last write.
std::string ModifiedText(const LocalTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

void CollectFiles(const SimFileNode& directory, const std::string& path,
                  std::vector<std::string>& paths) {
  for (const auto& [key, child] : directory.children) {
    const std::string child_path = path + "\\" + child->name;
    if (child->directory) {
      CollectFiles(*child, child_path, paths);
    } else {
      paths.push_back(child_path);
    }
  }
}

}  // namespace

SimFileSystem::SimFileSystem() { SetProgramPath("C:\\Velmora\\Velmora.exe"); }

SimFileNode* SimFileSystem::Find(std::string_view windows_path) const {
  const bool has_drive = windows_path.size() >= 2 && windows_path[1] == ':';
  std::string relative;
  if (!has_drive) relative = current_directory_ + '|' + std::string(windows_path);
  const std::string_view asked = has_drive ? windows_path : std::string_view(relative);
  if (auto known = found_.find(asked); known != found_.end()) return known->second;

  const WindowsPath path = Split(windows_path, current_directory_);
  auto drive = drives_.find(path.drive);
  if (drive == drives_.end()) return nullptr;
  SimFileNode* node = drive->second.get();
  for (const std::string& part : path.parts) {
    if (!node->directory) return nullptr;
    auto child = node->children.find(AsciiLower(part));
    if (child == node->children.end()) return nullptr;
    node = child->second.get();
  }
  found_.emplace(std::string(asked), node);
  return node;
}

SimFileNode* SimFileSystem::Directory(char drive, const std::vector<std::string>& parts,
                                      std::size_t count, bool make) {
  auto found = drives_.find(drive);
  if (found == drives_.end()) {
    if (!make) return nullptr;
    auto root = std::make_unique<SimFileNode>();
    root->name = std::string{drive, ':'};
    root->directory = true;
    found = drives_.emplace(drive, std::move(root)).first;
  }
  SimFileNode* node = found->second.get();
  for (std::size_t i = 0; i < count; ++i) {
    std::string key = AsciiLower(parts[i]);
    auto child = node->children.find(key);
    if (child == node->children.end()) {
      if (!make) return nullptr;
      auto made = std::make_unique<SimFileNode>();
      made->name = parts[i];
      made->directory = true;
      child = node->children.emplace(std::move(key), std::move(made)).first;
    }
    node = child->second.get();
    if (!node->directory) return nullptr;
  }
  return node;
}

std::string SimFileSystem::PathKey(std::string_view windows_path) const {
  WindowsPath path = Split(windows_path, current_directory_);
  for (std::string& part : path.parts) part = AsciiLower(part);
  return Join(path);
}

bool SimFileSystem::Exists(std::string_view path) { return Find(path) != nullptr; }

ReadResult SimFileSystem::ReadPrefix(std::string_view path, std::size_t count) {
  ReadResult result;
  const SimFileNode* node = Find(path);
  if (!node) return result;
  if (node->directory || IsUnreadable(path)) {
    result.status = ReadStatus::kCannotOpen;
    result.error = "アクセスが拒否されました。";
    return result;
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(node->bytes.data());
  result.bytes.assign(bytes, bytes + std::min(count, node->bytes.size()));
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
  const SimFileNode* listed = Find(Join(dir_path));
  if (!listed || !listed->directory) return entries;

  std::string prefix = Join(dir_path);
  if (prefix.back() != '\\') prefix += '\\';
  std::vector<DirectoryEntry> found;
  for (const auto& [key, child] : listed->children) {
    if (!WildcardMatches(name_pattern, child->name)) continue;
    DirectoryEntry entry;
    entry.name = child->name;
    entry.attributes = Attributes(prefix + child->name).value_or(0);
    if (!child->directory) {
      entry.size = child->bytes.size();
      entry.modified = ModifiedText(child->modified);
    }
    found.push_back(std::move(entry));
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
  const SimFileNode* node = Find(path);
  if (!node) return std::nullopt;
  const std::uint32_t kind = node->directory ? kAttributeDirectory : 0;
  auto set = attributes_.empty() ? attributes_.end() : attributes_.find(PathKey(path));
  if (set != attributes_.end()) return set->second | kind;
  return node->directory ? kAttributeDirectory : kAttributeArchive;
}

std::optional<std::uintmax_t> SimFileSystem::Size(std::string_view path) {
  const SimFileNode* node = Find(path);
  if (!node || node->directory) return std::nullopt;
  return node->bytes.size();
}

bool SimFileSystem::SetCurrentDirectory(std::string_view path) {
  const std::string resolved = Join(Split(path, current_directory_));
  const SimFileNode* node = Find(resolved);
  if (!node || !node->directory) return false;
  current_directory_ = resolved;
  return true;
}

void SimFileSystem::WriteFile(std::string_view windows_path, std::string_view bytes) {
  const WindowsPath path = Split(windows_path, current_directory_);
  if (path.parts.empty()) throw std::runtime_error("cannot write " + Join(path));
  SimFileNode* directory = Directory(path.drive, path.parts, path.parts.size() - 1, true);
  if (!directory) throw std::runtime_error("cannot make the directory of " + Join(path));
  std::string key = AsciiLower(path.parts.back());
  auto file = directory->children.find(key);
  if (file == directory->children.end()) {
    auto made = std::make_unique<SimFileNode>();
    made->name = path.parts.back();
    file = directory->children.emplace(std::move(key), std::move(made)).first;
  }
  if (file->second->directory) throw std::runtime_error("cannot write " + Join(path));
  file->second->bytes.assign(bytes);
  NoteWritten(*file->second);
}

std::optional<std::string> SimFileSystem::ReadWhole(std::string_view windows_path) const {
  const SimFileNode* node = Find(windows_path);
  if (!node || node->directory) return std::nullopt;
  return node->bytes;
}

bool SimFileSystem::RemoveFile(std::string_view windows_path) {
  const WindowsPath path = Split(windows_path, current_directory_);
  if (path.parts.empty()) return false;
  SimFileNode* directory = Directory(path.drive, path.parts, path.parts.size() - 1, false);
  if (!directory) return false;
  auto file = directory->children.find(AsciiLower(path.parts.back()));
  if (file == directory->children.end() || file->second->directory) return false;
  found_.clear();
  directory->children.erase(file);
  return true;
}

std::vector<std::string> SimFileSystem::FilePaths() const {
  std::vector<std::string> paths;
  for (const auto& [letter, drive] : drives_) CollectFiles(*drive, drive->name, paths);
  return paths;
}

std::optional<LocalTime> SimFileSystem::WrittenAt(std::string_view path) {
  const SimFileNode* node = Find(path);
  if (!node || node->directory) return std::nullopt;
  return node->modified;
}

bool SimFileSystem::SetWrittenAt(std::string_view path, const LocalTime& time, std::string& error) {
  SimFileNode* node = Find(path);
  if (!node || node->directory) {
    error = "ファイルがありません。";
    return false;
  }
  node->modified = time;
  node->modified.millisecond = 0;
  return true;
}

void SimFileSystem::NoteWritten(SimFileNode& file) {
  if (!now_) return;
  // A file's time is kept to the second, as the system's listing and its write time tell it.
  file.modified = now_();
  file.modified.millisecond = 0;
}

bool SimFileSystem::WriteWholeFile(std::string_view path, std::string_view bytes,
                                   std::string& error) {
  return Write(path, bytes, false, error);
}

bool SimFileSystem::AppendToFile(std::string_view path, std::string_view bytes,
                                 std::string& error) {
  return Write(path, bytes, true, error);
}

bool SimFileSystem::Write(std::string_view windows_path, std::string_view bytes, bool append,
                          std::string& error) {
  const auto denied = [&error] {
    error = "アクセスが拒否されました。";
    return false;
  };
  if (IsUnwritable(windows_path)) return denied();
  SimFileNode* file = Find(windows_path);
  if (!file) {
    // As on Windows, a file is made only in a directory that is there.
    const WindowsPath path = Split(windows_path, current_directory_);
    if (path.parts.empty()) return denied();
    SimFileNode* directory = Directory(path.drive, path.parts, path.parts.size() - 1, false);
    if (!directory) return denied();
    auto made = std::make_unique<SimFileNode>();
    made->name = path.parts.back();
    file = made.get();
    directory->children.emplace(AsciiLower(path.parts.back()), std::move(made));
  } else if (file->directory) {
    error = "ファイルに書き込めません。";
    return false;
  }
  if (append) {
    file->bytes.append(bytes);
  } else {
    file->bytes.assign(bytes);
  }
  NoteWritten(*file);
  return true;
}

bool SimFileSystem::CreateDirectories(std::string_view windows_path, std::string& error) {
  const WindowsPath path = Split(windows_path, current_directory_);
  const bool made = Directory(path.drive, path.parts, path.parts.size(), true) != nullptr;
  if (!made || IsUnwritable(windows_path)) {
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
