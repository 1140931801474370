#pragma once
// PAT's files as they reach PAT's directory: through the scenario's file faults, which
// leave a write's file missing or short, for good (until the file is written again) or
// for a while (then the file is written whole after the fault's delay, on the host's
// clock), and without touching a file that already holds the bytes a download brings.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "standin/fault_book.h"
#include "standin/pat_directory.h"
#include "standin/pat_files.h"
#include "standin/standin_host.h"

namespace velmora::standin {

class PatFileWriter {
 public:
  // Files go to `directory`; late ones wait on `host`'s timers. With `recorded_folder` (a
  // host path), the meeting, race-card, odds and result files are taken verbatim from that
  // folder (names compared without regard to case) in place of the bytes given; one the
  // folder lacks is not written at all. With `grease`, every file made here holds random
  // bytes wherever the program does not read (a recorded file stays as it was recorded).
  PatFileWriter(StandInHost& host, PatDirectory& directory, FaultBook& faults,
                std::filesystem::path recorded_folder = {}, bool grease = false);
  PatFileWriter(const PatFileWriter&) = delete;
  PatFileWriter& operator=(const PatFileWriter&) = delete;

  // Writes `bytes` as `name` (of race `race`, 0 for files of no race) unless a file fault
  // takes this write. A missing file is not written at all: one from an earlier write
  // stays as it was. A short file holds the first half of the bytes the program reads.
  // Any write of a file supersedes a late write of it still waiting, so a file never goes
  // back to older bytes.
  void Write(PatFileKind kind, int race, const std::string& name, const Bytes& bytes);
  // Writes every file still waiting for its delay now (the stand-in is closing).
  void FlushLate();
  // Writes a file PAT's directory holds from before the day (greased like any other); no
  // fault takes it.
  void Place(PatFileKind kind, const std::string& name, const Bytes& bytes);

 private:
  void WriteWhole(const std::string& name, const Bytes& bytes);
  void WriteLate(const std::string& name, int generation);

  struct LateFile {
    Bytes bytes;
    int generation = 0;
  };

  // The recorded file `name` of a kind the folder serves; nullopt when it has none.
  std::optional<Bytes> Recorded(const std::string& name) const;

  StandInHost& host_;
  PatDirectory& directory_;
  FaultBook& faults_;
  std::filesystem::path recorded_folder_;
  bool grease_ = false;
  // What was last written whole to each file, so that the same bytes again leave it as
  // it is.
  std::map<std::string, Bytes> written_;
  std::map<std::string, LateFile> late_;
  int generation_ = 0;
  // Destroyed with the writer; a late write checks it before touching anything.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velmora::standin
