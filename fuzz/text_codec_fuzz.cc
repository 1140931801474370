// Code page 932 both ways: any bytes decode, and any text encodes, without failing.
#include "fuzz/fuzz_input.h"
#include "platform/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::platform;
  const std::string utf8 = Cp932ToUtf8(velmora::fuzz::Bytes(data, size));
  (void)Utf8ToCp932(utf8);
  (void)Utf8ToCp932(velmora::fuzz::Text(data, size));
  return 0;
}
