#pragma once
// The PAT directory panel's rules: which directories it offers, how its tree is made,
// what a click on a node chooses, and how its progress bar runs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace velmora::app {

// DirBar runs from 0 to here.
inline constexpr int kDirBarMax = 255;

// Whether a directory search entry is offered as PAT's directory: its attributes are
// exactly "directory" (a read-only, hidden, system or archived directory is not, nor is
// any file, nor an entry whose attributes cannot be read) and it is neither "." nor "..".
bool IsOfferedDirectory(std::string_view name, std::optional<std::uint32_t> attributes);

// The offered subdirectories of `directory` (a path ending in "\"), in the order the
// system lists them. Each entry's attributes are read by its full path, so the listing
// leaves the process's current directory where it was: the program's other relative
// paths do not move.
std::vector<std::string> OfferedSubdirectories(platform::FileSystem& files,
                                               std::string_view directory);

// DirTree's nodes: the root (the program's directory, ending in "\"), then the
// subdirectories sorted by their text as the tree keeps them (letter case aside).
std::vector<std::string> DirTreeNodes(std::string root, std::vector<std::string> subdirectories);

// PatDir chosen by a click on node `index` of `nodes`: the root's text for the root (it
// ends in "\"), the root's text and the name for a subdirectory; nullopt for no node.
std::optional<std::string> PatDirForNode(const std::vector<std::string>& nodes, int index);

// Whether node `index` is the root, whose choice also looks for the subscriber number.
inline bool IsRootNode(int index) { return index == 0; }

// DirBar one step on from `position`: it stops full, however many directories there are.
inline int DirBarStep(int position) { return position < kDirBarMax ? position + 1 : kDirBarMax; }

}  // namespace velmora::app
