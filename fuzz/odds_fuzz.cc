// The odds reader, and the value of every odds text it gives.
#include "fuzz/fuzz_input.h"
#include "patdata/odds_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::patdata;
  // Any bytes as one odds text too: the value reader must never step outside them.
  (void)ReadOddsText(velmora::fuzz::Text(data, size));
  const OddsRead read = ReadOddsFile(velmora::fuzz::Bytes(data, size));
  if (!read.record) return 0;
  for (const std::string& text : read.record->texts) (void)ReadOddsText(text);
  return 0;
}
