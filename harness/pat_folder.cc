#include "harness/pat_folder.h"

#include "standin/sim/sim_pat.h"

namespace velmora::harness {

static_assert(standin::sim::kSimPatProgram.starts_with(kPatFolder),
              "the stand-in is installed in the folder the settings name");

std::string PatFolderSettings(std::string_view folder_as_written) {
  return "[Option]\r\nPat98_ID=" + std::string(kSubscriber) +
         "\r\nPat98_Dir=" + std::string(folder_as_written) + "\r\n";
}

}  // namespace velmora::harness
