#pragma once
// The automatic resume's rules: which stops the program starts the run again after by
// itself, how often, and what the status line says meanwhile. The stops themselves are
// classified once, in the stop list (state/stop.h).

#include <cstdint>
#include <string>
#include <string_view>

#include "state/program_state.h"
#include "state/stop.h"

namespace velmora::app {

enum class ResumeVerdict {
  kResume,     // start again
  kOff,        // the setting is off
  kNeedsUser,  // the stop is the user's, or one only the user can settle
  kUsedUp,     // the run has been started again as often as the setting allows
};

// After a run ended with `stop`, having been started again `resumes_so_far` times since
// the user's own start.
ResumeVerdict DecideResume(const state::AutoResume& setting, state::StopId stop,
                           int resumes_so_far);

// The status line while the program starts the run again for the `number`th time of
// `most`. The stop's own message is often longer than the line can show whole: it goes
// to the day's report (its resume table), the stop record and the notification.
inline constexpr std::string_view kResumeStatusHead = "停止のため自動再開します（";
std::string ResumeStatusText(int number, int most);

// How long PAT's windows are given to close after WM_CLOSE, before the process the run
// started is ended; and the wait after that before the run starts again.
inline constexpr std::int64_t kPatCloseBoundMs = 10'000;
inline constexpr std::int64_t kResumeWaitMs = 10'000;

}  // namespace velmora::app
