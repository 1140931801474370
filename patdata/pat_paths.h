#pragma once
// Paths of PAT's files under PAT's directory (PatDir).

#include <string>
#include <string_view>

namespace velmora::patdata {

// Removes one trailing "\" from PatDir, as the readers keep it in memory.
void DropTrailingBackslash(std::string& pat_dir);

// PatDir + "\" + name, PatDir taken without one trailing "\".
std::string PatFilePath(std::string_view pat_dir, std::string_view name);

}  // namespace velmora::patdata
