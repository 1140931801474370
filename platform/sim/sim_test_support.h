#pragma once
// Test helpers: a fresh simulated machine, what its files hold, and a scratch directory of
// the host for what a test puts beside the machine (a recorded day's folder).

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include "platform/sim/sim_world.h"

namespace velmora::platform::sim {

class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("velmora-sim-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A fresh machine at `start` (by default 10:00:00 on a race day); its files live in memory
// and go with it.
struct ScratchWorld {
  explicit ScratchWorld(LocalTime start = LocalTime{2026, 3, 1, 10, 0, 0, 0}) : world(start) {}
  SimWorld world;
};

// Every file under the machine's directory `directory` ("C:\Pat98") with its bytes, by its
// path below it with "/" between names ("Pat98/Pat98.exe"); names are compared without
// regard to ASCII case, as the machine does.
inline std::map<std::string, std::string> FilesUnder(const SimWorld& world,
                                                     std::string_view directory) {
  auto lower = [](std::string_view text) {
    std::string out(text);
    for (char& c : out) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
  };
  std::string prefix = lower(directory);
  if (!prefix.ends_with('\\')) prefix += '\\';
  std::map<std::string, std::string> files;
  for (const std::string& path : world.FilePaths()) {
    if (!lower(path).starts_with(prefix)) continue;
    std::string relative = path.substr(prefix.size());
    for (char& c : relative) {
      if (c == '\\') c = '/';
    }
    files[relative] = world.ReadFile(path).value_or("");
  }
  return files;
}

}  // namespace velmora::platform::sim
