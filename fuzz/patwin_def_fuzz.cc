// The subscriber number framed in patwin.def's first bytes.
#include "fuzz/fuzz_input.h"
#include "patdata/patwin_def.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)velmora::patdata::DecodePatwinSubscriber(velmora::fuzz::Bytes(data, size));
  return 0;
}
