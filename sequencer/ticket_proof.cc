#include "sequencer/ticket_proof.h"

namespace velmora::sequencer {

namespace {
constexpr const char* kAccepted = "0000";
}  // namespace

VoteEvidence JudgeVote(const LogMark& before, const LogMark& now) {
  const bool new_entry = now.count != before.count || now.latest_name != before.latest_name;
  if (!new_entry || now.count < 1) return VoteEvidence::kNothingNew;
  return now.latest_status == kAccepted ? VoteEvidence::kAccepted : VoteEvidence::kRefused;
}

}  // namespace velmora::sequencer
