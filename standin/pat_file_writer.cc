#include "standin/pat_file_writer.h"

#include <algorithm>
#include <span>

namespace velmora::standin {

PatFileWriter::PatFileWriter(StandInHost& host, FaultBook& faults) : host_(host), faults_(faults) {}

void PatFileWriter::Write(PatFileKind kind, int race, const std::string& name, const Bytes& bytes) {
  late_.erase(name);
  FileFault fault = faults_.TakeFileFault(kind, race);
  switch (fault.fate) {
    case FileFate::kWrite:
      WriteWhole(name, bytes);
      return;
    case FileFate::kMissing:
      break;
    case FileFate::kShort: {
      std::size_t size = std::min(bytes.size(), RecordSize(kind) / 2);
      host_.WriteFile(name, std::span<const std::uint8_t>(bytes.data(), size));
      written_.erase(name);
      break;
    }
  }
  if (fault.delay_ms <= 0) return;
  int generation = ++generation_;
  late_[name] = LateFile{bytes, generation};
  std::weak_ptr<bool> alive = alive_;
  host_.After(fault.delay_ms, [this, alive, name, generation] {
    if (alive.lock()) WriteLate(name, generation);
  });
}

void PatFileWriter::WriteLate(const std::string& name, int generation) {
  auto late = late_.find(name);
  // A later write of the file has taken the place of this one.
  if (late == late_.end() || late->second.generation != generation) return;
  Bytes bytes = std::move(late->second.bytes);
  late_.erase(late);
  WriteWhole(name, bytes);
}

void PatFileWriter::FlushLate() {
  std::map<std::string, LateFile> late = std::move(late_);
  late_.clear();
  for (const auto& [name, file] : late) WriteWhole(name, file.bytes);
}

void PatFileWriter::WriteWhole(const std::string& name, const Bytes& bytes) {
  // PAT's copy is already what this write brings: the same bytes, still whole.
  auto last = written_.find(name);
  if (last != written_.end() && last->second == bytes && host_.FileSize(name) == bytes.size()) {
    return;
  }
  if (host_.WriteFile(name, bytes)) {
    written_[name] = bytes;
  } else {
    written_.erase(name);
  }
}

}  // namespace velmora::standin
