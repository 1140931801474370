#pragma once
// What PAT's ticket log says about a vote: the log as it stood when "投  票" was pressed,
// against the log read once the vote's communication has ended. Pure.

#include <cstdint>
#include <string>

namespace velmora::sequencer {

// The ticket log's count and its latest entry (empty when there is none).
struct LogMark {
  std::int32_t count = 0;
  std::string latest_name;    // as stored, blanks included
  std::string latest_status;  // "0000": accepted
  friend bool operator==(const LogMark&, const LogMark&) = default;
};

enum class VoteEvidence {
  kNothingNew,  // no entry has been added since the vote was sent
  kRefused,     // a new latest entry with a refusal status
  kAccepted,    // a new latest entry with "0000"
};

// A new entry has appeared when the count changed or, in a log already holding its 99
// entries, the latest entry is another one.
VoteEvidence JudgeVote(const LogMark& before, const LogMark& now);

// How long after its communication has ended a vote's log entry may still come: until
// then, a log without a new entry is read again, never answered by another vote.
inline constexpr std::int64_t kLogGraceMs = 10'000;

}  // namespace velmora::sequencer
