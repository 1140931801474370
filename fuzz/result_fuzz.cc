// The result reader, and the hit test on whatever it accepts, for every horse and
// for stakes at the ends of their range.
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "patdata/result_file.h"
#include "state/money.h"
#include "state/ticket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::patdata;
  const ResultRead read = ReadResultFile(velmora::fuzz::Bytes(data, size));
  if (!read.record) return 0;
  for (std::int32_t horse = 0; horse <= 19; ++horse) {
    for (std::int32_t stake : {0, 100, 99'900, INT32_MAX}) {
      for (velmora::state::BetType bet_type :
           {velmora::state::BetType::kWin, velmora::state::BetType::kPlace}) {
        (void)velmora::state::JudgeOutcome(horse, bet_type, stake, read.record->winner,
                                           read.record->payout_horse, read.record->payout_per_100);
      }
    }
  }
  return 0;
}
