// The day's journal read back: whatever the file holds, every entry read writes a line that
// reads back as the same entry.
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "state/journal_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::state;
  constexpr std::int32_t kDay = 20261213;
  const JournalFileReading reading = ReadJournalFile(velmora::fuzz::Text(data, size), kDay);
  for (const JournalEntry& entry : reading.entries) {
    JournalEntry plain = entry;
    plain.mended = 0;  // a mending line carries the line end it closes
    const JournalFileReading again =
        ReadJournalFile(JournalFileHeader(kDay) + JournalFileLine(plain), kDay);
    if (again.entries.size() != 1 || !(again.entries[0] == plain)) std::abort();
  }
  return 0;
}
