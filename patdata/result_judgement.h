#pragma once
// Whether the ticket bought for a race is a hit, by that race's result.

#include <cstdint>

#include "patdata/result_file.h"

namespace velmora::patdata {

struct TicketJudgement {
  bool hit = false;
  std::int32_t units = 0;  // the stake in whole 100-yen units; a remainder buys nothing
  // On a hit: payout per 100 yen x the stake's 100-yen units. Wide, so that a product
  // beyond 32 bits is seen rather than wrapped.
  std::int64_t return_yen = 0;
};

// A hit only when the chosen horse won and is the horse of the payout entry. The test
// is the same for win and place tickets: a place ticket on a horse that came second is
// no hit.
TicketJudgement JudgeTicket(const ResultRecord& result, std::int32_t chosen_horse,
                            std::int32_t stake_yen);

}  // namespace velmora::patdata
