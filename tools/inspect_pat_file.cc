// inspect_pat_file: PAT's data files taken apart by the program's own readers.
//
//   inspect_pat_file [--json] [--kind KIND] FILE...
//
// The kind follows from each file's name unless --kind gives it (meeting, race-card, odds,
// ticket-log, ticket, result, patwin.def). Exit status: 0 when the program reads every
// file, 1 when one cannot be read (the output says which field, at which offset), 2 for
// wrong arguments or a file that cannot be opened.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "patdata/pat_file_inspection.h"

namespace {

int Usage() {
  std::cerr << "usage: inspect_pat_file [--json] [--kind "
               "meeting|race-card|odds|ticket-log|ticket|result|patwin.def] FILE...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velmora::patdata;
  bool json = false;
  std::optional<PatFileKind> kind;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--json") {
      json = true;
    } else if (arg == "--kind" && i + 1 < argc) {
      kind = KindFromName(argv[++i]);
      if (!kind) return Usage();
    } else if (arg.starts_with("--")) {
      return Usage();
    } else {
      paths.push_back(arg);
    }
  }
  if (paths.empty()) return Usage();

  int status = 0;
  for (const std::string& path : paths) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cerr << path << ": cannot open\n";
      status = 2;
      continue;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    const Inspection inspection =
        InspectPatFile(kind.value_or(KindOfFile(path)), bytes, IsFirstMeetingFile(path));
    std::cout << (json ? InspectionJson(inspection, path) : InspectionText(inspection, path));
    if (!inspection.problem.empty() && status == 0) status = 1;
  }
  return status;
}
