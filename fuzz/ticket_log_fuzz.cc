// The ticket log's latest entry, wherever its count points.
#include "fuzz/fuzz_input.h"
#include "patdata/ticket_log_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::patdata;
  const TicketLogRead read = ReadTicketLog(velmora::fuzz::Bytes(data, size));
  if (read.latest) (void)IsAccepted(*read.latest);
  return 0;
}
