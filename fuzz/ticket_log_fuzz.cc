// The ticket log's latest entry, wherever its count points, and every entry up to it.
#include "fuzz/fuzz_input.h"
#include "patdata/ticket_log_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::patdata;
  const auto bytes = velmora::fuzz::Bytes(data, size);
  const TicketLogRead read = ReadTicketLog(bytes);
  if (read.latest) (void)IsAccepted(*read.latest);
  for (const TicketLogEntry& entry : ReadTicketLogEntries(bytes).entries) (void)IsAccepted(entry);
  return 0;
}
