// Which stops the program resumes from by itself, and how often.
#include "app/resume/auto_resume.h"

#include <gtest/gtest.h>

namespace velmora::app {
namespace {

using state::StopId;

TEST(AutoResumeTest, OnlyPatsFailuresAreResumedAndOnlyAsOftenAsTheSettingSays) {
  const state::AutoResume on{true, 2};
  const struct {
    state::AutoResume setting;
    StopId stop;
    int done;
    ResumeVerdict expected;
  } cases[] = {
      {on, StopId::kTimeOut, 0, ResumeVerdict::kResume},
      {on, StopId::kTimeOut, 1, ResumeVerdict::kResume},
      {on, StopId::kTimeOut, 2, ResumeVerdict::kUsedUp},
      {{false, 2}, StopId::kTimeOut, 0, ResumeVerdict::kOff},
      {on, StopId::kOddsNotFetched, 0, ResumeVerdict::kResume},
      {on, StopId::kResultNotFetched, 0, ResumeVerdict::kResume},
      {on, StopId::kLoginInterrupted, 0, ResumeVerdict::kResume},
      {on, StopId::kMeetingFilesUnreadable, 0, ResumeVerdict::kResume},
      // The user's stop, and every stop that needs the user.
      {on, StopId::kByUser, 0, ResumeVerdict::kNeedsUser},
      {on, StopId::kLadderRunOut, 0, ResumeVerdict::kNeedsUser},
      {on, StopId::kBalanceTooLow, 0, ResumeVerdict::kNeedsUser},
      {on, StopId::kLoginRefused, 0, ResumeVerdict::kNeedsUser},
      {on, StopId::kTicketUnknown, 0, ResumeVerdict::kNeedsUser},
      {on, StopId::kTicketMismatch, 0, ResumeVerdict::kNeedsUser},
      {on, StopId::kDayOver, 0, ResumeVerdict::kNeedsUser},
      {on, StopId::kInvestLimit, 0, ResumeVerdict::kNeedsUser},
      {on, StopId::kErrorInStep, 0, ResumeVerdict::kNeedsUser},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecideResume(c.setting, c.stop, c.done), c.expected)
        << state::StopName(c.stop) << " after " << c.done;
  }
}

}  // namespace
}  // namespace velmora::app
