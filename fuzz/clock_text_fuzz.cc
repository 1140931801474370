// The clock text read back by every wait of the day.
#include "fuzz/fuzz_input.h"
#include "sequencer/clock_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::sequencer;
  const std::string_view text = velmora::fuzz::Text(data, size);
  if (const auto time = ReadClockText(text)) {
    (void)MorningGateOpen(*time);
  } else {
    (void)UnreadableClock(text).Text();
  }
  return 0;
}
