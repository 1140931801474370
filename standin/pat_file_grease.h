#pragma once
// A PAT that keeps to its interface and no more: the bytes of its files that the program
// does not read may hold anything. The ranges the program reads are stated here, file by
// file, from the layouts PAT's interface fixes; a greased file holds random bytes
// everywhere else, and a win or place ticket leaves its pair field blank.

#include <cstddef>
#include <string_view>
#include <vector>

#include "standin/pat_files.h"
#include "standin/scenario.h"

namespace velmora::standin {

struct ByteRange {
  std::size_t offset = 0;
  std::size_t length = 0;
};

// The bytes of a file of `kind` that the program reads, in offset order. The ticket log's
// depend on its count (its entries 1..n: name and status), a ticket's on its bet type
// (the pair field only for the bet types that have a pair).
std::vector<ByteRange> ReadRanges(PatFileKind kind, const Bytes& bytes);

// `bytes` greased: every byte outside ReadRanges random, and the pair field (31-32) of a
// win or place ticket blank. The random bytes follow from the file's name and the bytes
// read, so the same file written again comes out the same.
Bytes Greased(PatFileKind kind, std::string_view name, Bytes bytes);

}  // namespace velmora::standin
