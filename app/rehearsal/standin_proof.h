#pragma once
// Telling the bundled PAT stand-in from any other program by its version resource,
// before a rehearsal copies or starts it: a rehearsal must never start the real PAT.

#include <string_view>

#include "platform/file_system.h"

namespace velmora::app {

enum class StandInProof {
  kOurs,     // the version resource names the bundled stand-in
  kMissing,  // no file there
  kNotOurs,  // a file without the stand-in's version resource: maybe the real PAT
};

// True when `strings` are those the bundled stand-in carries.
bool IsOurStandIn(const platform::VersionStrings& strings);
// What the program file at `path` is.
StandInProof ProveStandIn(platform::FileSystem& files, std::string_view path);

}  // namespace velmora::app
