#include "patdata/pat_paths.h"

namespace velmora::patdata {

void DropTrailingBackslash(std::string& pat_dir) {
  if (!pat_dir.empty() && pat_dir.back() == '\\') pat_dir.pop_back();
}

std::string PatFilePath(std::string_view pat_dir, std::string_view name) {
  std::string path(pat_dir);
  DropTrailingBackslash(path);
  path += '\\';
  path += name;
  return path;
}

}  // namespace velmora::patdata
