// Which stops the program resumes from by itself, and how often.
#include "app/auto_resume.h"

#include <gtest/gtest.h>

#include "sequencer/login_phase.h"
#include "sequencer/odds_phase.h"
#include "sequencer/odds_time.h"
#include "sequencer/open_ticket.h"
#include "sequencer/purchase_phase.h"
#include "sequencer/result_phase.h"
#include "sequencer/stop_messages.h"
#include "state/day_limits.h"

namespace velmora::app {
namespace {

TEST(AutoResumeTest, OnlyPatsFailuresAreResumedAndOnlyAsOftenAsTheSettingSays) {
  const state::AutoResume on{true, 2};
  const std::string timeout = sequencer::TimeOutMessage(15);
  const std::string unknown = sequencer::UnknownTicketMessage(state::MoneyTicket{});
  const std::string limit = state::InvestLimitMessage({1000, 0}, {900, 0}, 5, 200);
  const struct {
    state::AutoResume setting;
    std::string message;
    bool by_user;
    int done;
    ResumeVerdict expected;
  } cases[] = {
      {on, timeout, false, 0, ResumeVerdict::kResume},
      {on, timeout, false, 1, ResumeVerdict::kResume},
      {on, timeout, false, 2, ResumeVerdict::kUsedUp},
      {{false, 2}, timeout, false, 0, ResumeVerdict::kOff},
      {on, std::string(sequencer::kOddsNotFetched), false, 0, ResumeVerdict::kResume},
      {on, std::string(sequencer::kResultNotFetched), false, 0, ResumeVerdict::kResume},
      {on, std::string(sequencer::kLoginInterrupted), false, 0, ResumeVerdict::kResume},
      {on, std::string(sequencer::kMeetingFilesUnreadable), false, 0, ResumeVerdict::kResume},
      // The user's stop, and every stop that needs the user.
      {on, timeout, true, 0, ResumeVerdict::kNeedsUser},
      {on, std::string(sequencer::kLadderRunOut), false, 0, ResumeVerdict::kNeedsUser},
      {on, std::string(sequencer::kBalanceTooLow), false, 0, ResumeVerdict::kNeedsUser},
      {on, std::string(sequencer::kLoginRefused), false, 0, ResumeVerdict::kNeedsUser},
      {on, unknown, false, 0, ResumeVerdict::kNeedsUser},
      {on, sequencer::MismatchMessage("馬番 3→4"), false, 0, ResumeVerdict::kNeedsUser},
      {on, std::string(sequencer::kDayOverMessage), false, 0, ResumeVerdict::kNeedsUser},
      {on, limit, false, 0, ResumeVerdict::kNeedsUser},
      {on, "★購入馬券的中！！★回収：240円／投資：100円", false, 0, ResumeVerdict::kNeedsUser},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecideResume(c.setting, c.message, c.by_user, c.done), c.expected)
        << c.message << " by user " << c.by_user << " after " << c.done;
  }
}

}  // namespace
}  // namespace velmora::app
