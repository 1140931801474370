#include "patdata/result_judgement.h"

namespace velmora::patdata {

TicketJudgement JudgeTicket(const ResultRecord& result, std::int32_t chosen_horse,
                            std::int32_t stake_yen) {
  TicketJudgement judgement;
  judgement.hit = result.winner == chosen_horse && result.payout_horse == chosen_horse;
  judgement.units = stake_yen / 100;
  if (judgement.hit) judgement.return_yen = std::int64_t{result.payout_per_100} * judgement.units;
  return judgement;
}

}  // namespace velmora::patdata
