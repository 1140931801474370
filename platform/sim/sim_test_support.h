#pragma once
// Test helper: a SimWorld over a fresh host directory that is removed afterwards.

#include <filesystem>
#include <random>
#include <string>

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

// A world at `start` (by default 10:00:00 on a race day) on its own scratch directory.
struct ScratchWorld {
  explicit ScratchWorld(LocalTime start = LocalTime{2026, 3, 1, 10, 0, 0, 0})
      : world(scratch.path(), start) {}
  ScratchDirectory scratch;
  SimWorld world;
};

}  // namespace velmora::platform::sim
