#pragma once
// Steps 30-33 of a run: wait until a race's confirmed result is due (fifteen minutes
// after its post time), have PAT download it, read it on the result board, and move the
// chase ladder: back to its first step after a hit (with the return against the total
// investment), one step up after a miss. The day ends after the last race's result.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sequencer/communication_window.h"
#include "sequencer/information_window.h"
#include "sequencer/pat_window.h"
#include "sequencer/sequencer.h"
#include "sequencer/step.h"
#include "state/money.h"

namespace velmora::sequencer {

inline constexpr std::string_view kWaitingForResult = "レース確定待ち";

// The hit message's return when the result file does not hold it (a place ticket).
inline constexpr std::string_view kReturnNotKnown = "不明（複勝の払戻金はPATで確認してください）";

class ResultPhase : public Phase {
 public:
  explicit ResultPhase(Sequencer& sequencer);
  ResultPhase(const ResultPhase&) = delete;
  ResultPhase& operator=(const ResultPhase&) = delete;

  // Steps 30-33.
  std::vector<Step> Steps() override;

  StepResult Mtrix_KakuteiTimeWait();   // 30: the race whose result is due, or the day's end
  StepResult Mtrix_KakuteiGet();        // 31: order the result
  StepResult Mtrix_KakuteiDataGet();    // 32: confirm the communication
  StepResult Mtrix_KakuteiDataCheck();  // 33: read it, move the ladder

 private:
  // Notes the judged ticket's result in the day's journal.
  void NoteResult(const state::MoneyTicket& ticket);

  Sequencer& sequencer_;
  Context& context_;
  ui::Control& clock_;  // read on every tick of the wait
  PatWindow pat_;
  InformationWindow information_;
  CommunicationWindow communication_;
};

// The hit message: "★購入馬券的中！！★回収：5600円／投資：1000円"; a return not known is
// said so in its place.
std::string HitMessage(std::optional<std::int32_t> return_yen, std::int32_t invested_yen);

}  // namespace velmora::sequencer
