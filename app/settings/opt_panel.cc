#include "app/settings/opt_panel.h"

#include <algorithm>

namespace velmora::app {
namespace {

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

bool IsOfferedDirectory(std::string_view name, std::optional<std::uint32_t> attributes) {
  return attributes == platform::kAttributeDirectory && name != "." && name != "..";
}

std::vector<std::string> OfferedSubdirectories(platform::FileSystem& files,
                                               std::string_view directory) {
  const std::string base(directory);
  std::vector<std::string> names;
  for (const platform::DirectoryEntry& entry : files.List(base + "*")) {
    if (IsOfferedDirectory(entry.name, files.Attributes(base + entry.name))) {
      names.push_back(entry.name);
    }
  }
  return names;
}

std::vector<std::string> DirTreeNodes(std::string root, std::vector<std::string> subdirectories) {
  std::stable_sort(subdirectories.begin(), subdirectories.end(),
                   [](const std::string& a, const std::string& b) {
                     const std::string la = AsciiLower(a), lb = AsciiLower(b);
                     return la != lb ? la < lb : a < b;
                   });
  subdirectories.insert(subdirectories.begin(), std::move(root));
  return subdirectories;
}

std::optional<std::string> PatDirForNode(const std::vector<std::string>& nodes, int index) {
  if (index < 0 || index >= static_cast<int>(nodes.size())) return std::nullopt;
  if (IsRootNode(index)) return nodes.front();
  return nodes.front() + nodes[static_cast<std::size_t>(index)];
}

}  // namespace velmora::app
