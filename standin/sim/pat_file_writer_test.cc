// PAT's files through the scenario's file faults, on the simulated machine's clock.
#include "standin/pat_file_writer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/sim/sim_test_support.h"
#include "standin/sim/sim_pat.h"

namespace velmora::standin::sim {
namespace {

constexpr PatFileKind kKinds[] = {PatFileKind::kMeeting,   PatFileKind::kRaceCard,
                                  PatFileKind::kOdds,      PatFileKind::kResult,
                                  PatFileKind::kTicketLog, PatFileKind::kTicket};

Fault FileFaultOf(FaultKind kind, PatFileKind file, int delay_ms, int count = 1) {
  Fault fault;
  fault.kind = kind;
  fault.file = file;
  fault.delay_ms = delay_ms;
  fault.count = count;
  return fault;
}

// The test's files are one byte repeated: "1312 x '2'", short enough for a failure to show.
std::string Look(const std::optional<std::string>& file) {
  if (!file) return "<missing>";
  if (file->empty()) return "<empty>";
  if (file->find_first_not_of(file->front()) != std::string::npos) return "<mixed bytes>";
  return std::to_string(file->size()) + " x '" + file->front() + "'";
}
std::string Text(const Bytes& bytes) { return Look(std::string(bytes.begin(), bytes.end())); }
// The file `name` of `directory` as Look shows it.
std::string Look(PatDirectory& directory, std::string_view name) {
  platform::ReadResult read = directory.Read(name);
  if (read.status != platform::ReadStatus::kOk) return Look(std::nullopt);
  return Look(std::string(read.bytes.begin(), read.bytes.end()));
}
std::string Text(std::size_t size, char fill) { return Look(std::string(size, fill)); }

Bytes Record(PatFileKind kind, char fill) { return Bytes(RecordSize(kind) + 1, fill); }

// PAT's directory, as installing PAT leaves it, on a fresh simulated machine.
struct Machine {
  Machine() {
    std::string error;
    machine.world.platform().files.CreateDirectories("C:\\Pat98", error);
  }
  platform::sim::ScratchWorld machine;
  SimPatHost host{machine.world, "C:\\Pat98"};
  PatDirectory directory{machine.world.platform().files, "C:\\Pat98"};
};

// A writer over PAT's directory of a fresh simulated machine.
struct Writer : Machine {
  explicit Writer(std::vector<Fault> file_faults) : faults(std::move(file_faults)) {}
  FaultBook faults;
  PatFileWriter files{host, directory, faults};

  // The file as it is now, as Look shows it.
  std::string Read(const std::string& name) { return Look(directory, name); }
  std::int64_t now() const { return machine.world.now_ms(); }
};

TEST(PatFileWriterTest, AFaultyFileStaysMissingOrShortUntilItsDelayThenComesWhole) {
  struct Case {
    FaultKind fault;
    int delay_ms;
  };
  const Case cases[] = {{FaultKind::kShortFile, 0},
                        {FaultKind::kMissingFile, 0},
                        {FaultKind::kShortFile, 5000},
                        {FaultKind::kMissingFile, 5000}};
  for (const Case& c : cases) {
    for (PatFileKind kind : kKinds) {
      SCOPED_TRACE(std::string(FaultKindName(c.fault)) + " of " + std::string(FileKindName(kind)) +
                   ", delay " + std::to_string(c.delay_ms));
      Writer w({FileFaultOf(c.fault, kind, c.delay_ms)});
      const std::string name = "file.jra";
      const Bytes bytes = Record(kind, 'x');
      w.files.Write(kind, 3, name, bytes);
      const std::string faulty = c.fault == FaultKind::kShortFile ? Text(RecordSize(kind) / 2, 'x')
                                                                  : std::string("<missing>");
      EXPECT_EQ(w.Read(name), faulty);
      const std::int64_t written = w.now();
      if (c.delay_ms == 0) {
        // Without a delay the file stays so until it is written again.
        w.machine.world.RunFor(60'000);
        EXPECT_EQ(w.Read(name), faulty);
        continue;
      }
      ASSERT_TRUE(w.machine.world.RunUntil([&] { return w.Read(name) != faulty; }, 60'000));
      EXPECT_EQ(w.now() - written, c.delay_ms);
      EXPECT_EQ(w.Read(name), Text(bytes));
    }
  }
}

TEST(PatFileWriterTest, AMissingFileLeavesTheOneThatWasThereUntilItsDelay) {
  Writer w({FileFaultOf(FaultKind::kMissingFile, PatFileKind::kTicketLog, 5000)});
  const std::string name(kTicketLogFileName);
  const Bytes old_log = Record(PatFileKind::kTicketLog, 'o');
  std::string error;
  ASSERT_TRUE(w.directory.Write(name, old_log, error)) << error;
  w.files.Write(PatFileKind::kTicketLog, 3, name, Record(PatFileKind::kTicketLog, 'n'));
  w.machine.world.RunFor(4999);
  EXPECT_EQ(w.Read(name), Text(old_log));
  w.machine.world.RunFor(1);
  EXPECT_EQ(w.Read(name), Text(Record(PatFileKind::kTicketLog, 'n')));
}

// A file never goes back to older bytes: a write of the file while a late one waits takes
// its place, whether it is written at once or comes late itself.
TEST(PatFileWriterTest, ALaterWriteTakesThePlaceOfALateOne) {
  const std::string name(kTicketLogFileName);
  const Bytes first = Record(PatFileKind::kTicketLog, '1');
  const Bytes second = Record(PatFileKind::kTicketLog, '2');
  {
    SCOPED_TRACE("the later write is whole");
    Writer w({FileFaultOf(FaultKind::kShortFile, PatFileKind::kTicketLog, 5000)});
    w.files.Write(PatFileKind::kTicketLog, 3, name, first);
    w.machine.world.RunFor(2000);
    w.files.Write(PatFileKind::kTicketLog, 3, name, second);
    EXPECT_EQ(w.Read(name), Text(second));
    w.machine.world.RunFor(10'000);
    EXPECT_EQ(w.Read(name), Text(second));
  }
  {
    SCOPED_TRACE("the later write is late too");
    Writer w({FileFaultOf(FaultKind::kShortFile, PatFileKind::kTicketLog, 5000, 2)});
    w.files.Write(PatFileKind::kTicketLog, 3, name, first);
    w.machine.world.RunFor(3000);
    w.files.Write(PatFileKind::kTicketLog, 3, name, second);
    const std::int64_t second_written = w.now();
    const std::string short_second = Text(RecordSize(PatFileKind::kTicketLog) / 2, '2');
    ASSERT_TRUE(w.machine.world.RunUntil([&] { return w.Read(name) != short_second; }, 60'000));
    EXPECT_EQ(w.now() - second_written, 5000);
    EXPECT_EQ(w.Read(name), Text(second));
  }
}

TEST(PatFileWriterTest, FilesStillLateAreWrittenWhenTheStandInCloses) {
  Writer w({FileFaultOf(FaultKind::kMissingFile, PatFileKind::kTicket, 60'000)});
  const Bytes ticket = Record(PatFileKind::kTicket, 't');
  w.files.Write(PatFileKind::kTicket, 3, "Tk000001.jra", ticket);
  EXPECT_EQ(w.Read("Tk000001.jra"), "<missing>");
  w.files.FlushLate();
  EXPECT_EQ(w.Read("Tk000001.jra"), Text(ticket));
}

// A recorded day: PAT's own files of it come from the folder as they lie there (its
// names in any case); one it lacks stays unwritten; the tickets and their log are the
// run's own.
TEST(PatFileWriterTest, ARecordedFolderIsServedVerbatim) {
  platform::sim::ScratchDirectory folder;
  {
    std::ofstream recorded(folder.path() / "ZO-A61.JRA", std::ios::binary);
    recorded << std::string(RecordSize(PatFileKind::kOdds), '7');
  }
  Machine pat;
  FaultBook faults{{}};
  PatFileWriter files{pat.host, pat.directory, faults, folder.path()};
  files.Write(PatFileKind::kOdds, 1, "Zo-a61.jra", Record(PatFileKind::kOdds, '1'));
  files.Write(PatFileKind::kResult, 1, "Ks-a2161.jra", Record(PatFileKind::kResult, '1'));
  files.Write(PatFileKind::kTicket, 1, "Tk000001.jra", Record(PatFileKind::kTicket, '1'));
  EXPECT_EQ(Look(pat.directory, "Zo-a61.jra"), Text(RecordSize(PatFileKind::kOdds), '7'));
  EXPECT_EQ(Look(pat.directory, "Ks-a2161.jra"), "<missing>");
  EXPECT_EQ(Look(pat.directory, "Tk000001.jra"), Text(Record(PatFileKind::kTicket, '1')));
}

}  // namespace
}  // namespace velmora::standin::sim
