// The race-card reader, and the board's header texts made from whatever it accepts.
#include "fuzz/fuzz_input.h"
#include "patdata/race_card_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::patdata;
  const RaceCardRead read = ReadRaceCardFile(velmora::fuzz::Bytes(data, size));
  if (!read.record) return 0;
  (void)HeaderTexts(*read.record);
  (void)StarterCount(*read.record);
  for (const HorseRecord& horse : read.record->horses) (void)IsOutOfRace(horse);
  return 0;
}
