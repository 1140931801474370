// The meeting file reader, and the panel texts made from whatever it accepts.
#include "fuzz/fuzz_input.h"
#include "patdata/meeting_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::patdata;
  for (bool with_amounts : {true, false}) {
    const MeetingRead read = ReadMeetingFile(velmora::fuzz::Bytes(data, size), with_amounts);
    if (!read.record) continue;
    (void)TakenAtText(*read.record);
    (void)BalanceText(*read.record);
    (void)MeetingLineText(*read.record);
    (void)ToKaisaiSlot(*read.record);
  }
  return 0;
}
