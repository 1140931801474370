// The ticket reader, and the ticket panel's face made from whatever it accepts.
#include "fuzz/fuzz_input.h"
#include "patdata/ticket_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::patdata;
  const TicketRead read = ReadTicketFile(velmora::fuzz::Bytes(data, size));
  if (read.record) (void)FaceOf(*read.record);
  return 0;
}
