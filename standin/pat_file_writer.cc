#include "standin/pat_file_writer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>

#include "standin/pat_file_grease.h"

namespace velmora::standin {

namespace {

// What a recorded day holds; the tickets and their log are this run's own.
bool IsRecordedKind(PatFileKind kind) {
  return kind == PatFileKind::kMeeting || kind == PatFileKind::kRaceCard ||
         kind == PatFileKind::kOdds || kind == PatFileKind::kResult;
}

std::string AsciiLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

PatFileWriter::PatFileWriter(StandInHost& host, PatDirectory& directory, FaultBook& faults,
                             std::filesystem::path recorded_folder, bool grease)
    : host_(host),
      directory_(directory),
      faults_(faults),
      recorded_folder_(std::move(recorded_folder)),
      grease_(grease) {}

std::optional<Bytes> PatFileWriter::Recorded(const std::string& name) const {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(recorded_folder_, error)) {
    if (AsciiLower(entry.path().filename().string()) != AsciiLower(name)) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return std::nullopt;
}

void PatFileWriter::Write(PatFileKind kind, int race, const std::string& name, const Bytes& made) {
  std::optional<Bytes> recorded;
  if (!recorded_folder_.empty() && IsRecordedKind(kind)) {
    recorded = Recorded(name);
    if (!recorded) return;  // the recorded day has no such file
  }
  std::optional<Bytes> greased;
  if (!recorded && grease_) greased = Greased(kind, name, made);
  // The bytes made are written as they are: most writes bring a file PAT already holds.
  const Bytes& bytes = recorded ? *recorded : greased ? *greased : made;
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
      std::string ignored;
      directory_.Write(name, std::span<const std::uint8_t>(bytes.data(), size), ignored);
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

void PatFileWriter::Place(PatFileKind kind, const std::string& name, const Bytes& bytes) {
  late_.erase(name);
  WriteWhole(name, grease_ ? Greased(kind, name, bytes) : bytes);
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
  if (last != written_.end() && last->second == bytes && directory_.Size(name) == bytes.size()) {
    return;
  }
  std::string ignored;
  if (directory_.Write(name, bytes, ignored)) {
    written_[name] = bytes;
  } else {
    written_.erase(name);
  }
}

}  // namespace velmora::standin
